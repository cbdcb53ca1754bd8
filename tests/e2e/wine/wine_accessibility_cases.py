"""The Windows program as a screen reader meets it under Wine: its controls through the
accessibility interface (probe.cpp's accessible command, AccessibleObjectFromWindow)."""

import re

from harness import HarnessError
from wine_desktop import WineDesktop
from wine_window import (BRANDING, START, START_STOP, STOP, check_tickets, copy_results,
                         main_window, wait_button)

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


def reader_finds_the_tickets_as_copied_and_every_box_by_name(executable):
    with WineDesktop(executable) as desk:
        program = desk.start_program()
        win = main_window(desk, program)
        desk.click_child(win, *START_STOP)
        wait_button(desk, win, STOP)
        desk.click_child(win, *START_STOP)
        wait_button(desk, win, START)
        tickets = copy_results(desk, win)
        check_tickets(tickets, 5)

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
