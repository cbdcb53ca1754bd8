#!/bin/bash
# The processor share of a run of 5 tickets, measured from outside the real program: a virtual
# desktop (Xvfb and openbox), a copy of the program under its own name (so a program already
# running elsewhere does not refuse it), a click on 按钮1, then the processor time of all the
# process's threads over the given seconds, as the scheduler counts it to the nanosecond
# (/proc/PID/task/*/schedstat; the kernel's 10 ms ticks where that is missing).
#
#   bench/cpu_share.sh build/release/qt/app/vintrale [seconds]
#   bench/cpu_share.sh --compare build/release/bench/vintrale_plain_churn \
#       build/release/qt/app/vintrale [seconds]
#   bench/cpu_share.sh --compare build/release/bench/vintrale_plain_churn \
#       build/release/bench/vintrale_bare_repaint [seconds]      (or vintrale_bare_window)
#
# Before the run it counts the program's wake-ups while idle (context switches over 3 s; no
# run means no timer, so 0). With --compare a yardstick runs beside the program on the same
# desktop and is measured over the same seconds, so both figures see the same load. The last
# form measures the least any widget (or, with the bare window, Qt at all) pays for such a churn
# against the plain box; both ignore the click.
#
# Prints: idle_wakeups=… seconds=3
#         cpu_share_percent=… seconds=… tickets=5 cpu_ms=… caption=…
#         plain_cpu_share_percent=… cpu_ms=… ratio=…          (with --compare)
set -euo pipefail

plain=
if [[ "${1:-}" == --compare ]]; then
    plain=$(realpath "$2")
    shift 2
fi
program=$(realpath "$1")
seconds=${2:-20}
scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")/../scripts" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    if [[ -n "${desktop_PID:-}" ]]; then
        kill "$desktop_PID" 2>/dev/null || true
    fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A private desktop (scripts/private_desktop.py: Xvfb and openbox), ready once it prints its
# display; it goes when told to, or with this script.
coproc desktop { exec python3 "$scripts/private_desktop.py" --logs "$work/desktop"; }
read -r -t 60 display <&"${desktop[0]}" || { echo "no virtual desktop" >&2; exit 1; }
export DISPLAY=$display

copy="$work/vintrale-cpu-$$"
cp "$program" "$copy"
"$copy" >"$work/program.log" 2>&1 &
pid=$!
pids+=("$pid")
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
sleep 1

switches() {
    awk '/^(non)?voluntary_ctxt_switches/ { n += $2 } END { print n }' "/proc/$1/status"
}
idle_before=$(switches "$pid")
sleep 3
echo "idle_wakeups=$(($(switches "$pid") - idle_before)) seconds=3"

if [[ -n "$plain" ]]; then
    "$plain" >"$work/plain.log" 2>&1 &
    plain_pid=$!
    pids+=("$plain_pid")
    timeout 20 xdotool search --sync --onlyvisible --pid "$plain_pid" >/dev/null
fi

# 按钮1 sits at (287, 22) in the client area, 90 x 32.
xdotool mousemove --window "$window" 332 38 click 1
sleep 1
caption=$(xdotool getwindowname "$window")

# Microseconds of processor time, all threads (Qt's X11 reader thread too).
cpu_us() {
    if compgen -G "/proc/$1/task/*/schedstat" >/dev/null; then
        cat /proc/"$1"/task/*/schedstat | awk '{ n += $1 } END { printf "%d", n / 1000 }'
    else
        awk -v hz="$(getconf CLK_TCK)" '{ printf "%d", ($14 + $15) * 1000000 / hz }' \
            "/proc/$1/stat"
    fi
}
share() {
    awk -v us="$1" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * us / 1000000 / s }'
}
milliseconds() {
    awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'
}
before=$(cpu_us "$pid")
[[ -n "$plain" ]] && plain_before=$(cpu_us "$plain_pid")
sleep "$seconds"
ours=$(($(cpu_us "$pid") - before))
[[ -n "$plain" ]] && theirs=$(($(cpu_us "$plain_pid") - plain_before))
echo "cpu_share_percent=$(share "$ours") seconds=$seconds tickets=5" \
    "cpu_ms=$(milliseconds "$ours") caption=$caption"
if [[ -n "$plain" ]]; then
    ratio=$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2f", b ? a / b : 0 }')
    echo "plain_cpu_share_percent=$(share "$theirs") cpu_ms=$(milliseconds "$theirs") ratio=$ratio"
fi
