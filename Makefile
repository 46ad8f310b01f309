# The two commands of the README, and the long fuzzing run. Each installs what is missing first.
.PHONY: run test fuzz build deps clean

BUILD ?= build
# Seconds each fuzz target runs under `make fuzz`.
FUZZ_SECONDS ?= 300

deps:
	bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$$(nproc) --target gravik

run: build
	./$(BUILD)/gravik

test: deps
	bash scripts/run-tests.sh

fuzz: deps
	bash scripts/fuzz.sh $(FUZZ_SECONDS)

clean:
	rm -rf build build-asan build-fuzz
