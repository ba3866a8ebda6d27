#!/usr/bin/env bash
# Whole-process import and export of a generated registration-entries file:
# five runs each, median wall time and median peak memory.
# Usage: bench/commandline/run.sh BUILD_DIR [KEYS [VALUES_PER_KEY]]
set -euo pipefail
build="$(cd "$1" && pwd)"
keys="${2:-100000}"
values="${3:-10}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
program="${TOVRIN2:-$build/app/tovrin2}"
file="$work/bench.reg"
"$build/bench/commandline/generate_registration_file" "$file" "$keys" "$values"
echo "file: $keys keys, $((keys * values)) values, $(du -m "$file" | cut -f1) MB"

export KELDRA_REGISTRY="$work/registry.db" NORIX_USER_PROFILE="$work/user.ini" NORIX_SYSTEM_PROFILE="$work/system.ini"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

measure() {
  local label="$1"; shift
  local times="$work/times" memory="$work/memory"
  : > "$times"; : > "$memory"
  for run in 1 2 3 4 5; do
    [ "$label" = import ] && rm -f "$KELDRA_REGISTRY" "$KELDRA_REGISTRY"-wal "$KELDRA_REGISTRY"-shm
    /usr/bin/time -f "%e %M" -o "$work/one" "$@"
    cut -d' ' -f1 "$work/one" >> "$times"
    cut -d' ' -f2 "$work/one" >> "$memory"
  done
  echo "$label: median $(median < "$times") s, peak memory median $(( $(median < "$memory") / 1024 )) MiB (runs: $(tr '\n' ' ' < "$times"))"
}

measure import "$program" -i "$file" -x
measure export "$program" -e 'HKEY_LOCAL_MACHINE\SOFTWARE\Bench' -f "$work/out.reg" -x
echo "exported $(du -m "$work/out.reg" | cut -f1) MB"
