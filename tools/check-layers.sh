#!/usr/bin/env bash
# Fails, naming the file and the line, when a folder of the program includes a
# header of a folder that it may not include: dependencies go one way, so that no
# two libraries need each other. The table is the README's source-tree section.
# Usage: tools/check-layers.sh
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

declare -A allowed=(
  [platform]="platform resources"
  [store]="store platform resources"
  [dialogs]="dialogs store platform resources"
  [print]="print dialogs store platform resources"
  [ui]="ui print dialogs store platform resources"
  [app]="app ui print dialogs store platform resources"
)

faults=0
checked=0
for folder in "${!allowed[@]}"; do
  while IFS= read -r file; do
    checked=$((checked + 1))
    while IFS=: read -r line included; do
      top_folder="${included%%/*}"
      if [[ " ${allowed[$folder]} " != *" $top_folder "* ]]; then
        echo "check-layers: $file:$line includes $included, which $folder/ may not include" >&2
        faults=$((faults + 1))
      fi
    done < <(grep -noE '^#include "[^"]+/[^"]+"' "$file" | sed -E 's/^([0-9]+):#include "([^"]+)"/\1:\2/')
  done < <(git ls-files -- "$folder/*.h" "$folder/*.cpp")
done

if [ "$faults" -gt 0 ]; then
  echo "check-layers: $faults include(s) against the layers" >&2
  exit 1
fi
echo "check-layers: $checked files keep to their layers"
