#!/usr/bin/env bash
# Installs the cross toolchain for the Windows build and the installer's builder, and builds
# wxWidgets for MSW from Debian's own source package, statically, once per machine. Prints the
# directory the toolkit is installed in (its bin/wx-config is what the build uses).
#
# The toolkit lands in the user's cache folder, ${XDG_CACHE_HOME:-~/.cache}/gravik/wx-<version>-
# <options hash>, outside any clone: a fresh clone on a machine that built it once reuses it.
# A new Debian version or a change of the options below builds a new one beside the old. The
# build appears there only once installed whole, and its manifest of checksums is verified at
# every use: a cache that is missing, half-written or changed since is built again.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh g++-mingw-w64-x86-64-posix wine64 wixl msitools >&2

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

# The program needs none of the bundled image and XML libraries (its pictures are SVG, drawn
# by the toolkit's own nanosvg; the report has no images), and Debian's source ships without
# them. --disable-svg leaves out the SVG file device context only, which needs libpng. The
# controls, dialogs and handlers it never shows are left out too: a fresh machine builds the
# toolkit before anything else of the Windows run, and each part left out is time saved there.
options=(
    --host=x86_64-w64-mingw32 --with-msw --disable-shared
    --without-libpng --without-libjpeg --without-libtiff --without-expat --without-zlib
    --without-regex --without-opengl --disable-xrc --disable-aui --disable-ribbon
    --disable-propgrid --disable-stc --disable-richtext --disable-mediactrl --disable-webview
    --disable-sockets --disable-protocols --disable-url --disable-fs_inet --disable-zipstream
    --disable-svg
    --disable-grid --disable-dataviewctrl --disable-calendar --disable-datepick --disable-timepick
    --disable-treelist --disable-mdi --disable-mdidoc --disable-docview --disable-help
    --disable-htmlhelp --disable-mshtmlhelp --disable-wizarddlg --disable-debugreport
    --disable-fswatcher --disable-joystick --disable-sound --disable-animatectrl
    --disable-richtooltip --disable-treebook --disable-toolbook --disable-odcombobox
    --disable-bmpcombobox --disable-rearrangectrl --disable-commandlinkbutton
    --disable-editablebox --disable-actindicator --disable-addremovectrl
    --disable-bannerwindow --disable-splash --disable-tipdlg --disable-tipwindow
    --disable-notifmsg --disable-taskbaricon --disable-gif --disable-pcx --disable-iff
    --disable-pnm --disable-tga --disable-fontpicker --disable-colourpicker --disable-dirpicker
    --disable-filepicker --disable-searchctrl
)
key=$(printf '%s\n' "$version" "${options[@]}" | sha256sum | cut -c1-12)

# XDG: a relative cache path is no cache path.
cache=${XDG_CACHE_HOME:-}
[[ $cache == /* ]] || cache=$HOME/.cache
cache=$cache/gravik
mkdir -p "$cache"
prefix=$cache/wx-${version//[^A-Za-z0-9.+-]/_}-$key
manifest=.gravik-manifest

# Every installed file with its checksum, in a stable order.
list_files() {
    (cd "$prefix" && find . -type f ! -name "$manifest" -print0 | sort -z | xargs -0 sha256sum)
}

# One build at a time per toolkit: a second run waits for the first and then reuses its work.
exec 9>"$prefix.lock"
flock 9

if [ -f "$prefix/$manifest" ] && (cd "$prefix" && sha256sum --quiet --strict -c "$manifest") >/dev/null 2>&1 &&
    [ "$(find "$prefix" -type f ! -name "$manifest" | wc -l)" -eq "$(wc -l <"$prefix/$manifest")" ]; then
    echo "$prefix"
    exit 0
fi
if [ -e "$prefix" ]; then
    echo "The Windows toolkit in $prefix is incomplete or changed: building it again" >&2
    rm -rf "$prefix"
fi

# About twenty minutes on two cores; the log stays beside the toolkit and is shown on failure.
# The build installs into a staging folder and is moved into place whole; wx-config keeps the
# final prefix.
work=$(mktemp -d "$cache/wx-source-$key.XXXXXX")
log=$cache/wx-$key.log
trap 'rm -rf "$work"' EXIT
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
    make install DESTDIR="$work/stage"
) >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    exit 1
fi
mv "$work/stage$prefix" "$prefix"
# Listed from outside the prefix, so that the list never names itself.
list_files >"$work/$manifest"
mv "$work/$manifest" "$prefix/$manifest"
echo "$prefix"
