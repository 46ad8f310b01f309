#!/usr/bin/env bash
# Builds the Debian package and installs it as a user would get it, without touching the
# system: unpacked with dpkg-deb into a scratch root. Checks that every file sits where the
# package's metadata says, that the metadata passes its validators and lintian, and starts
# the unpacked program, directly and through its menu launcher, on the current display.
#
# Usage: check-package.sh BUILD-DIR CLOSE-WINDOW-TOOL VERSION SOURCE-DIR
set -euo pipefail

build=$1 close_window=$2 version=$3 source=$4
title="TESK Gravik v$version"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -n "${DISPLAY:-}" ] || fail "no display: run under xvfb-run"

scratch=$(mktemp -d)
program=
cleanup() {
    if [ -n "$program" ]; then
        kill "$program" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

# --- the package ---
cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" ||
    { cat "$scratch/cpack.log" >&2; fail "cpack"; }
deb=$scratch/out/gravik_$version-1_amd64.deb
[ -f "$deb" ] || fail "no $(basename "$deb") among: $(ls "$scratch/out")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = gravik ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version-1" ] || fail "Version: $(field Version)"
[ "$(field Section)" = science ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
# Depends is computed from the program's libraries.
field Depends | grep -q 'libwxgtk3\.2' || fail "Depends lacks the toolkit: $(field Depends)"

outside=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./usr/' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

lintian --fail-on error "$deb" >"$scratch/lintian.log" 2>&1 ||
    { cat "$scratch/lintian.log" >&2; fail "lintian found errors"; }

root=$scratch/root
dpkg-deb -x "$deb" "$root"

# --- every file where the metadata says ---
expected=()
desktops=("$root"/usr/share/applications/*.desktop)
[ ${#desktops[@]} -eq 1 ] && [ -f "${desktops[0]}" ] || fail "not one desktop file: ${desktops[*]}"
desktop=${desktops[0]}
id=$(basename "$desktop" .desktop)
expected+=("/usr/share/applications/$id.desktop")
desktop-file-validate "$desktop" || fail "desktop-file-validate $id.desktop"

key() { sed -n "s/^$1=//p" "$desktop"; }
exec_line=$(key Exec)
launcher=${exec_line#\"}
launcher=${launcher%\"}
[ -x "$root$launcher" ] || fail "Exec=$exec_line: not an executable in the package"
expected+=("$launcher")

icon=$(key Icon)
[ "$icon" = "$id" ] || fail "Icon=$icon, not the application's id $id"
expected+=("/usr/share/icons/hicolor/scalable/apps/$icon.svg")
for size in 16 32 48 64 128 256; do
    png=/usr/share/icons/hicolor/${size}x$size/apps/$icon.png
    [ -f "$root$png" ] || fail "no $png"
    [ "$(identify -format '%wx%h' "$root$png")" = "${size}x$size" ] || fail "$png is not ${size}x$size"
    expected+=("$png")
done

metainfo=/usr/share/metainfo/$id.metainfo.xml
[ -f "$root$metainfo" ] || fail "no $metainfo"
expected+=("$metainfo")
appstreamcli validate --no-net "$root$metainfo" >"$scratch/appstream.log" 2>&1 ||
    { cat "$scratch/appstream.log" >&2; fail "appstreamcli validate $metainfo"; }
tag() { sed -n "s|.*<$1>\\(.*\\)</${1%% *}>.*|\\1|p" "$root$metainfo"; }
[ "$(tag id)" = "$id" ] || fail "metainfo id $(tag id)"
[ "$(tag 'launchable type="desktop-id"')" = "$id.desktop" ] || fail "metainfo launchable"
binary=/usr/bin/$(tag binary)
[ -x "$root$binary" ] || fail "metainfo names the program $binary, not in the package"
expected+=("$binary")
grep -q "<release version=\"$version\"" "$root$metainfo" || fail "metainfo has no release $version"
for image in $(tag image); do
    [ -f "$source/docs/screenshots/$(basename "$image")" ] || fail "no docs/screenshots/ for $image"
done

man=/usr/share/man/man1/$(basename "$binary").1.gz
[ -f "$root$man" ] || fail "no $man"
expected+=("$man")
LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$root$man" 2>"$scratch/man.log" >/dev/null
[ ! -s "$scratch/man.log" ] || { cat "$scratch/man.log" >&2; fail "man page warnings"; }
zcat "$root$man" | grep -q "^\\.TH .*\"Gravik $version\"" || fail "man page not of version $version"
zcat "$root$man" | grep -qF "$launcher" || fail "man page does not name the launcher $launcher"

expected+=(/usr/share/doc/gravik/copyright /usr/share/doc/gravik/changelog.Debian.gz)

diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f | sed 's|^\.||' | sort) ||
    fail "the package's files differ from those its metadata names (< named, > packaged)"

# --- the program starts and closes ---
wm_class=$(key StartupWMClass)

# run WORKING-FOLDER EXPECTED-FOLDER COMMAND...: starts the command in the working folder,
# waits for the main window, checks its title, its class and the program's folder, closes
# the window and expects the program to end with status 0.
run() {
    local from=$1 folder=$2
    shift 2
    (cd "$from" && exec "$@") &
    program=$!
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$program" | head -n 1) ||
        fail "$*: no window mapped"
    local name
    name=$(xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
    [ "$name" = "$title" ] || fail "$*: window title '$name', not '$title'"
    xprop -id "$window" WM_CLASS | grep -q "\"$wm_class\"\$" ||
        fail "$*: $(xprop -id "$window" WM_CLASS), desktop file says StartupWMClass=$wm_class"
    [ "$(readlink "/proc/$program/cwd")" = "$folder" ] ||
        fail "$*: runs in $(readlink "/proc/$program/cwd"), not in $folder"
    "$close_window" "$window"
    (sleep 30 && kill "$program") 2>/dev/null &
    local watchdog=$! status=0
    wait "$program" || status=$?
    program=
    kill "$watchdog" 2>/dev/null || true
    [ "$status" -eq 0 ] || fail "$*: exit status $status"
}

work="$scratch/work folder"
mkdir -p "$work"
XDG_STATE_HOME="$scratch/state" run "$work" "$work" "$root$binary"

# The menu's launcher, with a home and a documents folder whose names hold blanks.
home="$scratch/home of user"
mkdir -p "$home/.config"
HOME=$home XDG_CONFIG_HOME='' XDG_STATE_HOME='' run "$home" "$home/Gravik" "$root$launcher"
printf 'XDG_DOCUMENTS_DIR="$HOME/Moje dokumenty"\n' >"$home/.config/user-dirs.dirs"
HOME=$home XDG_CONFIG_HOME='' XDG_STATE_HOME='' run "$home" "$home/Moje dokumenty/Gravik" "$root$launcher"

echo "package $(basename "$deb"): ${#expected[@]} files in place, validators and lintian clean, starts and closes"
