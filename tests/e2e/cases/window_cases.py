"""The main window under a real window manager: dragging its background, presses that stay with
their control, coming back in place."""

from desktop_fixture import open_desktop
from harness import wait_until
from program import CLOSE_QUESTION, COUNT, START_STOP

OFFSET = (60, -45)
# A drag on the background after one that must not move the window: once the window manager has
# moved the window by this, it would long have shown a move of the first drag too.
CONTROL_OFFSET = (-50, 40)
# The window manager starts a move from where the pointer is when it takes the move over, which
# may be a pixel or two past the press.
TOLERANCE = 4

BACKGROUND = (273, 150)  # between the results box and the buttons
COUNT_LABEL = (312, 182)  # 标签1

# Points in the client area, from the window's declaration.
MOVING_POINTS = [
    ("background between the results and the buttons", BACKGROUND),
    ("group box beside the buttons", (283, 100)),
    ("label 标签1", COUNT_LABEL),
]
STILL_POINTS = [
    ("transparent label 透明标签1", (346, 243)),
    ("button 按钮2", (332, 84)),
    # Right of the box and its text "定时": Qt's own check box leaves this part unanswered.
    ("blank part of the check box 选择框1", (340, 214)),
    ("rim of the results box 超级编辑框1", (2, 150)),
    ("edit box 编辑框2", COUNT),
    ("edit box 编辑框1", (304, 242)),
]


def _xdotool(desk, *args):
    desk._run(["xdotool", *args])


def _shift(desk, win, origin):
    x, y, _w, _h = desk.outer_geometry(win)
    return x - origin[0], y - origin[1]


def _near(shift, expected):
    return all(abs(a - b) <= TOLERANCE for a, b in zip(shift, expected))


def drag(desk, win, point, offset, expect_move):
    """Drags from a client point by offset as a person does: presses, lets the window manager take
    the move over (the window follows a first small motion), then moves on and releases. Returns
    the window's outer place before the drag."""
    left, top, _w, _h = desk.client_geometry(win)
    origin = desk.outer_geometry(win)[:2]
    x, y = left + point[0], top + point[1]
    desk.move_pointer(x, y)
    _xdotool(desk, "mousedown", "1")
    step = 1 if offset[0] > 0 else -1
    nudged = 0

    def nudge():
        nonlocal nudged
        nudged += step
        desk.move_pointer(x + nudged, y)
        return _shift(desk, win, origin) != (0, 0)

    if expect_move:
        wait_until(nudge, "the window manager to take the move over")
    else:
        for _ in range(3):
            nudge()
    steps = 6
    for i in range(1, steps + 1):
        desk.move_pointer(x + offset[0] * i // steps, y + offset[1] * i // steps)
    _xdotool(desk, "mouseup", "1")
    return origin


def window_at_rest(desk):
    """The program's window once it rests where it opens, centred on the screen as its system has
    it. A place read earlier may be one the window is still leaving (the first placement, before
    the frame's size is known), and a drag measured from it would count that move as its own."""
    win = desk.main_window(desk.start_program())

    def centred():
        (x, y, width, height), _client, screen = desk.window_frame(win)
        return (x, y) == ((screen[0] - width) // 2, (screen[1] - height) // 2)

    wait_until(centred, "the window to rest centred on the screen")
    return win


def wait_moved_by(desk, win, origin, expected, what):
    wait_until(lambda: _near(_shift(desk, win, origin), expected),
               f"{what}: window moved by about {expected} (now {_shift(desk, win, origin)})")


def settled_geometry(desk, win):
    """The outer geometry once the window manager has stopped moving the window: the same on
    three reads in a row."""
    reads = []

    def same_three_times():
        reads.append(desk.outer_geometry(win))
        return len(reads) >= 3 and reads[-1] == reads[-2] == reads[-3] and reads[-1]

    return wait_until(same_three_times, "the window to come to rest")


def dragging_the_background_moves_the_window(executable):
    for name, point in MOVING_POINTS:
        with open_desktop(executable) as desk:
            win = window_at_rest(desk)
            origin = drag(desk, win, point, OFFSET, expect_move=True)
            wait_moved_by(desk, win, origin, OFFSET, name)


def presses_on_controls_never_move_the_window(executable):
    for name, point in STILL_POINTS:
        with open_desktop(executable) as desk:
            win = window_at_rest(desk)
            origin = drag(desk, win, point, OFFSET, expect_move=False)
            # Once this drag has moved the window, a move of the first would show too.
            drag(desk, win, BACKGROUND, CONTROL_OFFSET, expect_move=True)
            wait_moved_by(desk, win, origin, CONTROL_OFFSET, f"{name}, then the background")


def a_press_anywhere_on_the_check_box_toggles_it(executable):
    with open_desktop(executable) as desk:
        win = desk.main_window(desk.start_program())
        desk.click_child(win, *STILL_POINTS[2][1])
        # Timed mode with no seconds: the run stops at its first tick with the error.
        desk.click_child(win, *START_STOP)
        desk.answer_box("错误", "Return")


def dragging_by_the_count_label_keeps_the_keyboard_focus(executable):
    with open_desktop(executable) as desk:
        win = window_at_rest(desk)
        desk.click_child(win, *COUNT)
        desk.press("ctrl+a", "BackSpace")
        origin = drag(desk, win, COUNT_LABEL, OFFSET, expect_move=True)
        wait_moved_by(desk, win, origin, OFFSET, "label 标签1")
        desk.press("4", "2")
        # Read the count box back through the clipboard.
        desk.set_clipboard_text("before")
        desk.click_child(win, *COUNT)
        desk.press("ctrl+a", "ctrl+c")
        wait_until(lambda: desk.clipboard_text() == "42",
                   f"the typed digits in 编辑框2 (clipboard {desk.clipboard_text()!r})")


def window_comes_back_where_it_was_left(executable):
    with open_desktop(executable) as desk:
        win = desk.main_window(desk.start_program())
        origin = drag(desk, win, BACKGROUND, OFFSET, expect_move=True)
        wait_moved_by(desk, win, origin, OFFSET, "background")
        moved = settled_geometry(desk, win)
        desk.key(win, "Escape")
        desk.answer_box(CLOSE_QUESTION, "y")
        wait_until(lambda: not desk.is_mapped(win), "the window to hide")
        desk.click_tray_icon(repeat=2)
        wait_until(lambda: desk.is_mapped(win), "the window to come back")
        wait_until(lambda: desk.outer_geometry(win) == moved,
                   f"the window back at {moved} (now {desk.outer_geometry(win)})")
