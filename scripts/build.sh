#!/usr/bin/env bash
# Configures and builds one or more of the project's builds under build/:
#   native   g++ on Linux, with AddressSanitizer and UndefinedBehaviorSanitizer
#   windows  i686 mingw-w64, optimised: the programs Windows users run
#   bench    g++ on Linux, optimised, for the benchmarks
#   fuzz     clang on Linux, the libFuzzer targets with AddressSanitizer and UBSan
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

configure_and_build() {
  local name="$1"
  shift
  local dir="$root/build/$name"
  # Configuring again is quick when nothing changed, and applies changed settings.
  cmake -S "$root" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" --parallel "$jobs"
}

builds=("$@")
[ "${#builds[@]}" -gt 0 ] || builds=(native windows)
for build in "${builds[@]}"; do
  case "$build" in
    native)  configure_and_build native -DTAVRIX_SANITIZE=ON ;;
    windows) configure_and_build windows -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
               -DCMAKE_BUILD_TYPE=Release ;;
    bench)   configure_and_build bench -DCMAKE_BUILD_TYPE=Release ;;
    fuzz)    configure_and_build fuzz -DCMAKE_CXX_COMPILER=clang++ -DTAVRIX_FUZZ=ON ;;
    *) echo "build: unknown build '$build'" >&2; exit 2 ;;
  esac
done
