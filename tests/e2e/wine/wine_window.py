"""What the Wine cases share: the main window's controls, its texts, the ways to drive it."""

import re

from harness import HarnessError, wait_until

# The window's declaration, texts and ticket lines are the Linux program's: the same names.
from draw_cases import (BRANDING, CAPTION, CLOSE_QUESTION, COPY, COUNT, RESULTS_BOX,  # noqa: F401
                        SECONDS, START_STOP, TIMED_MODE, TREND, check_tickets)

OUTER_SIZE = (384, 303)
START, STOP = "开始算号", "停止算号"  # 按钮1 when idle and during a run
ERROR = "错误"  # the caption of the box a start that cannot go on shows
FATAL_EXIT_CODE = 0xFFFFFFFF  # -1, as GetExitCodeProcess reads it after a fatal error


def main_window(desk, program):
    """The program's own main window once it is on screen: found by the X class Wine gives every
    window of the program, its executable's name, so other copies never answer."""
    def found():
        for win in desk._xdotool("search", "--onlyvisible", "--classname",
                                 "^" + re.escape(program.name) + "$"):
            if desk.window_name(int(win)) == CAPTION:
                return int(win)
        return None
    return wait_until(found, f"the main window of {program.name}")


def windows_of(desk, program):
    """Captions of the program's mapped top-level windows that have one."""
    found = desk._xdotool("search", "--onlyvisible", "--classname",
                          "^" + re.escape(program.name) + "$")
    return sorted(name for name in (desk.window_name(int(w)) for w in found) if name)


def button_text(desk, win):
    """The caption of 按钮1, as Windows has it (the window found by its caption of the moment), or
    None while X still shows a caption the window has just given up (a run's start changes it)."""
    listing = desk.probe("controls", desk.window_name(win))
    if listing is None:
        return None
    for line in listing.splitlines():
        kind, _id, text = (line.split("\t") + ["", ""])[:3]
        if kind.lower() == "button" and text in (START, STOP):
            return text
    raise HarnessError(f"no start/stop button among the controls: {listing!r}")


def click_box_button(desk, caption, label):
    """Clicks the button of the box with this caption whose text begins with label (是, 否, 确定),
    where Windows has it on the screen, and waits for the box to go."""
    desk.wait_window(caption)

    def place():
        for line in (desk.probe("controls", caption) or "").splitlines():
            kind, _id, text, rect = (line.split("\t") + ["", "", "", ""])[:4]
            if kind.lower() == "button" and text.startswith(label) and rect:
                return [int(v) for v in rect.split()]
        return None
    left, top, right, bottom = wait_until(place, f"the button {label} of {caption!r}")
    desk.click_at((left + right) // 2, (top + bottom) // 2)
    desk.wait_gone(caption)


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
                      "the copied text on the X clipboard")


def set_line_edit(desk, win, centre, text):
    desk.click_child(win, *centre)
    desk.press("ctrl+a", "BackSpace")
    if text:
        desk.press(*text)


def end_normally(desk, program):
    """Esc, then No to the close question: the orderly end, status 0."""
    desk.key(main_window(desk, program), "Escape")
    desk.answer_box(CLOSE_QUESTION, "n")
    status = program.wait_exit()
    assert status == 0, f"{program.name} ended with {status}"


def end_with_the_error(desk, program, label):
    """The "错误" box standing alone (the main window never shown), answered: exit code -1."""
    box = desk.wait_window(ERROR)
    if windows_of(desk, program) != [ERROR]:
        raise HarnessError(f"{label}: windows {windows_of(desk, program)}")
    desk.key(box, "Return")
    code = program.wait_exit()
    assert code == FATAL_EXIT_CODE, f"{label}: ended with {code:#x}"
