"""What the shared cases know of the program, on either desktop: its captions and texts, where
its controls are, what a ticket line looks like, and the ways to drive it (desktop_fixture.py)."""

import re

from waiting import HarnessError, wait_until

CAPTION = "Vintrale"
BRANDING = "Vintrale Harnwick出品-www.harnwick.com"
CLOSE_QUESTION = "提示！"
REFUSAL = "不支持多开！"
ERROR = "错误"  # the caption of the box a start that cannot go on shows
RESULTS_NAME = "选号结果"  # what a screen reader calls the results box
OUTER_SIZE = (384, 303)
START, STOP = "开始算号", "停止算号"  # 按钮1 when idle and during a run

# Centres of the controls in the window's client area, from the window's declaration.
START_STOP = (332, 38)  # 按钮1
COPY = (332, 84)  # 按钮2
TREND = (332, 128)  # 按钮3
TIMED_MODE = (300, 220)  # 选择框1
SECONDS = (304, 242)  # 编辑框1
COUNT = (348, 183)  # 编辑框2
RESULTS_BOX = (2, 10, 264, 254)  # 超级编辑框1: x, y, width, height

TICKET = re.compile(r"((?:\d\d ){6})\+(\d\d)")


def check_tickets(text, count):
    """Each ticket one line: six distinct ascending reds 01-33, a blank after each, "+", a blue
    01-16."""
    lines = text.splitlines()
    assert len(lines) == count, f"{len(lines)} lines instead of {count}: {text!r}"
    assert text.endswith("\n") and "\r" not in text, f"line breaks are not plain: {text!r}"
    for line in lines:
        match = TICKET.fullmatch(line)
        assert match, f"not a ticket line: {line!r}"
        reds = [int(n) for n in match.group(1).split()]
        blue = int(match.group(2))
        assert reds == sorted(set(reds)), f"reds not distinct and ascending: {line!r}"
        assert 1 <= reds[0] and reds[-1] <= 33 and 1 <= blue <= 16, f"out of range: {line!r}"


def button_text(desk, win):
    """The caption of 按钮1 as the system has it, or None while the window is not to be found
    under the caption X still shows (a run's start changes it)."""
    texts = desk.button_texts(win)
    if texts is None:
        return None
    for text in texts:
        if text in (START, STOP):
            return text
    raise HarnessError(f"no start/stop button among the buttons: {texts!r}")


def wait_button(desk, win, text):
    wait_until(lambda: button_text(desk, win) == text, f"按钮1 to read {text!r}")


def copy_results(desk, win, answer_caption="恭喜！"):
    """The text a click on the copy button puts on the clipboard. Wine hands the Windows clipboard
    on to X a moment after the program has set it, so the text is read once it is no longer what
    was there before the click."""
    before = "before the copy"
    desk.set_clipboard_text(before)
    desk.click_child(win, *COPY)
    desk.answer_box(answer_caption, "Return")
    return wait_until(lambda: (text := desk.clipboard_text()) != before and text,
                      "the copied text on the clipboard")


def set_line_edit(desk, win, centre, text):
    desk.click_child(win, *centre)
    desk.press("ctrl+a", "BackSpace")
    if text:
        desk.press(*text)


def wait_churning(desk, win, what):
    before = desk.grab(win, *RESULTS_BOX)
    wait_until(lambda: desk.grab(win, *RESULTS_BOX) != before, what)


def end_normally(desk, program):
    """Esc, then No to the close question: the orderly end, status 0."""
    desk.key(desk.main_window(program), "Escape")
    desk.answer_box(CLOSE_QUESTION, "n")
    status = program.wait_exit()
    assert status == 0, f"{program.name} ended with {status}"


def end_with_the_error(desk, program, label):
    """The "错误" box standing alone (the main window never shown), answered: the status of -1."""
    box = desk.wait_window(ERROR)
    if desk.windows_of(program) != [ERROR]:
        raise HarnessError(f"{label}: windows {desk.windows_of(program)}")
    desk.key(box, "Return")
    status = program.wait_exit()
    assert status == desk.fatal_status, f"{label}: ended with {status:#x}"


def hide_to_tray(desk, win, keys=("Escape",)):
    """Asks to close, says Yes to hiding in the tray, and waits for the window to go and the icon
    to come."""
    desk.key(win, *keys)
    desk.answer_box(CLOSE_QUESTION, "y")
    wait_until(lambda: not desk.is_mapped(win), "the window to leave the screen")
    desk.tray_icon_geometry()  # waits for the icon


def wait_shown_without_icon(desk, win):
    wait_until(lambda: desk.is_mapped(win), "the window to come back")
    wait_until(lambda: not desk.tray_icons(), "the tray icon to go")
