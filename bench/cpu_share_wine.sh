#!/bin/bash
# The processor share of a run of 5 tickets of the Windows program under Wine, measured from
# outside as bench/cpu_share.sh measures the Linux one: a virtual desktop
# (bench/wine_bench_desktop.sh), a copy of the program under its own name in a folder of its own
# (it writes its engine beside itself, and a program already running elsewhere does not refuse
# it), a click on 按钮1, then the processor time of the program's process (all its threads, as
# the scheduler counts them to the nanosecond in /proc/PID/task/*/schedstat) over the given
# seconds. Wine's own server and explorer serve every program of the prefix alike and are not
# counted.
#
#   bench/cpu_share_wine.sh build/windows/win32/app/vintrale.exe [seconds]
#   bench/cpu_share_wine.sh --compare build/windows/bench/win32/vintrale_rich_edit_churn.exe \
#       build/windows/win32/app/vintrale.exe [seconds]
#   bench/cpu_share_wine.sh --compare build/windows/bench/win32/vintrale_rich_edit_churn.exe \
#       --compare build/windows/bench/win32/vintrale_bare_repaint.exe \
#       build/windows/win32/app/vintrale.exe [seconds]
#
# Each --compare names a yardstick that runs beside the program on the same desktop, in the same
# prefix, and is measured over the same seconds, so all figures see the same load: the system's
# rich-edit control refilled the plain way every 100 ms, or the floor, a window that only
# repaints the tickets' rectangle every 100 ms. Both ignore the click.
#
# The prefix is VINTRALE_BENCH_PREFIX, or build/windows/bench-prefix beside this script's
# sources (made on first use by scripts/wine-run, as for vintrale_bench.exe).
#
# Before the run it counts the program's wake-ups while idle, as the Linux script does (context
# switches over 3 s; with no run and its icon held, 0).
#
# Prints: idle_wakeups=… seconds=3
#         cpu_share_percent=… seconds=… tickets=5 cpu_ms=… caption=…
#         <yardstick>_cpu_share_percent=… cpu_ms=… ratio=…      (one line per --compare)
set -euo pipefail

yardsticks=()
while [[ "${1:-}" == --compare ]]; do
    yardsticks+=("$(realpath "$2")")
    shift 2
done
program=$(realpath "$1")
seconds=${2:-20}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
prefix=$(realpath -m "${VINTRALE_BENCH_PREFIX:-$here/../build/windows/bench-prefix}")
# shellcheck source=bench/wine_bench_desktop.sh
source "$here/wine_bench_desktop.sh"

start "$program" "vintrale-cpu-$$"
pid=$started
window=$(window_of "$pid")
yardstick_pids=()
for index in "${!yardsticks[@]}"; do
    start "${yardsticks[$index]}" "yardstick-$index-$$"
    yardstick_pids+=("$started")
    window_of "$started" >/dev/null
done
sleep 2
echo "idle_wakeups=$(wakeups_over "$pid" 3) seconds=3"

# 按钮1 sits at (287, 22) in the client area, 90 x 32.
xdotool mousemove --window "$window" 332 38 click 1
sleep 1
caption=$(xdotool getwindowname "$window")

share() {
    awk -v us="$1" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * us / 1000000 / s }'
}
milliseconds() {
    awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'
}
before=$(cpu_us "$pid")
yardsticks_before=()
for yardstick_pid in "${yardstick_pids[@]}"; do
    yardsticks_before+=("$(cpu_us "$yardstick_pid")")
done
sleep "$seconds"
ours=$(($(cpu_us "$pid") - before))
yardsticks_used=()
for index in "${!yardstick_pids[@]}"; do
    yardsticks_used+=($(($(cpu_us "${yardstick_pids[$index]}") - yardsticks_before[index])))
done
echo "cpu_share_percent=$(share "$ours") seconds=$seconds tickets=5" \
    "cpu_ms=$(milliseconds "$ours") caption=$caption"
for index in "${!yardsticks[@]}"; do
    theirs=${yardsticks_used[$index]}
    name=$(basename "${yardsticks[$index]}" .exe)
    ratio=$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2f", b ? a / b : 0 }')
    echo "${name}_cpu_share_percent=$(share "$theirs") cpu_ms=$(milliseconds "$theirs")" \
        "ratio=$ratio"
done
