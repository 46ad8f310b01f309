# The two commands of the README. Both install what is missing first.
.PHONY: run test build deps clean

BUILD ?= build

deps:
	bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$$(nproc) --target gravik

run: build
	./$(BUILD)/gravik

test: deps
	bash scripts/run-tests.sh

clean:
	rm -rf build build-asan
