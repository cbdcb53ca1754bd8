"""What a blind player hears: Debian's Orca on the test desktop, its speech caught as text
(screen_reader.py), the program driven by keys alone."""

import json
import os
import re

from harness import Desktop, HarnessError
from program import CAPTION, RESULTS_NAME, START, STOP, TICKET
from screen_reader import ScreenReader
from session_bus import SessionBus

ATSPI_PROBE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_probe.py")

# The Tab cycle from the count box on, as Orca names each control and its role.
TAB_CYCLE = [
    ("注数", "text"),
    (START, "push button"),
    ("复制到剪辑板", "push button"),
    ("逛“乐和彩”", "push button"),
    (RESULTS_NAME, "text"),
    ("定时", "check box"),
    ("定时秒数", "text"),
]
COUNT = 5  # tickets a run draws unless the count box says otherwise
# Orca speaks a notification as its role, then its name; it ends the utterance with a full stop.
ANNOUNCED = re.compile(rf"notification 共{COUNT}注\n((?:{TICKET.pattern}\n){{{COUNT - 1}}}"
                       rf"{TICKET.pattern})\.?")


class Player:
    """Keys to the program's window, and what Orca says after each."""

    def __init__(self, desk, bus, orca, program, win):
        self.desk, self.bus, self.orca, self.program, self.win = desk, bus, orca, program, win

    def press(self, key, pattern, what, timeout=None):
        """Presses key and waits until Orca says something matching pattern; what it said."""
        mark = self.orca.mark()
        self.desk.key(self.win, key)
        said = self.orca.wait_said(pattern, mark, f"Orca to say {what} after {key}", timeout)
        print(f"{key}: {said!r}")
        return said

    def results(self):
        read = json.loads(self.bus.python(
            [ATSPI_PROBE, "read", self.program.name, self.desk.window_name(self.win),
             RESULTS_NAME]))
        return read["text"]

    def check_tickets_told(self, utterance):
        """The run's tickets as told are the box's first lines, each whole."""
        told = ANNOUNCED.fullmatch(utterance)
        if told is None:
            raise HarnessError(f"not the run's tickets: {utterance!r}")
        box = self.results().splitlines()
        assert told.group(1).split("\n") == box[:COUNT], (utterance, box)


def hears_controls_captions_tickets_and_whole_lines(executable):
    with Desktop(executable) as desk, SessionBus(desk, accessibility=True) as bus:
        program = desk.start_program()
        win = desk.wait_window(CAPTION)
        desk.activate(win)
        with ScreenReader(desk, bus) as orca:
            player = Player(desk, bus, orca, program, win)
            first = orca.mark()

            # Each control in the Tab cycle by its name and role, round to the start button.
            for name, role in TAB_CYCLE + TAB_CYCLE[:2]:
                player.press("Tab", rf"^{re.escape(name)} {role}", f"{name} {role}")

            # A run started and stopped with the button: its new caption each time, then the
            # tickets the run ended with.
            player.press("space", rf"^{STOP} push button", "the caption 停止算号")
            mark = orca.mark()
            player.press("space", rf"^{START} push button", "the caption 开始算号")
            player.check_tickets_told(orca.wait_said(ANNOUNCED.pattern, mark, "the tickets"))
            print("told:", orca.said_since(mark))

            # A timed run of one second, ended by the program: the caption comes back and the
            # tickets are told with no key pressed.
            # Each Tab waits for Orca: one still behind on the focus would read the check box
            # whole at the space, not its new state alone.
            for name, role in TAB_CYCLE[2:6]:
                player.press("Tab", rf"^{re.escape(name)} {role}", f"{name} {role}")
            player.press("space", r"(^|check box )checked", "定时 checked")
            player.press("Tab", r"^定时秒数 text", "the seconds box")
            desk.key(win, "1")
            player.press("Tab", r"^注数 text", "the count box")
            player.press("Tab", rf"^{START} push button", "the start button")
            mark = orca.mark()
            player.press("space", rf"^{STOP} push button", "the caption 停止算号")
            orca.wait_said(rf"^{START} push button", mark, "the timed run to end")
            player.check_tickets_told(orca.wait_said(ANNOUNCED.pattern, mark, "the tickets"))
            print("told:", orca.said_since(mark))

            # Each run told once.
            told = [u for u in orca.said_since(first) if u.startswith("notification")]
            assert len(told) == 2, told

            # The results box line by line: each line whole, its last digit included.
            for name, role in TAB_CYCLE[2:5]:
                player.press("Tab", rf"^{re.escape(name)} {role}", f"{name} {role}")
            lines = player.results().splitlines()
            desk.key(win, "ctrl+Home")
            for key, line in [("Down", n) for n in range(1, COUNT)] + \
                             [("Up", n) for n in range(COUNT - 2, -1, -1)]:
                player.press(key, rf"^{re.escape(lines[line])}$", f"line {line + 1} whole")
        assert program.running()
