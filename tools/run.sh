#!/usr/bin/env bash
# Installs what is missing, builds, and runs tovrin2 with the arguments given.
# The build says nothing unless it fails; then its output goes to standard error.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! "$top/tools/setup.sh" "$top/build" -DTOVRIN_TESTS=OFF -DTOVRIN_BENCH=OFF >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
rm -f "$log"
trap - EXIT
exec "$top/build/app/tovrin2" "$@"
