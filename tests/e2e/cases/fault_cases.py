"""What the program does when its surroundings misbehave in ways both desktops share: a clipboard
taken away, two starts racing, hostile text pasted into the edit boxes. (The Linux program's own
surroundings, its tray host, signals, display and files, are linux_fault_cases.py.)"""

from desktop_fixture import open_desktop
from harness import wait_until
from program import (CAPTION, CLOSE_QUESTION, COPY, COUNT, REFUSAL, RESULTS_BOX, SECONDS,
                     START_STOP, TIMED_MODE, check_tickets, copy_results, end_normally)

TICKET_CEILING = 500000


def close_and_end(desk, program, win):
    """Esc, No to the tray question: the orderly end, status 0, whatever the caption reads."""
    desk.key(win, "Escape")
    desk.answer_box(CLOSE_QUESTION, "n")
    status = program.wait_exit()
    assert status == 0, f"ended with {status}"


def draw_once(desk, win):
    """Starts a run, waits until the box shows something else than before it, and stops."""
    before = desk.grab(win, *RESULTS_BOX)
    desk.click_child(win, *START_STOP)
    wait_until(lambda: desk.grab(win, *RESULTS_BOX) != before, "a draw")
    desk.click_child(win, *START_STOP)


def clipboard_taken_right_after_the_copy(executable):
    with open_desktop(executable) as desk:
        program = desk.start_program()
        win = desk.main_window(program)
        draw_once(desk, win)
        tickets = copy_results(desk, win)
        check_tickets(tickets, 5)
        desk.set_clipboard_text("taken by another program")
        # Losing the clipboard is no fault of ours: the next copy simply takes it back.
        assert copy_results(desk, win) == tickets
        close_and_end(desk, program, win)


def two_starts_in_the_same_instant(executable):
    with open_desktop(executable) as desk:
        # A Return meant for a box may meet a main window that has just come up and open the
        # trend page: keep that from reaching a browser.
        desk.fake_command("xdg-open")
        first = desk.start_program()
        second = desk.start_program(name=first.name)
        programs = [first, second]

        def settled():
            # Every refusal is answered as it comes; both may refuse, as each saw the other. The
            # one that runs on shows its window and nothing else; a refused one ends.
            for box in desk.find_windows(REFUSAL):
                desk._run(["xdotool", "windowactivate", "--sync", str(box), "key", "Return"],
                          check=False)
            if desk.find_windows(REFUSAL):
                return False
            running = [p for p in programs if p.running()]
            return len(running) <= 1 and all(desk.windows_of(p) == [CAPTION] for p in running)

        wait_until(settled, "one start at most to run on, and every refused one to end")
        for program in programs:
            if not program.running():
                status = program.wait_exit()
                assert status == 0, f"a refused start ended with {status}"
        for program in programs:
            if program.running():
                end_normally(desk, program)


def paste(desk, win, centre, text):
    desk.set_clipboard_text(text)
    desk.click_child(win, *centre)
    desk.press("ctrl+a", "ctrl+v")


# Text pasted into the count box, and the tickets a draw then shows. In this order every draw
# changes what the box shows.
PASTED_COUNTS = [
    ("4" + "x" * 99999, 4),
    ("１２", 12),
    ("+-5", 0),
    ("99999999999", TICKET_CEILING),
    ("-2147483649", 0),
]


# Text pasted into the seconds box, and the seconds a timed run then lasts (None: on and on).
PASTED_SECONDS = [
    ("1" + "x" * 99999, 1),
    ("２", 2),
    ("+-5", 0),
    ("99999999999", None),
    ("-2147483649", 0),
]


def pasted_texts_in_the_count_box(executable):
    with open_desktop(executable) as desk:
        program = desk.start_program()
        win = desk.main_window(program)
        for text, tickets in PASTED_COUNTS:
            paste(desk, win, COUNT, text)
            draw_once(desk, win)
            if tickets == 0:
                desk.click_child(win, *COPY)
                desk.answer_box("提示", "Return")
            elif tickets == TICKET_CEILING:
                # Eleven megabytes through the clipboard would test the X server; the count
                # itself is the GUI tests' business. The copy of them all must still succeed.
                desk.click_child(win, *COPY)
                desk.answer_box("恭喜！", "Return", timeout=120)
            else:
                check_tickets(copy_results(desk, win), tickets)
        assert program.running()
        close_and_end(desk, program, win)


def pasted_texts_in_the_seconds_box(executable):
    with open_desktop(executable) as desk:
        program = desk.start_program()
        win = desk.main_window(program)
        paste(desk, win, COUNT, "1")
        desk.click_child(win, *TIMED_MODE)
        for text, seconds in PASTED_SECONDS:
            paste(desk, win, SECONDS, text)
            desk.click_child(win, *START_STOP)
            if seconds is None:
                wait_until(lambda: desk.window_name(win).startswith("Vintrale-[") and
                           desk.window_name(win) != "Vintrale-[00：00：00]",
                           f"{text[:12]!r}: the run to go past its first second")
                desk.click_child(win, *START_STOP)
            else:
                # The tick that shows the last second also ends the run, before any click of
                # ours is answered. Each case ends on another caption than the one before.
                end = f"Vintrale-[00：00：{seconds:02d}]"
                wait_until(lambda: desk.window_name(win) == end,
                           f"{text[:12]!r}: the run to end by itself at {end}"
                           f" (now {desk.window_name(win)!r})")
            check_tickets(copy_results(desk, win), 1)
        assert program.running()
        close_and_end(desk, program, win)
