#!/usr/bin/env python3
"""valgrind_run.py <executable> <suppressions>: the real program under memcheck on a private
desktop, through a player's session: start, a five-second run, stop, copy, into the tray and
back, a timed run, and the exit through the tray menu. Exit status 0 when the program ended with
status 0 and memcheck reported no error and no definite leak (suppressions aside); the report is
printed either way.
"""

import os
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from draw_cases import (CAPTION, COUNT, SECONDS, START_STOP, TIMED_MODE, check_tickets,  # noqa
                        set_line_edit)
from harness import Desktop, wait_until  # noqa: E402
from tray_cases import CLOSE_QUESTION, EXIT_PROGRAM  # noqa: E402

SLOW = 600  # memcheck runs the program some fifty times slower


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    executable, suppressions = argv[1], os.path.abspath(argv[2])
    with Desktop(executable) as desk:
        report = os.path.join(desk.folder, "memcheck.txt")

        def under_memcheck(command):
            return ["valgrind", "--tool=memcheck", "--leak-check=full",
                    "--show-leak-kinds=definite", "--errors-for-leak-kinds=definite",
                    "--error-exitcode=99", "--num-callers=30", "--track-origins=no",
                    f"--suppressions={suppressions}", "--gen-suppressions=all",
                    f"--log-file={report}"] + command

        program = desk.start_program(wrap=under_memcheck)
        win = desk.wait_window(CAPTION, timeout=SLOW)
        set_line_edit(desk, win, COUNT, "5")
        desk.click_child(win, *START_STOP)
        wait_until(lambda: desk.window_name(win) != CAPTION, "the run to start", SLOW)
        time.sleep(5)  # the run's length is the point here, not a wait for some state
        desk.click_child(win, *START_STOP)
        check_tickets(copy_results_slowly(desk, win), 5)

        desk.key(win, "Escape")
        desk.answer_box(CLOSE_QUESTION, "y", timeout=SLOW)
        wait_until(lambda: not desk.is_mapped(win), "the window to hide", SLOW)
        desk.tray_icon_geometry(timeout=SLOW)
        desk.click_tray_icon(repeat=2)
        wait_until(lambda: desk.is_mapped(win), "the window back from the tray", SLOW)

        desk.click_child(win, *TIMED_MODE)
        set_line_edit(desk, win, SECONDS, "2")
        desk.click_child(win, *START_STOP)
        desk.wait_caption(win, "Vintrale-[00：00：02]", timeout=SLOW)

        desk.key(win, "Escape")
        desk.answer_box(CLOSE_QUESTION, "y", timeout=SLOW)
        wait_until(lambda: not desk.is_mapped(win), "the window to hide", SLOW)
        desk.tray_icon_geometry(timeout=SLOW)
        desk.click_tray_icon(button=3)
        menu = desk.wait_popup_menu(program, timeout=SLOW)
        desk.choose_menu_item(menu, EXIT_PROGRAM)
        status = program.wait_exit(SLOW)
        with open(report, encoding="utf-8", errors="replace") as f:
            text = f.read()
        print(text)
        print(f"program status {status}")
        return 0 if status == 0 else 1


def copy_results_slowly(desk, win):
    desk.click_child(win, *(332, 84))
    desk.answer_box("恭喜！", "Return", timeout=SLOW)
    return desk.clipboard_text()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
