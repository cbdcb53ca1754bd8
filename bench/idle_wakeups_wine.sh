#!/bin/bash
# How often the Windows program wakes while idle, under Wine, beside a plain window's floor: a
# virtual desktop (Xvfb, openbox and a tray panel), a fresh Wine prefix, a copy of the program under
# its own name and the plain window (bench/win32/bare_window_win32.cpp), then the context switches
# of all the threads of each process over the given seconds, as the Linux bench/cpu_share.sh counts
# them. The program is measured twice with no run: with its window shown, then hidden in the
# notification area (Esc, then Yes to the question), where only its icon is left.
#
#   bench/idle_wakeups_wine.sh build/windows/win32/app/vintrale.exe \
#       build/windows/bench/win32/vintrale_bare_window_win32.exe [seconds]
#
# Prints: idle_wakeups=… seconds=… state=shown
#         idle_wakeups=… seconds=… state=tray
#         bare_window_wakeups=… seconds=…
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$(realpath "$1")
bare=$(realpath "$2")
seconds=${3:-20}
work=$(mktemp -d)
pids=()
cleanup() {
    WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 number <&"$displayfd"
export DISPLAY=":$number"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
trayer --edge top --align right --widthtype pixel --width 96 --height 32 --SetDockType true \
    --SetPartialStrut true --expand true >"$work/trayer.log" 2>&1 &
pids+=($!)
sleep 1

wine_run() {
    "$here/../scripts/wine-run" "$work/prefix" "$@"
}
# The prefix is made by its first use; the programs then start in a made one.
wine_run cmd /c exit >/dev/null 2>&1 || true

# The Linux process behind the top-level window of that caption: Wine gives each window its pid.
started_pid() {
    local window
    window=$(timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
    xdotool getwindowpid "$window"
}
switches() {
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/^(non)?voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'
}
count_over_seconds() {
    local before
    before=$(switches "$1")
    sleep "$seconds"
    echo $(($(switches "$1") - before))
}

copy="$work/vintrale-idle-$$.exe"
cp "$program" "$copy"
wine_run "$copy" >"$work/program.log" 2>&1 &
pids+=($!)
pid=$(started_pid Vintrale)
window=$(xdotool search --onlyvisible --pid "$pid" --name '^Vintrale$' | head -n 1)
sleep 2
echo "idle_wakeups=$(count_over_seconds "$pid") seconds=$seconds state=shown"

# Esc asks whether to go to the notification area; Yes (Y) hides the window behind the icon.
xdotool windowactivate --sync "$window" key Escape
question=$(timeout 20 xdotool search --sync --onlyvisible --name '^提示！$' | head -n 1)
xdotool windowactivate --sync "$question" key y
for _ in $(seq 1 100); do
    xdotool search --onlyvisible --pid "$pid" --name '^Vintrale$' >/dev/null || break
    sleep 0.1
done
sleep 2
echo "idle_wakeups=$(count_over_seconds "$pid") seconds=$seconds state=tray"

wine_run "$bare" >"$work/bare.log" 2>&1 &
pids+=($!)
bare_pid=$(started_pid "Vintrale bare window")
sleep 2
echo "bare_window_wakeups=$(count_over_seconds "$bare_pid") seconds=$seconds"
