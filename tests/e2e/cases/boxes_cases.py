"""Message boxes: a run goes on behind them, keys reach them while a large run churns, and the
close question must be answered with one of its buttons."""

from desktop_fixture import open_desktop
from harness import HarnessError, wait_until
from program import (BRANDING, CLOSE_QUESTION, COPY, COUNT, START, START_STOP,
                     set_line_edit, wait_button, wait_churning)

# The most tickets a refresh draws: a refresh then takes about a timer period or longer, so a
# press is mostly answered inside a tick, where a box used to stop the run. (Whether it is, is up
# to timing; the gui tests drive that case by hand.)
TICKETS = "500000"


def run_goes_on_behind_the_warning_box(executable):
    with open_desktop(executable) as desk:
        program = desk.start_program()
        win = desk.main_window(program)
        set_line_edit(desk, win, COUNT, TICKETS)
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


def keys_answer_a_box_while_a_large_run_churns(executable):
    # Every tick lets the waiting events run. A key meant for a box must still reach it as the
    # box's own loop would pass it on (Return to the default button), not as a plain message to
    # the focused button, which ignores it. A large run makes the ticks take most of the time, so
    # the key nearly always arrives during one.
    with open_desktop(executable, controls=True) as desk:
        program = desk.start_program()
        win = desk.main_window(program)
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


def close_question_ignores_esc_and_its_close_button(executable):
    # Only 是 or 否 may end the question: a box ended as cancelled on Esc or its close button
    # would be taken for No, and the program would end.
    with open_desktop(executable) as desk:
        program = desk.start_program()
        win = desk.main_window(program)
        desk.key(win, "Escape")
        box = desk.wait_window(CLOSE_QUESTION)
        for keys in ("Escape", "alt+F4"):
            before = desk.focus_mark(box)
            # Tab moves the focus to the other button: the box answering a key sent after these
            # shows it has seen them, and is still up.
            desk.key(box, keys)
            try:
                desk.key(box, "Tab")
            except HarnessError as error:
                raise HarnessError(f"the question is gone after {keys} "
                                   f"(program running: {program.running()}): {error}")
            wait_until(lambda: desk.is_mapped(box) and desk.focus_mark(box) not in ("", before),
                       f"the box to stay up after {keys} and move its focus on Tab")
            assert program.running(), f"the program ended on {keys}"
        desk.key(box, "n")
        status = program.wait_exit()
        assert status == 0, f"exit status {status} after 否"
