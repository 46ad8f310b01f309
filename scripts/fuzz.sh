#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer + UBSan) and runs each in turn
# for SECONDS seconds (default 300). What they find is kept in build-fuzz/corpus/<target>, so
# a later run goes on from there; the seeds in tests/fuzz/corpus stay as they are. A crashing
# input is saved as build-fuzz/corpus/<target>-crash-*; the run stops at the first crash.
#   scripts/fuzz.sh [SECONDS] [TARGET...]      e.g. scripts/fuzz.sh 60 ReadNumber
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-300}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(ReadNumber CheckWeight ReportDocument ClipboardText Journal ClipboardHtml Settings
             BalanceLine)
fi

cmake -S . -B build-fuzz -DGRAVIK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz -j"$(nproc)"

for target in "${targets[@]}"; do
    echo "== $target: $seconds s"
    tests/fuzz/run.sh "build-fuzz/tests/fuzz/fuzz_$target" "tests/fuzz/corpus/$target" \
        "build-fuzz/corpus/$target" -max_total_time="$seconds" -print_final_stats=1
done
