#!/usr/bin/env bash
# Pastes the copied points table into a Polish spreadsheet, as a technician would, and checks
# that its numbers arrive as numbers: the clipboard's HTML of a fixed table is imported by
# LibreOffice Calc (headless) under pl_PL.UTF-8, saved as flat ODF, and each cell checked against
# the clipboard's text, as are the HTML's attributes for Excel (tests/spreadsheet/check_import.py).
# Installs LibreOffice's Calc, without its windows, when missing; skips, saying so, only where
# that package cannot be installed.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! bash scripts/install-deps.sh libreoffice-calc-nogui; then
    if ! apt-cache show libreoffice-calc-nogui >/dev/null 2>&1; then
        echo "SKIPPED: the spreadsheet test: this system has no package libreoffice-calc-nogui"
        exit 0
    fi
    echo "the spreadsheet test: libreoffice-calc-nogui could not be installed" >&2
    exit 1
fi

cmake -S . -B build -DGRAVIK_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target gravik_clipboard_sample

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
./build/tests/gravik_clipboard_sample "$work"

# A profile of its own, so that the user's is never touched and no other run holds its lock.
LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8 soffice -env:UserInstallation="file://$work/profile" \
    --headless --norestore --infilter="HTML (StarCalc)" --convert-to fods --outdir "$work" \
    "$work/table.html"
python3 tests/spreadsheet/check_import.py "$work"
