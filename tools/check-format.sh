#!/usr/bin/env bash
# Fails, naming the files, when a tracked C++ file differs from what clang-format
# makes of it with the .clang-format at the top. tools/setup.sh installs the
# formatter; its version is pinned because each release lays code out a little
# differently. Usage: tools/check-format.sh [FILE...] (default: every tracked file)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

formatter=clang-format-14
if ! command -v "$formatter" >/dev/null; then
  echo "check-format: $formatter is missing; tools/setup.sh installs it" >&2
  exit 2
fi

if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- '*.h' '*.cpp' ':!:build*/**')
fi

unformatted=()
for file in "${files[@]}"; do
  if ! "$formatter" --style=file --dry-run --Werror "$file" >/dev/null 2>&1; then
    unformatted+=("$file")
  fi
done

if [ ${#unformatted[@]} -gt 0 ]; then
  echo "check-format: ${#unformatted[@]} file(s) not formatted; run $formatter -i on them:" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
