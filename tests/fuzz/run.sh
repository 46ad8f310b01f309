#!/usr/bin/env bash
# Runs one fuzz target from its seed corpus in the repository and a scratch corpus elsewhere.
# libFuzzer writes the inputs it finds into the first corpus directory, so the seeds stay as
# they are; a crashing input is saved beside the scratch directory, named after it.
#   run.sh [--fresh] TARGET SEED_DIR SCRATCH_DIR [libFuzzer options...]
# --fresh empties the scratch corpus first.
set -euo pipefail

fresh=false
if [ "${1:-}" = --fresh ]; then
    fresh=true
    shift
fi
target=$1 seeds=$2 scratch=${3%/}
shift 3

if $fresh; then
    rm -rf "$scratch"
fi
mkdir -p "$scratch"
exec "$target" -artifact_prefix="$scratch-" "$@" "$scratch" "$seeds"
