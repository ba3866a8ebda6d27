#!/usr/bin/env bash
# Import and export of a generated registration-entries file, started from the
# window and by the command line, RUNS times each (default 3).
# Usage: bench/window/run.sh BUILD_DIR [KEYS [VALUES_PER_KEY [RUNS]]]
set -euo pipefail
build="$(cd "$1" && pwd)"
keys="${2:-100000}"
values="${3:-10}"
runs="${4:-3}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
file="$work/bench.reg"
"$build/bench/commandline/generate_registration_file" "$file" "$keys" "$values"
echo "file: $keys keys, $((keys * values)) values, $(du -m "$file" | cut -f1) MB"
"$build/bench/window/window_job_bench" "$file" "$build/app/tovrin2" 'HKEY_LOCAL_MACHINE\SOFTWARE\Bench' "$runs"
