#!/usr/bin/env bash
# Installs the cross toolchain for the Windows build and builds wxWidgets for MSW from
# Debian's own source package, statically, once per machine. Prints the directory the
# toolkit is installed in (its bin/wx-config is what the build uses).
#
# The toolkit lands in build-win/wx-<version>-<options hash>: a new Debian version or a
# change of the options below builds a new one beside the old.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh g++-mingw-w64-x86-64-posix wine64 >&2

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
else
    sudo=(sudo)
fi

# The source package comes from the archive apt already uses: a deb-src twin of each of its
# entries, added once.
has_deb_src() {
    grep -rqsE '^(Types:.*deb-src|deb-src[[:space:]])' /etc/apt/sources.list /etc/apt/sources.list.d/
}
if ! has_deb_src; then
    twin=/etc/apt/sources.list.d/gravik-deb-src
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed -E 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            "${sudo[@]}" tee "$twin.sources" >/dev/null
    else
        grep -hE '^deb[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            sed -E 's/^deb([[:space:]])/deb-src\1/' | "${sudo[@]}" tee "$twin.list" >/dev/null
    fi
    "${sudo[@]}" apt-get update -qq
fi

# The same Debian version of the toolkit as the GTK build links against.
version=$(dpkg-query -W -f='${source:Version}' libwxgtk3.2-dev 2>/dev/null || true)
if [ -z "$version" ]; then
    version=$(apt-cache showsrc wxwidgets3.2 | sed -n 's/^Version: //p' | head -n1)
fi

# The program needs none of the bundled image and XML libraries (its pictures are XPM, the
# report has no images), and Debian's source ships without them.
options=(
    --host=x86_64-w64-mingw32 --with-msw --disable-shared
    --without-libpng --without-libjpeg --without-libtiff --without-expat --without-zlib
    --without-regex --without-opengl --disable-xrc --disable-aui --disable-ribbon
    --disable-propgrid --disable-stc --disable-richtext --disable-mediactrl --disable-webview
    --disable-sockets --disable-protocols --disable-url --disable-fs_inet --disable-zipstream
    --disable-svg
)
key=$(printf '%s\n' "$version" "${options[@]}" | sha256sum | cut -c1-12)
prefix=$PWD/build-win/wx-${version//[^A-Za-z0-9.+-]/_}-$key

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

# About twenty minutes on two cores; the log stays beside the toolkit and is shown on failure.
work=$PWD/build-win/wx-source-$key
log=$PWD/build-win/wx-$key.log
rm -rf "$work" "$prefix"
mkdir -p "$work"
echo "Building wxWidgets $version for Windows (log: $log)" >&2
if ! (
    cd "$work"
    apt-get source "wxwidgets3.2=$version" || apt-get source wxwidgets3.2
    src=$(find . -maxdepth 1 -mindepth 1 -type d -name 'wxwidgets3.2-*' | head -n1)
    mkdir build
    cd build
    "../$src/configure" "${options[@]}" --prefix="$prefix" \
        CC=x86_64-w64-mingw32-gcc-posix CXX=x86_64-w64-mingw32-g++-posix
    make -j"$(nproc)"
    make install
) >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    exit 1
fi
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
