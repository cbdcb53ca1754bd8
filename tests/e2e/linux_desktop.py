"""The Linux program on its private X desktop, as the shared cases see it (desktop_fixture.py).

X tells most of what the cases ask; a button's text only a screen reader's view can: with
controls=True the desktop runs a session bus with the accessibility bus on it (session_bus.py)
for the programs it starts, and reads their buttons through atspi_probe.py.
"""

import json
import os

from desktop_fixture import DesktopFixture, ScreenReaderHeard
from harness import Desktop, HarnessError, wait_until
from program import CAPTION, RESULTS_NAME
from session_bus import SessionBus

ATSPI_PROBE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_probe.py")
# A system library every Qt program has loaded already: opening a copy of it runs no new code.
LIBRARY_WITHOUT_ENGINE_ENTRY = "/lib/x86_64-linux-gnu/libm.so.6"


class LinuxDesktop(DesktopFixture, Desktop):
    system = "linux"
    engine_name = ".SkinH_EL.so"
    fatal_status = 255  # the low 8 bits of -1
    line_end = "\n"

    def __init__(self, executable, screen=(1024, 768), tray=True, controls=False):
        super().__init__(executable, screen=screen, tray=tray)
        self._bus = SessionBus(self, accessibility=True) if controls else None

    def __enter__(self):
        super().__enter__()
        if self._bus is not None:
            try:
                self._bus.__enter__()
            except BaseException:
                self._stop_all()
                raise
        return self

    def __exit__(self, kind, value, trace):
        if self._bus is not None:
            if kind is not None:
                self._report_failure()
            for program in self.programs:
                program.stop()  # before its bus goes
            self._bus.__exit__(kind, value, trace)
            self._stop_all()
            return False
        return super().__exit__(kind, value, trace)

    def _own_windows(self, program):
        return [int(w) for w in self._xdotool("search", "--onlyvisible", "--pid", str(program.pid))]

    def main_window(self, program):
        def found():
            for win in self._own_windows(program):
                if self.window_name(win) == CAPTION:
                    return win
            return None
        return wait_until(found, f"the main window of {program.name}")

    def windows_of(self, program):
        return sorted(name for name in (self.window_name(w) for w in self._own_windows(program))
                      if name)

    def button_texts(self, win):
        program = self._program_of(win)
        return json.loads(self._reader().python([ATSPI_PROBE, "buttons", program.name]))

    def _reader(self):
        if self._bus is None:
            raise HarnessError("a screen reader reads over the accessibility bus: open the "
                               "desktop with controls=True")
        return self._bus

    def read_accessible(self, win, name):
        try:
            return json.loads(self._reader().python(
                [ATSPI_PROBE, "read", self._program_of(win).name, self.window_name(win), name]))
        except HarnessError:
            return None

    def text_names(self, win):
        return json.loads(self._reader().python(
            [ATSPI_PROBE, "texts", self._program_of(win).name, self.window_name(win)]))

    def listen_to_results_box(self, program):
        listener = self._reader().start_python(
            [ATSPI_PROBE, "listen", program.name, RESULTS_NAME], "listener")
        listener.wait_for("ready", "the listener to register")
        # Each insertion the box announces, with its offset: a run is told as one, at offset 0.
        return lambda: [told["text"] if told["offset"] == 0 else told
                        for told in (json.loads(line) for line in listener.all()
                                     if line.startswith("{"))]

    def listen_to_screen_reader(self, program):
        listener = self._reader().start_python([ATSPI_PROBE, "tell", program.name], "teller")
        listener.wait_for("ready", "the listener to register")
        told = lambda kind: [heard[kind] for heard in  # noqa: E731
                             (json.loads(line) for line in listener.all() if line.startswith("{"))
                             if kind in heard]
        # A caption is told as the button taking the focus anew.
        return ScreenReaderHeard(announcements=lambda: told("announcement"),
                                 captions=lambda: told("focus"))

    def _program_of(self, win):
        for program in self.programs:
            if win in self._own_windows(program):
                return program
        raise HarnessError(f"window {win} belongs to none of the programs started here")

    def focus_mark(self, box):
        # Qt tells no focus over X: the focus ring, drawn round the focused button, shows it.
        _x, _y, width, height = self.client_geometry(box)
        return self.grab(box, 0, 0, width, height)

    def window_frame(self, win):
        outer = self.outer_geometry(win)
        return outer, tuple(self.client_geometry(win)[2:]), self.screen

    def carried_engine(self):
        with open(os.path.join(os.path.dirname(self.executable), self.engine_name), "rb") as f:
            return f.read()

    def engine_is_hidden(self, path):
        return os.path.basename(path).startswith(".")

    def library_without_the_engine_entry(self):
        with open(LIBRARY_WITHOUT_ENGINE_ENTRY, "rb") as library:
            return library.read()

    def engines_found_by_search(self):
        return []  # the Linux program never loads its engine by bare name

    def planted_library(self):
        return os.environ["VINTRALE_E2E_PLANTED_ENGINE"]

    def start_with_marker(self, folder, marker, **options):
        return self.start_program(folder=folder, extra_env={"VINTRALE_PLANTED_MARKER": marker},
                                  **options)
