"""The Linux program's window and Qt's own command line: Qt reads options of its own from the
command line of every program (-reverse, -qwindowtitle, -session), and this program must take none.
(The window cases both programs share are cases/window_cases.py.)"""

from harness import Desktop, wait_until
from program import BRANDING, CAPTION, CLOSE_QUESTION, START_STOP


def qt_command_line_options_change_nothing(executable):
    with Desktop(executable) as desk:
        plain = desk.start_program()
        win = desk.wait_window(CAPTION)
        # The window manager frames a window just shown a moment later, and a window that is
        # being framed cannot be grabbed.
        left, top, width, height = desk.placed_client_geometry(win)
        desk.move_pointer(left + width + 20, top + height + 20)  # off the window
        reference = desk.settled_grab(win, 0, 0, width, height)
        desk.key(win, "Escape")
        desk.answer_box(CLOSE_QUESTION, "n")
        assert plain.wait_exit() == 0

        desk.start_program(arguments=["-reverse", "-qwindowtitle", "X", "-session", "abc"])
        win = desk.wait_window(CAPTION)
        assert desk.window_name(win) == CAPTION
        desk.placed_client_geometry(win)
        # Mirrored or restyled, the window would never look as it does without the options.
        wait_until(lambda: desk.grab(win, 0, 0, width, height) == reference,
                   "the window to look as it does without the options")
        desk.click_child(win, *START_STOP)  # 按钮1 where the declaration puts it
        desk.wait_caption(win, BRANDING)
