#!/usr/bin/env bash
# system_desktop_run.sh PREFIX PROGRAM.exe [ARGUMENTS...]: runs a Windows test that makes windows
# under Wine on a private X display of its own (24-bit colour, a number no one else holds). The
# Wine server of the prefix is waited for before the display goes, so the next test does not
# meet a desktop process whose display has vanished. The test's status is returned.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
prefix=$(realpath -m "$1")
shift

display_file=$(mktemp)
server=
cleanup() {
    if [[ -n "$server" ]]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -f "$display_file"
}
trap cleanup EXIT

# The server picks a free display number itself and writes it once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
server=$!
for _ in $(seq 100); do
    [[ -s "$display_file" ]] && break
    kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
[[ -s "$display_file" ]] || { echo "Xvfb gave no display" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$display_file")"

status=0
"$here/../../scripts/wine-run" "$prefix" "$@" || status=$?
WINEPREFIX=$prefix wineserver -w || true
exit $status
