"""A run and its stop, the copied lines, a timed run and the trend page, under Wine."""

import re

from harness import HarnessError, wait_until
from wine_desktop import WineDesktop
from wine_window import (BRANDING, CAPTION, COPY, COUNT, RESULTS_BOX, SECONDS, START,
                         START_STOP, STOP, TIMED_MODE, TREND, button_text, check_tickets,
                         click_box_button, copy_results, main_window, set_line_edit, wait_button)


def run_churns_then_holds_its_tickets(executable):
    with WineDesktop(executable) as desk:
        program = desk.start_program()
        win = main_window(desk, program)
        assert button_text(desk, win) == START
        desk.click_child(win, *START_STOP)
        desk.wait_caption(win, BRANDING)
        wait_button(desk, win, STOP)
        before = desk.grab(win, *RESULTS_BOX)
        wait_until(lambda: desk.grab(win, *RESULTS_BOX) != before, "the tickets to churn")
        # While the numbers churn there is nothing stable to copy.
        desk.set_clipboard_text("before")
        desk.click_child(win, *COPY)
        desk.wait_window("警告")
        # The box waits for its answer while the run goes on behind it.
        behind = desk.grab(win, *RESULTS_BOX)
        wait_until(lambda: desk.grab(win, *RESULTS_BOX) != behind,
                   "the tickets to churn behind the box")
        # 确定 by a click; keys answering a box during a run are the case
        # keys_answer_a_box_while_a_large_run_churns.
        click_box_button(desk, "警告", "确定")
        assert desk.clipboard_text() == "before"

        desk.click_child(win, *START_STOP)
        wait_button(desk, win, START)
        held = desk.settled_grab(win, *RESULTS_BOX)
        tickets = copy_results(desk, win)
        check_tickets(tickets, 5)
        assert desk.window_name(win) == BRANDING
        # Stopped, the box keeps the last tickets: the next copy gives the same lines, and once
        # Wine has repainted what the two 恭喜！ boxes covered, it shows what it showed at the stop.
        assert copy_results(desk, win) == tickets
        wait_until(lambda: desk.grab(win, *RESULTS_BOX) == held,
                   "the box to show again the tickets it held at the stop")


def copy_refuses_an_empty_box(executable):
    with WineDesktop(executable) as desk:
        program = desk.start_program()
        win = main_window(desk, program)
        desk.set_clipboard_text("before")
        desk.click_child(win, *COPY)
        desk.answer_box("提示", "Return")
        assert desk.clipboard_text() == "before"


def timed_run_of_two_seconds_ends_by_itself(executable):
    with WineDesktop(executable) as desk:
        program = desk.start_program()
        win = main_window(desk, program)
        desk.click_child(win, *TIMED_MODE)
        set_line_edit(desk, win, SECONDS, "2")
        desk.click_child(win, *START_STOP)
        # The elapsed time counts up in the caption, and the run ends on its own at two seconds.
        desk.wait_caption(win, "Vintrale-[00：00：02]")
        wait_button(desk, win, START)
        check_tickets(copy_results(desk, win), 5)
        assert desk.window_name(win) == "Vintrale-[00：00：02]"
        assert program.running()


def trend_page_opens_in_the_browser(executable):
    # Enter on the label that holds the focus at start goes to 按钮3 as a click does.
    ways = [("click", lambda desk, win: desk.click_child(win, *TREND)),
            ("Enter at start", lambda desk, win: desk.key(win, "Return"))]
    for name, press in ways:
        with WineDesktop(executable) as desk:
            browser = desk.fake_command("xdg-open")
            program = desk.start_program()
            win = main_window(desk, program)
            press(desk, win)
            calls = wait_until(browser.calls, f"{name}: the browser to be asked")
            assert len(calls) == 1, f"{name}: {calls}"
            url = calls[0][-1]
            if not re.fullmatch(r"http://[\w.-]+/ssqZst!ssqjbzs\.jhtml\?flag=jbzs", url):
                raise HarnessError(f"{name}: opened {url!r}")
            assert desk.window_name(win) == CAPTION and program.running()


def keys_answer_a_box_while_a_large_run_churns(executable):
    # Every tick lets the waiting events run. A key meant for a box must still reach it as the
    # box's own loop would pass it on (Return to the default button), not as a plain message to
    # the focused button, which ignores it. A large run makes the ticks take most of the time, so
    # the key nearly always arrives during one.
    with WineDesktop(executable) as desk:
        program = desk.start_program()
        win = main_window(desk, program)
        set_line_edit(desk, win, COUNT, "20000")
        desk.click_child(win, *START_STOP)
        desk.wait_caption(win, BRANDING)
        for attempt in range(1, 6):
            desk.click_child(win, *COPY)
            box = desk.wait_window("警告")
            desk.key(box, "Return")
            try:
                desk.wait_gone("警告", timeout=10)
            except AssertionError:
                raise HarnessError(f"Return did not answer the box during the run "
                                   f"(attempt {attempt})")
        desk.click_child(win, *START_STOP)
        wait_button(desk, win, START)
        assert program.running()
