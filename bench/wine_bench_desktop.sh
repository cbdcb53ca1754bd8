# Sourced by the Wine benchmarks (bench/cpu_share_wine.sh, bench/idle_wakeups_wine.sh): a virtual
# desktop with a notification area, Windows programs started on it as copies under names of their
# own, and what the scheduler counts of their processes. The sourcing script sets `prefix` (the
# Wine prefix to run in) first; everything else lives in `work` and goes at exit.

bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    # The prefix's server, and with it whatever the programs left running in it, while the
    # display is still there; then the desktop.
    WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1 || true
    if [[ -n "${desktop_PID:-}" ]]; then
        kill "$desktop_PID" 2>/dev/null || true
    fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A private desktop (../scripts/private_desktop.py: Xvfb, openbox), ready once it prints its
# display. The tray panel holds the programs' icons: without one the program keeps offering its
# icon, which is not idling. Of a fixed width, as the Wine end-to-end cases have it.
coproc desktop {
    exec python3 "$bench_dir/../scripts/private_desktop.py" --sm-disable --tray --tray-width 96 \
        --logs "$work/desktop"
}
read -r -t 60 display <&"${desktop[0]}" || { echo "no virtual desktop" >&2; exit 1; }
export DISPLAY=$display

# A copy in a folder of its own (the program writes its engine beside itself, and a program
# already running elsewhere does not refuse a copy of another name), started through wine-run,
# which execs Wine: the process started is the program's own. Sets `started` to its id.
start() {
    local folder="$work/$2"
    mkdir -p "$folder"
    cp "$1" "$folder/$2.exe"
    "$bench_dir/../scripts/wine-run" "$prefix" "$folder/$2.exe" >"$work/$2.log" 2>&1 &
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

# Microseconds of processor time, all threads.
cpu_us() {
    cat /proc/"$1"/task/*/schedstat | awk '{ n += $1 } END { printf "%d", n / 1000 }'
}

# Context switches, all threads: each is a wake-up.
switches() {
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/^(non)?voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'
}

# The wake-ups of a process over the given seconds.
wakeups_over() {
    local before
    before=$(switches "$1")
    sleep "$2"
    echo $(($(switches "$1") - before))
}
