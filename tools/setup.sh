#!/usr/bin/env bash
# Installs what the build needs (Debian packages) and builds tovrin2 into a build
# folder. Usage: tools/setup.sh BUILD_DIR [extra cmake options...]
# BUILD_TARGETS, when set, names the targets to build instead of all of them.
set -euo pipefail

packages=(cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
          libsqlite3-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev qt6-svg-dev libcups2-dev cups locales clang-format-14)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# Collation tests need a locale whose order differs from byte order.
if ! locale -a 2>/dev/null | grep -qi '^en_US\.utf-\?8$'; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo sed -i 's/^# *\(en_US.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^en_US.UTF-8 UTF-8' /etc/locale.gen || echo 'en_US.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
fi

top="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
shift
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
