#!/bin/bash
# The processor share of a run of 5 tickets of the Windows program under Wine, measured from
# outside as bench/cpu_share.sh measures the Linux one: a virtual desktop (Xvfb and openbox), a
# copy of the program under its own name in a folder of its own (it writes its engine beside
# itself, and a program already running elsewhere does not refuse it), a click on 按钮1, then the
# processor time of the program's process (all its threads, as the scheduler counts them to the
# nanosecond in /proc/PID/task/*/schedstat) over the given seconds. Wine's own server and
# explorer serve every program of the prefix alike and are not counted.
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
# Prints: cpu_share_percent=… seconds=… tickets=5 cpu_ms=… caption=…
#         <yardstick>_cpu_share_percent=… cpu_ms=… ratio=…      (one line per --compare)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
yardsticks=()
while [[ "${1:-}" == --compare ]]; do
    yardsticks+=("$(realpath "$2")")
    shift 2
done
program=$(realpath "$1")
seconds=${2:-20}
prefix=$(realpath -m "${VINTRALE_BENCH_PREFIX:-$here/../build/windows/bench-prefix}")
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    # The prefix's server, and with it whatever the programs left running in it.
    WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1 || true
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
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# A copy in a folder of its own, started through wine-run, which execs Wine: the process started
# is the program's own.
start() {
    local folder="$work/$2"
    mkdir -p "$folder"
    cp "$1" "$folder/$2.exe"
    "$here/../scripts/wine-run" "$prefix" "$folder/$2.exe" >"$work/$2.log" 2>&1 &
    started=$!
    pids+=("$started")
}
# The window of a process once it is on the screen (Wine gives its X windows the process's id).
# Asked again until found: Wine makes and drops windows of its own while a program starts, and a
# search that meets one going fails.
window_of() {
    local found=""
    for _ in $(seq 300); do
        found=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1) || true
        [[ -n $found ]] && break
        sleep 0.2
    done
    [[ -n $found ]] || { echo "no window of process $1" >&2; exit 1; }
    echo "$found"
}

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

# 按钮1 sits at (287, 22) in the client area, 90 x 32.
xdotool mousemove --window "$window" 332 38 click 1
sleep 1
caption=$(xdotool getwindowname "$window")

# Microseconds of processor time, all threads.
cpu_us() {
    cat /proc/"$1"/task/*/schedstat | awk '{ n += $1 } END { printf "%d", n / 1000 }'
}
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
