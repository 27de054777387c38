#!/usr/bin/env bash
# Runs one Windows program of the project under Wine (CTest's emulator for the Windows build).
source "$(dirname "$0")/wine-env.sh"
exec wine "$@"
