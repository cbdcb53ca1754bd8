#!/usr/bin/env bash
# system_desktop_run.sh PREFIX PROGRAM.exe [ARGUMENTS...]: runs a Windows test that makes windows
# under Wine on a private X display of 24-bit colour. The Wine server of the prefix is waited
# for before the display goes, so the next test does not meet a desktop process whose display
# has vanished.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
prefix=$(realpath -m "$1")
shift

exec xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    wine_run=$1 prefix=$2
    shift 2
    status=0
    "$wine_run" "$prefix" "$@" || status=$?
    WINEPREFIX=$prefix wineserver -w || true
    exit $status' bash "$here/../../scripts/wine-run" "$prefix" "$@"
