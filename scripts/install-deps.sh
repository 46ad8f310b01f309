#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Gravik need, and any
# further ones named as arguments (the Windows build names its cross toolchain).
# Idempotent: asks apt only for what is missing, and generates the Polish
# locale that the locale-independence tests switch to.
set -euo pipefail

packages=(
    cmake g++ make pkg-config python3
    clang libclang-rt-14-dev clang-format
    libwxgtk3.2-dev libgtk-3-dev wx3.2-i18n
    libgtest-dev libbenchmark-dev nlohmann-json3-dev libasio-dev libboost-math-dev
    xvfb xauth xclip imagemagick librsvg2-bin
    dpkg-dev libx11-dev xdotool x11-utils openbox
    desktop-file-utils appstream lintian man-db groff-base shared-mime-info libglib2.0-bin
    fonts-dejavu-core fonts-liberation
    locales
)

packages+=("$@")

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
else
    sudo=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    # Another install running at the same time holds apt's lock: wait for it rather than fail.
    wait_lock=(-o DPkg::Lock::Timeout=600)
    "${sudo[@]}" apt-get "${wait_lock[@]}" update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${wait_lock[@]}" install -y -qq \
        --no-install-recommends "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qi '^pl_PL\.utf-\?8$'; then
    if ! grep -q '^pl_PL.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        echo 'pl_PL.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    fi
    "${sudo[@]}" locale-gen >/dev/null
fi
