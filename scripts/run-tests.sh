#!/usr/bin/env bash
# Builds and runs every test twice: a normal build, then one under
# AddressSanitizer + UndefinedBehaviorSanitizer. GUI tests need a display, so
# each suite runs inside an Xvfb server. Last, a clang build of the logic
# library runs each fuzz target briefly from its seed corpus. Before any of it,
# the generated exactness references must be current and the sources formatted.
# Every build treats warnings as errors.
#
#     scripts/run-tests.sh          everything
#     scripts/run-tests.sh --quick  the two checks and the normal build's suite alone, for the
#                                   edit-test loop
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
screen="-screen 0 1280x1024x24"

run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DGRAVIK_WERROR=ON "$@"
    cmake --build "$dir" -j"$jobs"
    xvfb-run -a -s "$screen" ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}

python3 scripts/exact-references.py --check
bash scripts/check-format.sh

if [ "${1:-}" = --quick ]; then
    run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    exit 0
fi

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# At -O1, as the sanitizers' own documentation advises for a usable speed: unoptimised code
# spends the suites' time in its own overhead, and nothing the sanitizers find is lost.
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" -DGRAVIK_SANITIZE=ON \
    -DGRAVIK_BENCH=OFF

cmake -S . -B build-fuzz -DGRAVIK_FUZZ=ON -DGRAVIK_WERROR=ON -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz -j"$jobs"
ctest --test-dir build-fuzz --output-on-failure -j"$jobs"
