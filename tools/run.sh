#!/usr/bin/env bash
# Installs what is missing, builds, and runs tovrin2 with the arguments given.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/tools/setup.sh" "$top/build" -DTOVRIN_TESTS=OFF -DTOVRIN_BENCH=OFF >&2
exec "$top/build/app/tovrin2" "$@"
