"""The Windows program at rest under Wine: once a run is over, however it ended, the program
sleeps as it did before the first run. A Wine program is a Linux process, so the scheduler's count
of its main thread's voluntary context switches tells each time it woke."""

import time

from desktop_fixture import open_desktop
from program import (SECONDS, START, START_STOP, STOP, TIMED_MODE, hide_to_tray, set_line_edit,
                     wait_button)
from waiting import HarnessError

# A window of rest, and how many wake-ups in it still count as asleep: the timer of a run wakes
# the thread ten times a second, a pointer watched by polling about thirty.
QUIET_SECONDS = 3
QUIET_WAKE_UPS = 3
# After a run a few things still happen once (the results told to screen readers, the rest of
# the pointer on the button noticed); the program must come to rest within this.
SETTLING_SECONDS = 30


def main_thread_wake_ups(pid):
    with open(f"/proc/{pid}/task/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("voluntary_ctxt_switches:"):
                return int(line.split()[1])
    raise HarnessError(f"no context switches of process {pid}")


def wait_at_rest(pid, what):
    """Waits for a window of rest; fails with the counts seen when none comes."""
    seen = []
    deadline = time.monotonic() + SETTLING_SECONDS
    while time.monotonic() < deadline:
        before = main_thread_wake_ups(pid)
        time.sleep(QUIET_SECONDS)  # the measurement interval itself, not a wait for a state
        seen.append(main_thread_wake_ups(pid) - before)
        if seen[-1] <= QUIET_WAKE_UPS:
            return
    raise HarnessError(f"{what}: the program never rested; wake-ups in each {QUIET_SECONDS} s: "
                       f"{seen}")


def idle_after_a_run_wakes_no_more_than_before_it(executable):
    with open_desktop(executable, controls=True) as desk:
        program = desk.start_program()
        win = desk.main_window(program)
        pid = desk._window_pid(win)
        wait_at_rest(pid, "before any run")

        # Started and stopped with the mouse: the pointer rests on 按钮1 afterwards.
        desk.click_child(win, *START_STOP)
        wait_button(desk, win, STOP)
        desk.click_child(win, *START_STOP)
        wait_button(desk, win, START)
        wait_at_rest(pid, "after a run stopped by the button")

        # A timed run that ends by itself, the pointer again on the button.
        desk.click_child(win, *TIMED_MODE)
        set_line_edit(desk, win, SECONDS, "1")
        desk.click_child(win, *START_STOP)
        desk.wait_caption(win, "Vintrale-[00：00：01]")
        wait_button(desk, win, START)
        wait_at_rest(pid, "after a timed run ended")

        hide_to_tray(desk, win)
        wait_at_rest(pid, "hidden in the tray after the runs")
        assert program.running()
