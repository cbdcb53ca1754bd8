#!/bin/bash
# The processor share of a run of 5 tickets, measured from outside the real program: a virtual
# desktop (Xvfb and openbox), a copy of the program under its own name (so a program already
# running elsewhere does not refuse it), a click on 按钮1, then the process's user and system
# time over the given seconds.
#
#   bench/cpu_share.sh build/release/app/vintrale [seconds]
#   bench/cpu_share.sh --compare build/release/bench/vintrale_plain_churn \
#       build/release/app/vintrale [seconds]
#
# Before the run it counts the program's wake-ups while idle (context switches over 3 s; no
# run means no timer, so 0). With --compare the plain box's churn runs beside the program on the
# same desktop and is measured over the same seconds, so both figures see the same load.
#
# Prints: idle_wakeups=… seconds=3
#         cpu_share_percent=… seconds=… tickets=5 caption=…
#         plain_cpu_share_percent=… ratio=…          (with --compare)
set -euo pipefail

plain=
if [[ "${1:-}" == --compare ]]; then
    plain=$(realpath "$2")
    shift 2
fi
program=$(realpath "$1")
seconds=${2:-20}
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the descriptor.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 number <&"$displayfd"
export DISPLAY=":$number"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

copy="$work/vintrale-cpu-$$"
cp "$program" "$copy"
"$copy" >"$work/program.log" 2>&1 &
pid=$!
pids+=("$pid")
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vintrale$' | head -n 1)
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
    timeout 20 xdotool search --sync --onlyvisible --name '^Vintrale plain churn$' >/dev/null
fi

# 按钮1 sits at (287, 22) in the client area, 90 x 32.
xdotool mousemove --window "$window" 332 38 click 1
sleep 1
caption=$(xdotool getwindowname "$window")

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hertz=$(getconf CLK_TCK)
share() {
    awk -v t="$1" -v hz="$hertz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}
before=$(cpu_ticks "$pid")
[[ -n "$plain" ]] && plain_before=$(cpu_ticks "$plain_pid")
sleep "$seconds"
after=$(cpu_ticks "$pid")
ours=$((after - before))
echo "cpu_share_percent=$(share "$ours") seconds=$seconds tickets=5 ticks=$ours caption=$caption"
if [[ -n "$plain" ]]; then
    theirs=$(($(cpu_ticks "$plain_pid") - plain_before))
    ratio=$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2f", b ? a / b : 0 }')
    echo "plain_cpu_share_percent=$(share "$theirs") ticks=$theirs ratio=$ratio"
fi
