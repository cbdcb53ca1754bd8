"""The program as a screen reader meets it: over the accessibility bus of a private session on
Linux, through the accessibility interface under Wine."""

from desktop_fixture import open_desktop
from harness import wait_until
from program import (RESULTS_BOX, RESULTS_NAME, SECONDS, START, START_STOP, STOP, TIMED_MODE,
                     check_tickets, copy_results, set_line_edit, wait_button)

# What the count box 编辑框2 and the seconds box 编辑框1 are called (the label in front of the
# seconds box says something else).
EDIT_NAMES = ["注数", "定时秒数"]


def results_box_reads_as_copied_and_a_run_is_told_once(executable):
    with open_desktop(executable, controls=True) as desk:
        program = desk.start_program()
        win = desk.main_window(program)
        # Found by its name; empty before the first run.
        before = wait_until(lambda: desk.read_accessible(win, RESULTS_NAME),
                            "the results box as a screen reader finds it")
        assert before["role"] == "text" and before["editable"], before
        assert before["text"] == "", before

        told = desk.listen_to_results_box(program)
        desk.click_child(win, *START_STOP)
        wait_button(desk, win, STOP)
        # Ten different pictures of the box: at least ten refreshes went by.
        pictures = set()
        wait_until(lambda: pictures.add(desk.grab(win, *RESULTS_BOX)) or len(pictures) >= 10,
                   "ten refreshes of the box")
        desk.click_child(win, *START_STOP)
        wait_button(desk, win, START)
        tickets = copy_results(desk, win)
        check_tickets(tickets, 5)

        after = desk.read_accessible(win, RESULTS_NAME)
        print("read back as a screen reader does:", after)
        assert after is not None and after["role"] == "text", after
        # The whole text, as the copy put it on the clipboard (Windows' line ends there).
        assert after["text"] == tickets.replace("\n", desk.line_end), \
            f"{after['text']!r} is not the copy {tickets!r}"
        if after["caret"] is not None:
            assert after["caret"] == len(tickets), after

        # The run is told when it has ended, with its last tickets, and not at every refresh.
        wait_until(told, "the run's end to be told")
        assert len(told()) == 1, f"told {len(told())} times: {told()}"
        assert told()[0] in (None, tickets), told()

        # Every box has its name: the results box and the two edits.
        assert sorted(desk.text_names(win)) == sorted([RESULTS_NAME, *EDIT_NAMES]), \
            desk.text_names(win)
        for name in EDIT_NAMES:
            edit = desk.read_accessible(win, name)
            assert edit is not None and edit["role"] == "text" and edit["editable"], (name, edit)
        assert program.running()


# How many tickets a run's announcement reads out, after the count.
ANNOUNCED_TICKETS = 5


def announcement_of(tickets):
    lines = tickets.splitlines()
    return "\n".join([f"共{len(lines)}注", *lines[:ANNOUNCED_TICKETS]])


def start_button_captions(names):
    """The start button's captions among the names told, a name told twice in a row once."""
    names = [name for name in names if name in (START, STOP)]
    return [name for i, name in enumerate(names) if i == 0 or names[i - 1] != name]


def run_ends_and_captions_are_told_to_a_screen_reader(executable):
    with open_desktop(executable, controls=True) as desk:
        program = desk.start_program()
        win = desk.main_window(program)
        heard = desk.listen_to_screen_reader(program)

        # A run stopped with the button, the focus on it all along: each new caption, then the
        # tickets the run ended with.
        desk.click_child(win, *START_STOP)
        wait_button(desk, win, STOP)
        wait_until(lambda: heard.captions()[-1:] == [STOP], "the caption 停止算号 to be told")
        desk.click_child(win, *START_STOP)
        wait_button(desk, win, START)
        wait_until(lambda: heard.captions()[-1:] == [START], "the caption 开始算号 to be told")
        wait_until(heard.announcements, "the stopped run's tickets to be told")
        stopped = copy_results(desk, win)
        check_tickets(stopped, 5)
        assert heard.announcements() == [announcement_of(stopped)], heard.announcements()

        # A timed run of one second that ends by itself.
        desk.click_child(win, *TIMED_MODE)
        set_line_edit(desk, win, SECONDS, "1")
        desk.click_child(win, *START_STOP)
        wait_until(lambda: len(heard.announcements()) >= 2, "the timed run's tickets to be told")
        wait_button(desk, win, START)
        timed = copy_results(desk, win)
        check_tickets(timed, 5)
        # Each run told once: by the copy's end a second telling would have come.
        assert heard.announcements() == [announcement_of(stopped), announcement_of(timed)], \
            heard.announcements()
        assert start_button_captions(heard.captions())[-4:] == [STOP, START, STOP, START], \
            heard.captions()
        assert program.running()
