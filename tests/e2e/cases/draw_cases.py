"""The draw run, timed runs and the two commands."""

import re

from desktop_fixture import open_desktop
from harness import HarnessError, wait_until
from program import (BRANDING, CAPTION, COPY, COUNT, RESULTS_BOX, SECONDS, START, START_STOP,
                     STOP, TIMED_MODE, TREND, button_text, check_tickets, copy_results,
                     set_line_edit, wait_button, wait_churning)


def run_churns_then_holds_its_tickets(executable):
    with open_desktop(executable, controls=True) as desk:
        program = desk.start_program()
        win = desk.main_window(program)
        assert button_text(desk, win) == START
        desk.click_child(win, *START_STOP)
        desk.wait_caption(win, BRANDING)
        wait_button(desk, win, STOP)
        wait_churning(desk, win, "the tickets to churn")
        # While the numbers churn there is nothing stable to copy.
        desk.set_clipboard_text("before")
        desk.click_child(win, *COPY)
        desk.answer_box("警告", "Return")
        assert desk.clipboard_text() == "before"

        desk.click_child(win, *START_STOP)
        wait_button(desk, win, START)
        held = desk.settled_grab(win, *RESULTS_BOX)
        tickets = copy_results(desk, win)
        check_tickets(tickets, 5)
        assert desk.window_name(win) == BRANDING
        # Stopped, the box keeps the last tickets: the next copy gives the same lines, and once
        # the window has repainted what the two 恭喜！ boxes covered, it shows what it showed at
        # the stop.
        assert copy_results(desk, win) == tickets
        wait_until(lambda: desk.grab(win, *RESULTS_BOX) == held,
                   "the box to show again the tickets it held at the stop")


def ticket_count_comes_from_its_box(executable):
    with open_desktop(executable) as desk:
        win = desk.main_window(desk.start_program())
        for typed, count in [("1", 1), ("12", 12)]:
            set_line_edit(desk, win, COUNT, typed)
            desk.click_child(win, *START_STOP)
            wait_churning(desk, win, "a draw")
            desk.click_child(win, *START_STOP)
            check_tickets(copy_results(desk, win), count)


def copy_refuses_an_empty_box(executable):
    with open_desktop(executable) as desk:
        win = desk.main_window(desk.start_program())
        desk.set_clipboard_text("before")
        desk.click_child(win, *COPY)
        desk.answer_box("提示", "Return")
        assert desk.clipboard_text() == "before"


def timed_run_of_two_seconds_ends_by_itself(executable):
    with open_desktop(executable, controls=True) as desk:
        program = desk.start_program()
        win = desk.main_window(program)
        desk.click_child(win, *TIMED_MODE)
        set_line_edit(desk, win, SECONDS, "2")
        desk.click_child(win, *START_STOP)
        # The elapsed time counts up in the caption, and the run ends on its own at two seconds.
        desk.wait_caption(win, "Vintrale-[00：00：02]")
        wait_button(desk, win, START)
        check_tickets(copy_results(desk, win), 5)
        assert desk.window_name(win) == "Vintrale-[00：00：02]"
        assert program.running()


def empty_seconds_stop_the_timed_run_with_an_error(executable):
    with open_desktop(executable) as desk:
        win = desk.main_window(desk.start_program())
        desk.click_child(win, *TIMED_MODE)
        desk.click_child(win, *START_STOP)
        desk.answer_box("错误", "Return")
        # Nothing was drawn, and the run is over: copying finds the box empty.
        desk.click_child(win, *COPY)
        desk.answer_box("提示", "Return")
        assert desk.window_name(win) == CAPTION


def trend_button_and_enter_open_the_chart(executable):
    # Enter in the count box or on the label that holds the focus at start goes to 按钮3.
    ways = [("click", lambda desk, win: desk.click_child(win, *TREND)),
            ("Enter at start", lambda desk, win: desk.key(win, "Return")),
            ("Enter in the count box",
             lambda desk, win: (desk.click_child(win, *COUNT), desk.press("Return")))]
    for name, press in ways:
        with open_desktop(executable) as desk:
            browser = desk.fake_command("xdg-open")
            program = desk.start_program()
            win = desk.main_window(program)
            press(desk, win)
            calls = wait_until(browser.calls, f"{name}: the browser to be asked")
            assert len(calls) == 1, f"{name}: {calls}"
            url = calls[0][-1]
            if not re.fullmatch(r"http://[\w.-]+/ssqZst!ssqjbzs\.jhtml\?flag=jbzs", url):
                raise HarnessError(f"{name}: opened {url!r}")
            assert desk.window_name(win) == CAPTION and program.running()
