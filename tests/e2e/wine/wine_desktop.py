"""The Windows program on the same private virtual desktop as the Linux one, under Wine.

    with WineDesktop(exe) as desk:          # everything Desktop (../harness.py) and the shared
                                            # cases' fixture (../desktop_fixture.py) offer, and:
                                            # (dpi=144: the prefix's screens at 150 %)
        prog = desk.start_program()         # a copy named vintrale-e2e-<pid>-<n>.exe, started by
                                            # the probe inside Wine; prog.wait_exit() is the
                                            # exit code Windows gives (4294967295 for -1)
        desk.probe("window", "Vintrale")    # ask Windows itself (probe.cpp) inside the prefix
        desk.send("Vintrale", WM_CLOSE)     # a message to the window; its result once answered
        desk.windows_path(prog.path)        # Z:\\... as the program sees a Linux path
        desk.key(win, "Return")             # once Windows too has made win the foreground window
        desk.wine(program, *arguments)      # another Windows program in the same prefix

Wine runs one explorer per prefix, and that explorer holds the notification area and the
clipboard for every program of the prefix, on the display it was started on. Tests side by side
each have a display of their own, so each gets a prefix of its own: a clone of the template that
the ctest fixture makes once per run (wine_prefix.py), hard-linked so cloning costs nothing.
Teardown stops the prefix's wineserver, which takes its explorer and any stray process along.

The notification area has a fixed width here: Wine learns the panel's size when an icon is docked
into it and misses the panel's growing for that icon, so it would take a click on the icon for a
click beside the panel and drop it.

The environment names the pieces (CMakeLists.txt sets them): VINTRALE_WINE_TEMPLATE (the made
prefix), VINTRALE_WINE_RUN (scripts/wine-run) and VINTRALE_WINE_PROBE (the probe's exe).
"""

import os
import re
import select
import shutil
import subprocess
import time

from desktop_fixture import DesktopFixture, ScreenReaderHeard
from harness import Desktop, HarnessError, Program, SkipCase
from program import CAPTION
from waiting import DEFAULT_TIMEOUT, die_with_parent, wait_until
import wine_accessible
import wine_prefix


def _setting(name):
    value = os.environ.get(name)
    if not value:
        raise SkipCase(f"{name} is not set: run the case through ctest --preset windows")
    return value


# Marks each started copy in its environment, which Windows hands on to the program.
_COPY_TAG = "VINTRALE_E2E_COPY"

# File attributes (desk.attributes).
READ_ONLY, HIDDEN, SYSTEM = 0x1, 0x2, 0x4

# Messages the cases send to the window (desk.send).
WM_CLOSE, WM_QUERYENDSESSION, WM_ENDSESSION = 0x0010, 0x0011, 0x0016

class LaunchedProgram(Program):
    """A program the probe started: the probe waits for it and prints the whole exit code, which
    Wine would cut to its low 8 bits for Linux (-1 and 255 would both read 255)."""

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        status = super().wait_exit(timeout)
        found = re.search(r"^exit code (\d+)$", self.output(), re.MULTILINE)
        if status != 0 or found is None:
            raise HarnessError(f"the launcher of {self.name} failed ({status}): {self.output()}")
        return int(found.group(1))


