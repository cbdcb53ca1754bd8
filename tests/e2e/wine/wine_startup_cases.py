"""Start-up and the ends of the Windows program under Wine."""

from harness import HarnessError, wait_until
from wine_desktop import WineDesktop
from wine_window import CAPTION, CLOSE_QUESTION, OUTER_SIZE, main_window


def window_frame(desk):
    """left, top, width, height of the window's frame and its client size, as Windows has them."""
    answer = desk.probe("window", CAPTION)
    assert answer, "Windows knows no visible window captioned 'Vintrale'"
    left, top, right, bottom, client_width, client_height, screen_w, screen_h = \
        (int(v) for v in answer.split())
    return (left, top, right - left, bottom - top), (client_width, client_height), \
        (screen_w, screen_h)


def window_centred_at_its_outer_size(executable):
    # Odd and even leftovers on both axes: 1024x768 leaves 465 rows, 1280x1024 leaves 721.
    for screen in [(1024, 768), (1280, 1024), (800, 600)]:
        with WineDesktop(executable, screen=screen) as desk:
            program = desk.start_program()
            win = main_window(desk, program)
            # Windows' frame is read once the window manager has framed and placed the window,
            # which Wine follows: not while a move of the window manager's may be on its way.
            _cx, _cy, x_width, x_height = desk.placed_client_geometry(win)
            (x, y, width, height), client, seen_screen = window_frame(desk)
            assert seen_screen == screen, f"Windows sees a screen of {seen_screen}"
            assert (width, height) == OUTER_SIZE, f"{screen}: outer size {width}x{height}"
            expected = ((screen[0] - width) // 2, (screen[1] - height) // 2)
            assert (x, y) == expected, f"{screen}: placed at {x},{y}, not {expected}"
            # Under Wine the X window is the client area; it must be what Windows says it is.
            assert (x_width, x_height) == client, f"X client {x_width}x{x_height}, {client}"


def closing_ends_with_status_zero(executable):
    # Esc and the window manager's close both ask the question; No lets the close go ahead.
    for keys in [("Escape",), ("alt+F4",)]:
        with WineDesktop(executable) as desk:
            program = desk.start_program()
            win = main_window(desk, program)
            desk.key(win, *keys)
            desk.answer_box(CLOSE_QUESTION, "n")
            status = program.wait_exit()
            assert status == 0, f"exit status {status} after {keys}"
            assert not desk.find_windows(CAPTION, visible_only=False), \
                f"window left behind after {keys}"


def focused_text(desk):
    """The text of the window that holds the keyboard focus, as Windows has it."""
    active = desk.probe("active", "-") or ""
    return (active.rstrip("\n").split("\t") + ["", "", ""])[2]


def close_question_ignores_esc_and_its_close_button(executable):
    # Only 是 or 否 may end the question: Wine would end it as cancelled on Esc or its close
    # button, and the program would take that for No and end.
    with WineDesktop(executable) as desk:
        program = desk.start_program()
        win = main_window(desk, program)
        desk.key(win, "Escape")
        box = desk.wait_window(CLOSE_QUESTION)
        for keys in ("Escape", "alt+F4"):
            before = focused_text(desk)
            # Tab moves the focus to the other button: the box answering a key sent after these
            # shows it has seen them, and is still up.
            desk.key(box, keys)
            try:
                desk.key(box, "Tab")
            except HarnessError as error:
                raise HarnessError(f"the question is gone after {keys} "
                                   f"(program running: {program.running()}): {error}")
            wait_until(lambda: focused_text(desk) not in ("", before),
                       f"the focus to move on Tab after {keys} (on {focused_text(desk)!r})")
            assert desk.is_mapped(box) and program.running(), f"the question ended on {keys}"
        desk.key(box, "n")
        status = program.wait_exit()
        assert status == 0, f"exit status {status} after 否"
