"""Message boxes on the real program: a run goes on behind them, and the close question must be
answered with one of its buttons."""

from harness import Desktop, wait_until

CAPTION = "Vintrale"
BRANDING = "Vintrale Harnwick出品-www.harnwick.com"
CLOSE_QUESTION = "提示！"
START_STOP = (332, 38)  # 按钮1
COPY = (332, 84)  # 按钮2
COUNT = (348, 183)  # 编辑框2
RESULTS_BOX = (2, 10, 264, 254)  # 超级编辑框1: x, y, width, height
# The most tickets a refresh draws: a refresh then takes about a timer period or longer, so a
# press is mostly answered inside a tick, where a box used to stop the run. (Whether it is, is up
# to timing; the gui tests drive that case by hand.)
TICKETS = "500000"


def wait_churning(desk, win, what):
    before = desk.grab(win, *RESULTS_BOX)
    wait_until(lambda: desk.grab(win, *RESULTS_BOX) != before, what)


def run_goes_on_behind_the_warning_box(executable):
    with Desktop(executable) as desk:
        desk.start_program()
        win = desk.wait_window(CAPTION)
        desk.click_child(win, *COUNT)
        desk.press("ctrl+a", "BackSpace", *TICKETS)
        desk.click_child(win, *START_STOP)
        desk.wait_caption(win, BRANDING)
        wait_churning(desk, win, "the tickets to churn")

        desk.click_child(win, *COPY)  # refused during a run, with a warning
        box = desk.wait_window("警告")
        wait_churning(desk, win, "the tickets to churn behind the box")
        assert desk.is_mapped(box)
        desk.key(box, "Return")
        desk.wait_gone("警告")
        wait_churning(desk, win, "the tickets to churn after the box")


def box_picture(desk, box):
    _x, _y, width, height = desk.client_geometry(box)
    return desk.grab(box, 0, 0, width, height)


def close_question_ignores_esc_and_its_close_button(executable):
    with Desktop(executable) as desk:
        program = desk.start_program()
        win = desk.wait_window(CAPTION)
        desk.key(win, "Escape")
        box = desk.wait_window(CLOSE_QUESTION)
        for keys in ("Escape", "alt+F4"):
            before = box_picture(desk, box)
            desk.key(box, keys)
            # Tab moves the focus ring to the other button. The box answering a key sent after
            # these shows it has seen them, and is still up.
            desk.key(box, "Tab")
            wait_until(lambda: desk.is_mapped(box) and box_picture(desk, box) != before,
                       f"the box to stay up after {keys} and take Tab")
            assert program.running(), f"the program ended on {keys}"
        desk.key(box, "n")
        status = program.wait_exit()
        assert status == 0, f"exit status {status} after 否"
