#!/usr/bin/env bash
# Saves pictures of every window under docs/screenshots/, taken in a real window under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target gravik_gui_tests
mkdir -p docs/screenshots
GRAVIK_SCREENSHOTS="$PWD/docs/screenshots" xvfb-run -a -s "-screen 0 1280x1024x24" \
    ./build/tests/gravik_gui_tests --gtest_filter='*Screenshot*'
