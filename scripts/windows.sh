#!/usr/bin/env bash
# The Windows build, cross-compiled here with mingw-w64 against a static wxWidgets for MSW.
#
# Usage: scripts/windows.sh build   build-win/gravik.exe, gravik-<version>-win64.zip and the
#                                   installer gravik-<version>-x64.msi
#        scripts/windows.sh test    the same, then the tests under Wine in Xvfb: the unit and
#                                   GUI suites, the installer installed, used and removed, and
#                                   gravik.exe started, shown page by page
#                                   (docs/screenshots/windows-*.png) and closed
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:?usage: scripts/windows.sh build|test}
toolkit=$(bash scripts/windows-toolkit.sh)

dir=build-win/gravik
tests=OFF
[ "$mode" = test ] && tests=ON
# Boost's headers reach the cross compiler through a folder that holds them alone: /usr/include
# itself would hand it the system's C headers.
boost_include="$PWD/$dir/boost-include"
mkdir -p "$boost_include"
ln -sfn /usr/include/boost "$boost_include/boost"
cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
    -DwxWidgets_CONFIG_EXECUTABLE="$toolkit/bin/wx-config" -DGRAVIK_BENCH=OFF -DGRAVIK_TESTS=$tests \
    -DGRAVIK_BOOST_INCLUDE_DIR="$boost_include"
cmake --build "$dir" -j"$(nproc)"
cp "$dir/gravik.exe" build-win/gravik.exe
cp "$dir"/gravik-*-win64.zip "$dir"/gravik-*-x64.msi .

# A PC without any toolchain runs it: every DLL it imports must be one of Windows' own.
system_dlls='^(advapi32|comctl32|comdlg32|gdi32|imm32|kernel32|msvcrt|mswsock|ole32|oleacc|oleaut32|rpcrt4|setupapi|shell32|shlwapi|user32|uxtheme|version|winmm|winspool\.drv|ws2_32|api-ms-win-[a-z0-9-]+)(\.dll)?$'
imports=$(x86_64-w64-mingw32-objdump -p build-win/gravik.exe | sed -n 's/^\s*DLL Name: //p')
foreign=$(tr 'A-Z' 'a-z' <<<"$imports" | grep -Ev "$system_dlls" || true)
if [ -n "$foreign" ]; then
    echo "gravik.exe needs DLLs that Windows does not have: $foreign" >&2
    exit 1
fi
echo "gravik.exe imports only Windows' own DLLs:" $imports

[ "$mode" = test ] || exit 0
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash scripts/windows-smoke.sh "$dir"
