#!/usr/bin/env bash
# Gravik beside a bare toolkit frame of the same title and size: the time from start to the
# mapped window, and the memory held once idle, in alternating runs under one X server, with
# the medians, their ratios and the medians of the runs' own ratios. Runs itself under Xvfb when
# there is no display.
#   bench/startup.sh [RUNS] [BUILD-DIR]
set -euo pipefail

runs=${1:-15}
build=$(realpath "${2:-build}")
idle_ms=${IDLE_MS:-1000}

if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$runs" "$build"
fi

watch=$build/bench/gravik_map_watch
bare=$build/bench/gravik_bare_frame
gravik=$build/gravik
# The start of the main window's title, which the frame takes whole.
title="TESK Gravik"

# The program's journal goes to a scratch state folder, never the user's.
XDG_STATE_HOME=$(mktemp -d)
export XDG_STATE_HOME
trap 'rm -rf "$XDG_STATE_HOME"' EXIT

# A first, uncounted run of each warms the page cache and gives the frame Gravik's size.
read -r _ _ _ width height _ < <("$watch" "$title" "$idle_ms" "$gravik")
"$watch" "$title" "$idle_ms" "$bare" "$title" "$width" "$height" >/dev/null

results=$(mktemp)
trap 'rm -rf "$results" "$XDG_STATE_HOME"' EXIT
for ((i = 0; i < runs; ++i)); do
    echo "gravik $("$watch" "$title" "$idle_ms" "$gravik")" >>"$results"
    echo "bare $("$watch" "$title" "$idle_ms" "$bare" "$title" "$width" "$height")" >>"$results"
done

middle() { # of the numbers on standard input
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

median() { # program column
    awk -v p="$1" -v c="$2" '$1 == p { print $c }' "$results" | middle
}

# The median of each run's ratio to the bare frame's run after it: a machine whose speed drifts
# during the runs moves both alike, where it moves the ratio of the two medians.
paired() { # column
    awk -v c="$1" '$1 == "gravik" { g = $c } $1 == "bare" { print g / $c }' "$results" | middle
}

echo "$runs runs each, window ${width}x${height}, memory read ${idle_ms} ms after mapping;" \
     "load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-28s %10s %10s %7s %7s\n' "median" "gravik" "bare" "ratio" "paired"
for figure in "2 start-up to mapped (ms)" "7 main thread's CPU (ms)" "3 idle RSS (KiB)" \
    "4 idle PSS (KiB)"; do
    read -r column name <<<"$figure"
    g=$(median gravik "$column")
    b=$(median bare "$column")
    printf '%-28s %10s %10s %7.2f %7.2f\n' "$name" "$g" "$b" \
        "$(awk -v g="$g" -v b="$b" 'BEGIN { print g / b }')" "$(paired "$column")"
done
