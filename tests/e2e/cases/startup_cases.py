"""Start-up and shutdown of the program on a desktop with a window manager."""

from desktop_fixture import open_desktop
from harness import HarnessError
from program import CAPTION, CLOSE_QUESTION, OUTER_SIZE


def window_centred_at_its_outer_size(executable):
    # Odd and even leftovers on both axes: 1024x768 leaves 465 rows, 1280x1024 leaves 721.
    for screen in [(1024, 768), (1280, 1024), (800, 600)]:
        with open_desktop(executable, screen=screen) as desk:
            program = desk.start_program()
            win = desk.main_window(program)
            _cx, _cy, x_width, x_height = desk.placed_client_geometry(win)
            (x, y, width, height), client, seen_screen = desk.window_frame(win)
            assert seen_screen == screen, f"the program sees a screen of {seen_screen}"
            assert (width, height) == OUTER_SIZE, f"{screen}: outer size {width}x{height}"
            # Centred on the whole screen, rounded toward zero, frame included.
            expected = ((screen[0] - width) // 2, (screen[1] - height) // 2)
            assert (x, y) == expected, f"{screen}: placed at {x},{y}, not {expected}"
            # The X window is the client area; it must be what the program's system says it is.
            assert (x_width, x_height) == client, f"X client {x_width}x{x_height}, {client}"


def window_cannot_be_resized(executable):
    with open_desktop(executable) as desk:
        win = desk.main_window(desk.start_program())
        _x, _y, width, height = desk.placed_client_geometry(win)
        hints = desk.size_hints(win)
        assert hints.get("minimum") == hints.get("maximum") == (width, height), hints
        actions = desk.allowed_actions(win)
        for forbidden in ("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                          "_NET_WM_ACTION_MAXIMIZE_VERT"):
            assert forbidden not in actions, f"{forbidden} offered: {actions}"
        assert "_NET_WM_ACTION_CLOSE" in actions and "_NET_WM_ACTION_MOVE" in actions, actions


# _MOTIF_WM_HINTS bits.
FUNCTIONS_FLAG, DECORATIONS_FLAG = 0x1, 0x2
FUNC_ALL, FUNC_MOVE, FUNC_MINIMIZE, FUNC_MAXIMIZE, FUNC_CLOSE = 0x1, 0x4, 0x8, 0x10, 0x20
DECOR_ALL, DECOR_TITLE, DECOR_MENU, DECOR_MINIMIZE, DECOR_MAXIMIZE = 0x1, 0x8, 0x10, 0x20, 0x40


def caption_bar_asks_for_menu_and_close_only(executable):
    with open_desktop(executable) as desk:
        win = desk.main_window(desk.start_program())
        hints = desk.motif_hints(win)
        assert hints is not None, "no _MOTIF_WM_HINTS: the window manager decides the buttons"
        flags, functions, decorations = hints
        assert flags & FUNCTIONS_FLAG and flags & DECORATIONS_FLAG, hints
        # "All" would grant minimise and maximise too.
        offered = f"functions {functions:#x}, decorations {decorations:#x}"
        assert not functions & (FUNC_ALL | FUNC_MINIMIZE | FUNC_MAXIMIZE), offered
        assert functions & FUNC_MOVE and functions & FUNC_CLOSE, offered
        assert not decorations & (DECOR_ALL | DECOR_MINIMIZE | DECOR_MAXIMIZE), offered
        assert decorations & DECOR_TITLE and decorations & DECOR_MENU, offered


def closing_ends_with_status_zero(executable):
    # Esc and the window manager's close both ask the question; No lets the close go ahead.
    for keys in [("alt+F4",), ("Escape",)]:
        with open_desktop(executable) as desk:
            program = desk.start_program()
            win = desk.main_window(program)
            desk.key(win, *keys)
            desk.answer_box(CLOSE_QUESTION, "n")
            status = program.wait_exit()
            assert status == 0, f"exit status {status} after {keys}"
            if desk.find_windows(CAPTION, visible_only=False):
                raise HarnessError(f"window left behind after {keys}")
