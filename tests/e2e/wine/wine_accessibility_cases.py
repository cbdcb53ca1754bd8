"""The Windows program as a screen reader meets it under Wine: its controls through the
accessibility interface (probe.cpp's accessible command, AccessibleObjectFromWindow)."""

import re
import subprocess
import threading

from harness import HarnessError, wait_until
from waiting import die_with_parent
from wine_desktop import WineDesktop
from program import (BRANDING, CAPTION, RESULTS_BOX, START, START_STOP, STOP, check_tickets,
                     copy_results, wait_button)

ROLE_SYSTEM_TEXT = 0x2A
RESULTS_BOX_CLASS = "VintraleResultsBox"
RESULTS_NAME = "选号结果"
# What the count box 编辑框2 and the seconds box 编辑框1 are called, as the Linux program calls
# them (the label in front of the seconds box says something else).
EDIT_NAMES = ["注数", "定时秒数"]

_ESCAPES = {"\\": "\\", "t": "\t", "r": "\r", "n": "\n"}


def _unescaped(text):
    return re.sub(r"\\(.)", lambda m: _ESCAPES[m.group(1)], text)


def read_controls(desk, caption):
    """What a screen reader finds of each child window: class, role, state, name and value."""
    listing = desk.probe("accessible", caption)
    if listing is None:
        raise HarnessError(f"no window {caption!r} to read")
    controls = []
    for line in listing.splitlines():
        fields = line.split("\t")
        if len(fields) != 6:
            raise HarnessError(f"a control no reader can read: {line!r}")
        kind, _id, role, state, name, value = fields
        controls.append({"class": kind, "role": int(role, 16), "state": int(state, 16),
                         "name": _unescaped(name), "value": _unescaped(value)})
    return controls


class ValueChangeListener:
    """The probe's listen command: the value changes the program tells screen readers of, as
    they come."""

    def __init__(self, desk, caption):
        self.lines = []
        self._process = subprocess.Popen(
            [desk.wine_run, desk.prefix, desk.probe_exe, "listen", caption], env=desk.env,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            preexec_fn=die_with_parent)
        desk._helpers.append(("value-change listener", self._process))
        threading.Thread(target=self._read, daemon=True).start()
        wait_until(lambda: "ready" in self.lines or self._process.poll() is not None,
                   "the listener to hook the program's events")
        if "ready" not in self.lines:
            raise HarnessError(f"the listener ended ({self._process.poll()}) before it was ready")

    def _read(self):
        for line in self._process.stdout:
            self.lines.append(line.decode("utf-8").strip())

    def told(self, window_class):
        return self.lines.count(f"valuechange {window_class}")


def reader_told_once_reads_the_copied_tickets_and_every_box_name(executable):
    with WineDesktop(executable) as desk:
        program = desk.start_program()
        win = desk.main_window(program)
        listener = ValueChangeListener(desk, CAPTION)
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
        # The run is told once it has ended, not at every refresh.
        wait_until(lambda: listener.told(RESULTS_BOX_CLASS), "the run's end to be told")
        assert listener.told(RESULTS_BOX_CLASS) == 1, listener.lines

        controls = read_controls(desk, BRANDING)
        boxes = [c for c in controls if c["class"] == RESULTS_BOX_CLASS]
        assert len(boxes) == 1, controls
        box = boxes[0]
        print("read back through the accessibility interface:", box)
        assert box["role"] == ROLE_SYSTEM_TEXT, box
        assert box["name"] == RESULTS_NAME, box
        # The value is the whole text, as the copy put it on the Windows clipboard (Wine hands
        # it on to X with plain line ends).
        assert box["value"] == tickets.replace("\n", "\r\n"), box
        edits = sorted(c["name"] for c in controls if c["class"].lower() == "edit")
        assert edits == sorted(EDIT_NAMES), controls
        assert program.running()
