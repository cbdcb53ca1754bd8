"""What a screen reader meets of the Windows program under Wine: its controls through the
accessibility interface (probe.cpp's accessible command, AccessibleObjectFromWindow), and the
value changes, name changes and live-region changes it tells (probe.cpp's listen command). Used
by WineDesktop and the Windows program's own cases."""

import re
import subprocess
import threading

from waiting import HarnessError, die_with_parent, wait_until

ROLE_SYSTEM_TEXT = 0x2A
STATE_SYSTEM_READONLY = 0x40
RESULTS_BOX_CLASS = "VintraleResultsBox"
BUTTON_CLASS = "Button"  # the window class of the push buttons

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
    """The probe's listen command: the changes the program tells screen readers of, as they
    come."""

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
            self.lines.append(line.decode("utf-8").rstrip("\r\n"))

    def told(self, window_class):
        return self.lines.count(f"valuechange {window_class}")

    def _named(self, kind, window_class):
        start = f"{kind} {window_class}\t"
        return [_unescaped(line[len(start):]) for line in list(self.lines)
                if line.startswith(start)]

    def name_changes(self, window_class):
        """The names read at each name change of a control of that class, in order."""
        return self._named("namechange", window_class)

    def live_regions(self):
        """What each live-region change read, in order: the text a reader says."""
        return self._named("liveregion", "Static")
