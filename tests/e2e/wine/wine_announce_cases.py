"""What a screen reader hears of the Windows program under Wine while the focus rests on 按钮1:
its new caption at each start and end of a run, and the tickets once when a run ends, stopped or
timed. Wine has no UI Automation notification, so the tickets come as a live-region change, and a
hook in another process reads them, as a reader would, from the region's name."""

from desktop_fixture import open_desktop
from harness import wait_until
from program import (SECONDS, START, START_STOP, STOP, TIMED_MODE, check_tickets, copy_results,
                     set_line_edit, wait_button)
from wine_accessible import ValueChangeListener

# The window class of 按钮1, and how many tickets an announcement reads out (the count first).
BUTTON_CLASS = "Button"
ANNOUNCED_TICKETS = 5


def announcement_of(tickets):
    lines = tickets.splitlines()
    return "\n".join([f"共{len(lines)}注", *lines[:ANNOUNCED_TICKETS]])


def wait_told(told, count, what):
    return wait_until(lambda: len(told()) >= count and told(), what)


def run_ends_and_captions_are_told_to_a_screen_reader(executable):
    with open_desktop(executable, controls=True) as desk:
        program = desk.start_program()
        win = desk.main_window(program)
        listener = ValueChangeListener(desk, desk.window_name(win))
        captions = lambda: listener.name_changes(BUTTON_CLASS)  # noqa: E731

        # A run stopped with the button: the click leaves the focus on it.
        desk.click_child(win, *START_STOP)
        wait_button(desk, win, STOP)
        wait_told(captions, 1, "the caption 停止算号 to be told")
        assert captions() == [STOP], captions()
        desk.click_child(win, *START_STOP)
        wait_button(desk, win, START)
        wait_told(captions, 2, "the caption 开始算号 to be told")
        told = wait_told(listener.live_regions, 1, "the stopped run's tickets to be told")
        assert desk.focus_mark(win) == START, f"the focus left 按钮1: {desk.focus_mark(win)!r}"
        stopped = copy_results(desk, win)
        check_tickets(stopped, 5)
        # Carriage returns are the line ends Windows' text keeps; a reader says nothing of them.
        assert [t.replace("\r", "") for t in told] == [announcement_of(stopped)], told

        # A timed run of one second, started with the button, that ends by itself.
        desk.click_child(win, *TIMED_MODE)
        set_line_edit(desk, win, SECONDS, "1")
        desk.click_child(win, *START_STOP)
        told = wait_told(listener.live_regions, 2, "the timed run's tickets to be told")
        wait_button(desk, win, START)
        assert desk.focus_mark(win) == START, f"the focus left 按钮1: {desk.focus_mark(win)!r}"
        timed = copy_results(desk, win)
        check_tickets(timed, 5)
        # Each run told once: by the copy's end a second telling would have come.
        told = listener.live_regions()
        assert [t.replace("\r", "") for t in told] == [announcement_of(stopped),
                                                        announcement_of(timed)], told
        assert captions() == [STOP, START, STOP, START], captions()
        assert program.running()
