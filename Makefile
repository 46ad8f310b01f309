# The two commands of the README, the quick test run, the Debian package, the long fuzzing run
# and the Windows build. Each installs what is missing first.
.PHONY: run test check package fuzz build deps clean windows windows-test spreadsheet-test

BUILD ?= build
# Seconds each fuzz target runs under `make fuzz`.
FUZZ_SECONDS ?= 300

deps:
	bash scripts/install-deps.sh

# Configured only while the folder has no build system (new, or its first configure failed): from
# then on `cmake --build` configures again by itself whenever a CMake file changed.
$(BUILD)/Makefile: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/Makefile
	cmake --build $(BUILD) -j$$(nproc) --target gravik

run: build
	./$(BUILD)/gravik

test: deps
	bash scripts/run-tests.sh

# The exactness references and format checks, then the normal build's suite alone: for the
# edit-test loop, not in place of `make test`.
check: deps
	bash scripts/run-tests.sh --quick

# The package is built from a build of the program alone, and lands here.
package: deps
	cmake -S . -B build-package -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRAVIK_TESTS=OFF -DGRAVIK_BENCH=OFF
	cmake --build build-package -j$$(nproc)
	rm -f build-package/*.deb
	cd build-package && cpack
	cp build-package/*.deb .

fuzz: deps
	bash scripts/fuzz.sh $(FUZZ_SECONDS)

# The copied table imported by LibreOffice Calc under a Polish locale: its numbers must arrive
# as numbers. Installs the spreadsheet (without its windows) on first use.
spreadsheet-test: deps
	bash scripts/spreadsheet-test.sh

# The Windows build, cross-compiled here; the first run builds the toolkit for it (about twenty
# minutes), later ones, from any clone, reuse it from the user's cache folder.
windows:
	bash scripts/windows.sh build

windows-test:
	bash scripts/windows.sh test

clean:
	rm -rf build build-asan build-fuzz build-package build-win/gravik
