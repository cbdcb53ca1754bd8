"""The program as a screen reader meets it: over the accessibility bus of a private session."""

import json
import os
import threading

from draw_cases import BRANDING, CAPTION, RESULTS_BOX, START_STOP, check_tickets, copy_results
from harness import Desktop, HarnessError, wait_until
from session_bus import SessionBus

PROBE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_probe.py")
RESULTS_NAME = "选号结果"


class Listener:
    """The probe's listen mode: the results box's text insertions, as they are announced."""

    def __init__(self, process):
        self.process = process
        self.lines = []
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.append(line.rstrip("\n"))

    def wait_ready(self):
        def ready():
            if self.process.poll() is not None and "ready" not in self.lines:
                raise HarnessError(f"the listener ended with {self.process.returncode}")
            return "ready" in self.lines
        wait_until(ready, "the listener to register")

    def insertions(self):
        return [json.loads(line) for line in list(self.lines) if line.startswith("{")]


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

        listener = Listener(bus.start_python([PROBE, "listen", program.name, RESULTS_NAME],
                                             "listener"))
        listener.wait_ready()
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
        wait_until(listener.insertions, "the run's tickets to be announced")
        told = listener.insertions()
        assert len(told) == 1, f"announced {len(told)} times: {told}"
        assert told[0] == {"offset": 0, "text": tickets}, told


def _try_read(bus, program, window):
    try:
        return read_control(bus, program, window, RESULTS_NAME)
    except HarnessError:
        return None
