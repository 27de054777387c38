#!/usr/bin/env bash
# Sets everything up, builds the Windows programs and makes what a Windows user receives:
# build/package/tavrix-setup.exe, the installer (per user, no administrator rights; /S for a
# silent install), and build/package/tavrix-portable.zip, the same program folder to unpack
# anywhere the user may write.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" windows
mkdir -p "$root/build/package"
cp "$root/build/windows/packaging/tavrix-setup.exe" "$root/build/windows/packaging/tavrix-portable.zip" \
  "$root/build/package/"
echo "package: $root/build/package/tavrix-setup.exe"
echo "package: $root/build/package/tavrix-portable.zip"
