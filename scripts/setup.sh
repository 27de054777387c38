#!/usr/bin/env bash
# Installs what building and testing Tavrix needs on Debian 12. Safe to rerun: it installs only
# what is missing and does nothing when everything is present.
set -euo pipefail

packages=(
  cmake make g++ googletest
  g++-mingw-w64-i686-posix mingw-w64-i686-dev binutils-mingw-w64-i686
  wine wine32:i386 wine64
  xvfb x11-utils xdotool imagemagick
  lua5.4 tcl python3 libbenchmark-dev
  clang libclang-rt-14-dev llvm
  nsis zip
  chromium
)

sudo_if_needed() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  sudo_if_needed dpkg --add-architecture i386
  need_update=1
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ "${#missing[@]}" -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo_if_needed apt-get update -qq
  DEBIAN_FRONTEND=noninteractive sudo_if_needed apt-get install -y -qq --no-install-recommends "${missing[@]}"
elif [ "${need_update:-0}" -eq 1 ]; then
  sudo_if_needed apt-get update -qq
fi
