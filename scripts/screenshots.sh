#!/usr/bin/env bash
# Saves pictures of every window under docs/screenshots/, taken in a real window under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target gravik_screenshots

# shoot DIRECTORY [VARIABLE=VALUE...]: the pictures of one desktop, into DIRECTORY.
shoot() {
    local dir="$PWD/$1"
    shift
    mkdir -p "$dir"
    env "$@" xvfb-run -a -s "-screen 0 ${screen:-1280x1024}x24" \
        ./build/tests/gravik_screenshots "$dir"
}

shoot docs/screenshots
# Larger text, as the desktop's "Large text" switch gives it.
shoot docs/screenshots/text-scale-1.5 GDK_DPI_SCALE=1.5
# A 12 pt desktop font, from a settings file of its own.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/gtk-3.0"
printf '[Settings]\ngtk-font-name=Sans 12\n' >"$config/gtk-3.0/settings.ini"
shoot docs/screenshots/font-12pt XDG_CONFIG_HOME="$config"

# Other looks of a user's desktop: its theme, and a screen at scale 2 (twice the pixels).
shoot docs/screenshots/theme-Adwaita-dark GTK_THEME=Adwaita:dark
screen=2560x2048 shoot docs/screenshots/scale-2 GDK_SCALE=2
