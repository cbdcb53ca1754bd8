#!/bin/bash
# How often the Windows program wakes while idle, under Wine, beside a plain window's floor: a
# virtual desktop (Xvfb, openbox and a tray panel: bench/wine_bench_desktop.sh), a fresh Wine
# prefix, a copy of the program under its own name and the plain window
# (bench/win32/bare_window.cpp), then the context switches of all the threads of each
# process over the given seconds, as the Linux bench/cpu_share.sh counts them. The program is
# measured with its window shown before any run, after a run started and stopped with the mouse
# (the pointer then rests on 按钮1), and hidden in the notification area (Esc, then Yes to the
# question), where only its icon is left.
#
#   bench/idle_wakeups_wine.sh build/windows/win32/app/vintrale.exe \
#       build/windows/bench/win32/vintrale_bare_window_win32.exe [seconds]
#
# Prints: idle_wakeups=… seconds=… state=shown
#         idle_wakeups=… seconds=… state=after_run
#         idle_wakeups=… seconds=… state=tray
#         bare_window_wakeups=… seconds=…
set -euo pipefail

program=$(realpath "$1")
bare=$(realpath "$2")
seconds=${3:-20}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=bench/wine_bench_desktop.sh
source "$here/wine_bench_desktop.sh"
# A fresh prefix, made by its first use; the programs then start in a made one.
prefix="$work/prefix"
"$here/../scripts/wine-run" "$prefix" cmd /c exit >/dev/null 2>&1 || true

start "$program" "vintrale-idle-$$"
pid=$started
window=$(window_of "$pid")
sleep 2
echo "idle_wakeups=$(wakeups_over "$pid" "$seconds") seconds=$seconds state=shown"

# 按钮1 (client 332,38) pressed twice, a second apart; the pointer stays on it.
xdotool mousemove --window "$window" 332 38 click 1
sleep 1
xdotool mousemove --window "$window" 332 38 click 1
sleep 2
echo "idle_wakeups=$(wakeups_over "$pid" "$seconds") seconds=$seconds state=after_run"

# Esc asks whether to go to the notification area; Yes (Y) hides the window behind the icon.
xdotool windowactivate --sync "$window" key Escape
question=$(timeout 20 xdotool search --sync --onlyvisible --name '^提示！$' | head -n 1)
xdotool windowactivate --sync "$question" key y
for _ in $(seq 1 100); do
    xdotool search --onlyvisible --pid "$pid" --name '^Vintrale$' >/dev/null || break
    sleep 0.1
done
sleep 2
echo "idle_wakeups=$(wakeups_over "$pid" "$seconds") seconds=$seconds state=tray"

start "$bare" "bare-window-$$"
bare_pid=$started
window_of "$bare_pid" >/dev/null
sleep 2
echo "bare_window_wakeups=$(wakeups_over "$bare_pid" "$seconds") seconds=$seconds"