class WineDesktop(DesktopFixture, Desktop):
    program_type = LaunchedProgram
    system = "windows"
    engine_name = "SkinH_EL.dll"
    fatal_status = 0xFFFFFFFF  # -1, as GetExitCodeProcess reads it
    line_end = "\r\n"
    tray_width = 96  # a panel never resized as icons come and go

    def __init__(self, executable, screen=(1024, 768), tray=True, dpi=None, controls=True):
        # controls: the probe reads any window's controls; nothing to switch on.
        super().__init__(executable, screen=screen, tray=tray)
        self.dpi = dpi
        self.template = _setting("VINTRALE_WINE_TEMPLATE")
        self.wine_run = _setting("VINTRALE_WINE_RUN")
        self.probe_exe = _setting("VINTRALE_WINE_PROBE")
        self.prefix = os.path.join(self.folder, "prefix")
        self.env.update({
            "WINEPREFIX": self.prefix,
            "WINEDEBUG": "-all",
            # Start-menu entries must not turn into desktop files in the user's home.
            "WINEDLLOVERRIDES": "winemenubuilder.exe=d",
        })

    def __enter__(self):
        try:
            wine_prefix.clone(self.template, self.prefix)
            if self.dpi is not None:
                wine_prefix.set_dpi(self.prefix, self.dpi)
        except BaseException:
            shutil.rmtree(self.folder, ignore_errors=True)
            raise
        super().__enter__()
        try:
            self._hold_desktop()
        except BaseException:
            self._stop_all()
            raise
        return self

    def _hold_desktop(self):
        """Starts the prefix's desktop on this display and keeps it up until teardown, once
        Windows has this display's screen. The prefix comes with Wine's default screen, and the
        desktop rewrites it for the display it starts on: a program started meanwhile could read
        the old screen, or none, and Wine then leaves its window unmapped for good.

        Wine's start in a fresh clone of the prefix has, rarely and on a busy machine, ended
        with status 1 before the probe ran. That start is tried once more, after what Wine said
        is printed; a desktop that starts and never gets the screen is a failure at once."""
        width, height = self.screen
        for attempt in (1, 2):
            said = os.path.join(self.folder, f"wine-desktop-{attempt}.txt")
            with open(said, "wb") as errors:
                holder = subprocess.Popen(
                    [self.wine_run, self.prefix, self.probe_exe, "desktop", f"{width}x{height}"],
                    env=self.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                    stderr=errors, preexec_fn=die_with_parent)
            self._helpers.append(("wine desktop", holder))
            if self._screen_ready(holder):
                return
            with open(said, encoding="utf-8", errors="replace") as errors:
                message = errors.read().strip() or "nothing"
            status = holder.poll()
            if attempt == 1 and status is not None:
                print(f"---- Wine's desktop ended with status {status} before Windows had the"
                      f" screen; Wine said: {message}; starting it once more")
                subprocess.run(["wineserver", "-k"], env=self.env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               timeout=DEFAULT_TIMEOUT, check=False)
                continue
            raise HarnessError(f"Windows never had the screen at {width}x{height}"
                               f" (holder status {status}; Wine said: {message})")

    @staticmethod
    def _screen_ready(holder):
        """True once the holder says "ready"; False when it ends first or the wait runs out."""
        deadline = time.monotonic() + DEFAULT_TIMEOUT
        while True:
            ready, _, _ = select.select([holder.stdout], [], [], max(0, deadline - time.monotonic()))
            line = holder.stdout.readline() if ready else b""
            if line.strip() == b"ready":
                return True
            if holder.poll() is not None or time.monotonic() >= deadline:
                return False

    def _report_failure(self):
        super()._report_failure()
        try:
            print("---- Windows' foreground window and its focus:", self.probe("active", "-"))
            print("---- Windows' top-level windows:")
            print(self.probe("toplevels", "*"))
        except Exception as error:  # the report must never hide the original failure
            print("no answer from Windows:", error)

    def _stop_all(self):
        for program in self.programs:
            program.stop()
        for label, process in self._helpers:
            if label == "wine desktop":
                process.stdin.close()
                process.stdout.close()
        if os.path.isdir(self.prefix):
            # Ends explorer and whatever else still runs in the prefix, then the server itself.
            subprocess.run(["wineserver", "-k"], env=self.env, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           timeout=DEFAULT_TIMEOUT, check=False)
            wine_prefix.remove_server_folder(self.prefix)
        super()._stop_all()

    def start_program(self, name=None, folder=None, extra_env=None, wrap=None, **unused):
        if unused:
            raise HarnessError(f"not offered under Wine: {sorted(unused)}")
        if name is None:
            self._copies += 1
            name = f"vintrale-e2e-{os.getpid()}-{self._copies}.exe"
        launcher = [self.wine_run, self.prefix, self.probe_exe, "launch"]
        tag = str(len(self.programs))
        program = super().start_program(
            name=name, folder=folder, extra_env={**(extra_env or {}), _COPY_TAG: tag},
            wrap=lambda argv: (wrap or (lambda a: a))(
                [*launcher, *(self.windows_path(a) for a in argv)]))
        program.tag = tag
        return program

    def key(self, win, *keys):
        """Presses keys once Windows, too, has made win the foreground window: X hands Wine the
        focus first, and a key that comes before Wine has passed it on to the window is lost."""
        self.activate(win)

        def foreground():
            active = self.probe("active", "-")
            return active is not None and active.split("\t")[0] == self.window_name(win)
        wait_until(foreground, f"Windows to make {self.window_name(win)!r} the foreground window")
        self._run(["xdotool", "key", "--clearmodifiers", *keys])

    def dismiss_popup_menu(self, menu):
        """Escape on the open menu. Windows hands the keyboard to a menu the program tracks; X
        leaves it where the window manager put it, on a window of its own while the program's
        window hides in the tray, so the menu gets the X keyboard focus first."""
        self._run(["xdotool", "windowfocus", str(menu)], check=False)
        super().dismiss_popup_menu(menu)

    # --- the shared cases' fixture ---------------------------------------------------------

    def _class_windows(self, program):
        """The mapped windows of the X class Wine gives every window of a program: its
        executable's name. Copies of the same name share it; the tag start_program put in each
        one's environment tells its own (Wine detaches the process from its launcher)."""
        found = [int(w) for w in self._xdotool("search", "--onlyvisible", "--classname",
                                                "^" + re.escape(program.name) + "$")]
        tag = f"\0{_COPY_TAG}={program.tag}\0".encode()
        return [w for w in found if tag in _environment(self._window_pid(w))]

    def _window_pid(self, win):
        text = self._run(["xprop", "-id", str(win), "_NET_WM_PID"], check=False)
        found = re.search(r"= (\d+)", text)
        return int(found.group(1)) if found else None

    def main_window(self, program):
        def found():
            for win in self._class_windows(program):
                if self.window_name(win) == CAPTION:
                    return win
            return None
        return wait_until(found, f"the main window of {program.name}")

    def windows_of(self, program):
        return sorted(name for name in (self.window_name(w) for w in self._class_windows(program))
                      if name)

    def controls(self, caption):
        """(class, id, text, (left, top, right, bottom) on the screen or None) of each child of
        the visible window of that caption, as Windows has them; None without such a window."""
        listing = self.probe("controls", caption)
        if listing is None:
            return None
        children = []
        for line in listing.splitlines():
            kind, ident, text, rect = (line.split("\t") + ["", "", "", ""])[:4]
            children.append((kind, ident, text,
                             tuple(int(v) for v in rect.split()) if rect else None))
        return children

    def button_texts(self, win):
        children = self.controls(self.window_name(win))
        if children is None:
            return None
        return [text for kind, _id, text, _rect in children if kind.lower() == "button"]

    def focus_mark(self, box):
        """The text of the control that holds the keyboard focus, as Windows has it."""
        active = self.probe("active", "-") or ""
        return (active.rstrip("\r\n").split("\t") + ["", "", ""])[2]

    def text_names(self, win):
        return [c["name"] for c in wine_accessible.read_controls(self, self.window_name(win))
                if c["role"] == wine_accessible.ROLE_SYSTEM_TEXT]

    def read_accessible(self, win, name):
        try:
            controls = wine_accessible.read_controls(self, self.window_name(win))
        except HarnessError:
            return None
        # A text control before anything else of its name (a label may carry its edit's name).
        named = [c for c in controls if c["name"] == name]
        found = [c for c in named if c["role"] == wine_accessible.ROLE_SYSTEM_TEXT] or named
        if len(found) != 1:
            return None
        control = found[0]
        role = control["role"]
        return {"role": "text" if role == wine_accessible.ROLE_SYSTEM_TEXT else hex(role),
                "text": control["value"],
                "editable": not control["state"] & wine_accessible.STATE_SYSTEM_READONLY,
                "caret": None}

    def listen_to_results_box(self, program):
        listener = wine_accessible.ValueChangeListener(self, self.window_name(
            self.main_window(program)))
        return lambda: [None] * listener.told(wine_accessible.RESULTS_BOX_CLASS)

    def listen_to_screen_reader(self, program):
        listener = wine_accessible.ValueChangeListener(self, self.window_name(
            self.main_window(program)))
        # The tickets come as a live region's name, with the line ends Windows' text keeps; a
        # caption as the button's name change.
        return ScreenReaderHeard(
            announcements=lambda: [told.replace("\r", "") for told in listener.live_regions()],
            captions=lambda: listener.name_changes(wine_accessible.BUTTON_CLASS))

    def window_frame(self, win):
        # Read once the window manager has framed and placed the window, which Wine follows:
        # not while a move of the window manager's may be on its way.
        self.placed_client_geometry(win)
        answer = self.probe("window", self.window_name(win))
        if not answer:
            raise HarnessError(f"Windows knows no visible window {self.window_name(win)!r}")
        left, top, right, bottom, client_width, client_height, screen_w, screen_h = \
            (int(v) for v in answer.split())
        return (left, top, right - left, bottom - top), (client_width, client_height), \
            (screen_w, screen_h)

    def carried_engine(self):
        with open(os.path.join(os.path.dirname(self.executable), self.engine_name), "rb") as f:
            return f.read()

    def attributes(self, path):
        answer = self.probe("attributes", self.windows_path(path))
        if answer is None:
            raise HarnessError(f"Windows finds no {path}")
        return int(answer, 16)

    def engine_is_hidden(self, path):
        # Wine reports every file as archived; what counts is hidden, not read-only nor system.
        found = self.attributes(path)
        return bool(found & HIDDEN) and not found & (READ_ONLY | SYSTEM)

    def library_without_the_engine_entry(self):
        with open(self.drive_c("windows", "system32", "version.dll"), "rb") as library:
            return library.read()

    def engines_found_by_search(self):
        # The program loads its engine by full path only; nothing else is searched.
        return []

    def planted_library(self):
        return _setting("VINTRALE_WINE_PLANTED")

    def start_with_marker(self, folder, marker, overrides="", **options):
        # Wine prefers its own builtin libraries; Windows looks in the program's folder first
        # for any library that is not one of its known DLLs, as "n,b" makes Wine do.
        overrides = "winemenubuilder.exe=d" + (";" + overrides if overrides else "")
        return self.start_program(folder=folder, extra_env={
            "WINEDLLOVERRIDES": overrides,
            "VINTRALE_PLANTED_MARKER": self.windows_path(marker)}, **options)

    # --- Windows alone ---------------------------------------------------------------------

    def wine(self, *argv, check=True, timeout=DEFAULT_TIMEOUT):
        """Runs a Windows program in this desktop's prefix; its standard output."""
        return self._run([self.wine_run, self.prefix, *argv], check=check, timeout=timeout)

    def probe(self, command, argument, timeout=DEFAULT_TIMEOUT):
        """The probe's answer (probe.cpp), or None when the window or file is not there.
        timeout=None leaves a long command (the storm) to the test's own limit."""
        result = subprocess.run([self.wine_run, self.prefix, self.probe_exe, command, argument],
                                env=self.env, capture_output=True, timeout=timeout,
                                stdin=subprocess.DEVNULL)
        if result.returncode == 1:
            return None
        if result.returncode != 0:
            raise HarnessError(f"probe {command} {argument!r} failed ({result.returncode}): "
                               f"{result.stderr.decode(errors='replace')}")
        return result.stdout.decode("utf-8")

    def send(self, caption, message, wparam=0, lparam=0):
        """Sends a message to the visible window of that caption and returns what it answered.
        SendMessage waits for the answer, so a message that puts up a box returns once the box
        is answered: start it with send_in_background."""
        return self.send_in_background(caption, message, wparam, lparam).result()

    def send_in_background(self, caption, message, wparam=0, lparam=0):
        """A message sent while the case goes on; .result() waits for the window's answer."""
        return _PendingSend(subprocess.Popen(
            [self.wine_run, self.prefix, self.probe_exe, "send", caption, hex(message),
             hex(wparam), hex(lparam)],
            env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
            stderr=subprocess.PIPE))

    @staticmethod
    def windows_path(path):
        """The Windows name of a Linux path: drive Z: is the root of the Linux tree."""
        return "Z:" + os.path.abspath(path).replace("/", "\\")

    def drive_c(self, *parts):
        return os.path.join(self.prefix, "drive_c", *parts)


def _environment(pid):
    """The environment a process started with, as one block; empty when it is gone."""
    if pid is None:
        return b""
    try:
        with open(f"/proc/{pid}/environ", "rb") as environ:
            return b"\0" + environ.read()
    except OSError:
        return b""


class _PendingSend:
    def __init__(self, process):
        self.process = process

    def result(self, timeout=DEFAULT_TIMEOUT):
        try:
            output, complaint = self.process.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.communicate()
            raise HarnessError(f"no answer to the message after {timeout:.0f} s")
        found = re.search(rb"^result (-?\d+)\r?$", output, re.MULTILINE)
        if self.process.returncode != 0 or found is None:
            raise HarnessError(f"probe send failed ({self.process.returncode}): "
                               f"{complaint.decode(errors='replace')}")
        return int(found.group(1))
