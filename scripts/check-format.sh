#!/usr/bin/env bash
# Fails, naming each place, where a C++ file of the tree is not as clang-format writes it with the
# tree's .clang-format. Generated files mark themselves off with `// clang-format off`.
set -euo pipefail
cd "$(dirname "$0")/.."

find app calc core ui tests bench -name '*.cpp' -o -name '*.h' | sort |
    xargs clang-format --dry-run --Werror
