"""The program as a screen reader meets it: over the accessibility bus of a private session."""

import json
import os

from program import BRANDING, CAPTION, RESULTS_BOX, START_STOP, check_tickets, copy_results
from harness import Desktop, HarnessError, wait_until
from session_bus import SessionBus

PROBE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_probe.py")
RESULTS_NAME = "选号结果"


def read_control(bus, program, window, control):
    return json.loads(bus.python([PROBE, "read", program.name, window, control]))


def results_box_reads_as_copied_and_a_run_is_told_once(executable):
    with Desktop(executable) as desk, SessionBus(desk, accessibility=True) as bus:
        program = desk.start_program()
        win = desk.wait_window(CAPTION)
        # Found by the window's name; empty before the first run.
        before = wait_until(lambda: _try_read(bus, program, CAPTION), "the window on the bus")
        assert before["role"] == "text" and before["editable"], before
        assert before["text"] == "", before

        listener = bus.start_python([PROBE, "listen", program.name, RESULTS_NAME], "listener")
        listener.wait_for("ready", "the listener to register")
        desk.click_child(win, *START_STOP)
        desk.wait_caption(win, BRANDING)
        # Ten different pictures of the box: at least ten refreshes went by.
        pictures = set()
        wait_until(lambda: pictures.add(desk.grab(win, *RESULTS_BOX)) or len(pictures) >= 10,
                   "ten refreshes of the box")
        desk.click_child(win, *START_STOP)
        tickets = copy_results(desk, win)
        check_tickets(tickets, 5)

        after = read_control(bus, program, BRANDING, RESULTS_NAME)
        print("read back over the accessibility bus:", json.dumps(after, ensure_ascii=False))
        assert after["text"] == tickets, f"{after['text']!r} is not the copy {tickets!r}"
        assert after["caret"] == len(tickets), after

        # The run is told when it has ended, with its last tickets, and not at every refresh.
        def insertions():
            return [json.loads(line) for line in listener.all() if line.startswith("{")]
        wait_until(insertions, "the run's tickets to be announced")
        told = insertions()
        assert len(told) == 1, f"announced {len(told)} times: {told}"
        assert told[0] == {"offset": 0, "text": tickets}, told


def _try_read(bus, program, window):
    try:
        return read_control(bus, program, window, RESULTS_NAME)
    except HarnessError:
        return None
