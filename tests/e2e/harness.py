"""Drives the real Vintrale executable on a private virtual desktop.

Every test gets its own desktop: an Xvfb server on a display number that Xvfb picks itself, then
openbox (the window frame and Alt+F4), then trayer (the notification area), in that order, since
trayer started before the window manager stays unmapped. Tests run side by side without meeting.
The desktop is scripts/private_desktop.py's, the one scripts/run and the benchmarks bring up.

    with Desktop(exe) as desk:              # exe: the built program; screen=(w, h) optional;
                                            # tray=False: a desktop without a notification area
        prog = desk.start_program()         # a fresh copy under a unique name in a temp folder
        win = desk.wait_window("Vintrale")  # window id, once it is mapped (exact caption)
        desk.close_window(win)              # Alt+F4, as the user presses it
        desk.answer_box("提示！", "n")       # presses N in the message box with that caption
        assert prog.wait_exit() == 0

Functions of Desktop (all waits poll until the condition holds or fail with a clear message):
  start_program(name=None, folder=None, extra_env=None, run_as=None,
                arguments=(), wrap=None)
                                         copy the executable as folder/name and start it; the same
                                         name again reuses the copy (second-instance tests);
                                         run_as: an Account (accounts.py) whose folder, copy and
                                         process it all becomes;
                                         arguments: the command line after the program's name;
                                         wrap(argv): the command line that execs it (valgrind,
                                         dropped privileges)
  stop_tray(), start_tray()              the notification area goes away (its panel is killed, as
                                         in a crash) or comes (back)
  stop_display()                         the X server goes away under the programs
  fake_command(name)                     put an executable `name` first on the program's PATH that
                                         records its arguments; returns a Recording (.calls())
  wait_window(caption) / wait_gone(caption) / find_windows(caption, visible_only)
  window_name(win), wait_caption(win, caption), is_mapped(win)
  client_geometry(win), placed_client_geometry(win) (once the window manager has placed it),
  frame_extents(win), outer_geometry(win), size_hints(win),
  allowed_actions(win), motif_hints(win)
  activate(win), key(win, *keys), close_window(win)
  answer_box(caption, key)
  click_at(x, y, button=1, repeat=1), click_child(win, x, y, ...) (client coordinates)
  move_pointer(x, y), drag(start, end)   screen points; drag holds the left button
  tray_icons(), tray_icon_geometry()     windows embedded in trayer; geometry of the only one
  click_tray_icon(button=1, repeat=1)    click the middle of the only tray icon
  wait_popup_menu(program), choose_menu_item(menu, index)   the open popup menu, picked by a click
  dismiss_popup_menu(menu)               Escape until the menu has closed
  clipboard_text(), set_clipboard_text(text), pointer_position()
  grab(win, x, y, width, height)         raw pixels of a part of the window, to compare
Program: .pid, .path, .name, .wait_exit(timeout) -> exit status, .running(), .output()
Module waiting: wait_until(condition, what, timeout), HarnessError, SkipCase (the case cannot run
on this machine: run_e2e.py reports it as skipped).

The program's message boxes are ordinary top-level windows, found by caption like the main window.
"""

import contextlib
import os
import shutil
import subprocess
import tempfile

from waiting import (DEFAULT_TIMEOUT, DesktopError, HarnessError, SkipCase,  # noqa: F401
                     die_with_parent, stop_process, wait_until)
from private_desktop import PrivateDesktop
from x11_input import UserInput
from x11_queries import WindowQueries

class Program:
    def __init__(self, process, path, log_path):
        self.process = process
        self.pid = process.pid
        self.path = path
        self.name = os.path.basename(path)  # also the X class of its windows
        self._log_path = log_path

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        """The exit status once the process has ended (255 for the program's -1)."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise HarnessError(f"{os.path.basename(self.path)} still runs after {timeout:.0f} s")

    def output(self):
        with open(self._log_path, encoding="utf-8", errors="replace") as log:
            return log.read()

    def stop(self):
        stop_process(self.process)


class Recording:
    """What a fake command was called with: one list of arguments per call."""

    def __init__(self, path):
        self.path = path

    def calls(self):
        if not os.path.exists(self.path):
            return []
        with open(self.path, encoding="utf-8") as record:
            return [line.rstrip("\n").split("\x1f") for line in record if line.strip()]


@contextlib.contextmanager
def _as_harness_error():
    try:
        yield
    except DesktopError as error:
        raise HarnessError(str(error)) from None


class Desktop(WindowQueries, UserInput):
    program_type = Program  # what start_program hands back; a subclass may read the end its way
    tray_width = None  # trayer as wide as its icons ask; a number: a panel of that many pixels

    def __init__(self, executable, screen=(1024, 768), tray=True):
        self.executable = os.path.abspath(executable)
        self.screen = screen
        self.with_tray = tray
        self.display = None
        self.programs = []
        self._copies = 0
        self.folder = tempfile.mkdtemp(prefix="vintrale-e2e-")
        self._fake_bin = os.path.join(self.folder, "bin")
        self.env = self._base_env()
        # Shares the environment, so DISPLAY lands in it; and its list of helpers, which
        # subclasses extend with processes that must go with the desktop.
        self._desktop = PrivateDesktop(self.folder, screen=screen, env=self.env, noreset=True)
        self._helpers = self._desktop.helpers

    # --- lifetime -------------------------------------------------------------------------

    def __enter__(self):
        try:
            with _as_harness_error():
                self._desktop.start()
            self.display = self._desktop.display
            if self.with_tray:
                self.start_tray()
        except BaseException:
            self._stop_all()
            raise
        return self

    def __exit__(self, kind, value, trace):
        if kind is not None:
            self._report_failure()
        self._stop_all()
        return False

    def _base_env(self):
        env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SESSION_MANAGER", "XAUTHORITY",
                     "DESKTOP_SESSION", "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE"):
            env.pop(name, None)
        config = os.path.join(self.folder, "config")
        os.makedirs(config)
        env.update({
            "QT_QPA_PLATFORM": "xcb",
            # No session bus: Qt then uses the XEmbed tray of trayer, and nothing spawns a bus.
            "DBUS_SESSION_BUS_ADDRESS": "disabled:",
            "NO_AT_BRIDGE": "1",
            "QT_ACCESSIBILITY": "0",
            "XDG_CONFIG_HOME": config,
            "LANG": "C.UTF-8",
        })
        env.pop("LC_ALL", None)
        return env

    def _start_helper(self, argv, label):
        """One more process that goes with the desktop, logging to <label>.log in its folder."""
        return self._desktop.start_helper(argv, label)

    def start_tray(self, attempts=3):
        with _as_harness_error():
            self._desktop.start_tray(width=self.tray_width, attempts=attempts)

    def tray_selection_owned(self):
        """Whether a notification area owns the tray selection of screen 0 (what programs ask)."""
        return self._desktop.tray_selection_owned()

    def stop_tray(self):
        """Kills trayer outright, as a crashing panel goes, and waits until its panel and its
        tray selection are gone."""
        with _as_harness_error():
            self._desktop.stop_tray()

    def stop_display(self):
        """Kills the X server under the running programs."""
        with _as_harness_error():
            self._desktop.stop_display()

    def _stop_all(self):
        for program in self.programs:
            program.stop()
        self._desktop.stop()
        shutil.rmtree(self.folder, ignore_errors=True)

    def _log(self, name):
        try:
            with open(os.path.join(self.folder, name), encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def _report_failure(self):
        print("---- e2e failure: state of the desktop", self.display)
        try:
            print(self._run(["xwininfo", "-root", "-tree"], check=False))
        except Exception as error:  # the report must never hide the original failure
            print("no window tree:", error)
        for program in self.programs:
            print(f"---- output of {os.path.basename(program.path)}"
                  f" (running: {program.running()})")
            print(program.output())
        target = os.environ.get("VINTRALE_E2E_FAILURE_DIR")
        if target and self.display:
            os.makedirs(target, exist_ok=True)
            path = os.path.join(target, f"failure-{os.getpid()}.png")
            self._run(["import", "-window", "root", path], check=False)
            print("screenshot of the desktop:", path)

    # --- processes ------------------------------------------------------------------------

    def _run(self, argv, check=True, timeout=DEFAULT_TIMEOUT, input_text=None):
        result = subprocess.run(argv, env=self.env, capture_output=True, text=True,
                                timeout=timeout, input=input_text,
                                stdin=None if input_text is not None else subprocess.DEVNULL)
        if check and result.returncode != 0:
            raise HarnessError(f"{' '.join(argv)} failed ({result.returncode}): {result.stderr}")
        return result.stdout

    def _xdotool(self, *args):
        # xdotool search exits 1 when nothing matches; that is an answer, not an error.
        return self._run(["xdotool", *args], check=False).split()

    def start_program(self, name=None, folder=None, extra_env=None, run_as=None,
                      arguments=(), wrap=None):
        """Starts a copy of the executable. Each call without a name makes a new unique name, so
        the single-instance guard never sees two tests as one program. With run_as, the copy, its
        folder and the process belong to that account, which gets a home folder of its own.
        wrap(argv) may return the command line that starts it, which must exec the program in the
        same process."""
        if name is None:
            self._copies += 1
            name = f"vintrale-e2e-{os.getpid()}-{self._copies}"
        directory = os.path.join(self.folder, folder or "app")
        os.makedirs(directory, exist_ok=True)
        path = os.path.join(directory, name)
        if not os.path.exists(path):
            shutil.copy2(self.executable, path)
        env = dict(self.env)
        if os.path.isdir(self._fake_bin):
            env["PATH"] = self._fake_bin + os.pathsep + env.get("PATH", "")
        argv = [path]
        if run_as is not None:
            argv = self._as_account(run_as, directory, path, env)
        if wrap is not None:
            argv = wrap(argv)
        env.update(extra_env or {})
        log_path = os.path.join(self.folder, f"{name}-{len(self.programs)}.log")
        with open(log_path, "wb") as log:
            process = subprocess.Popen([*argv, *arguments], env=env, cwd=self.folder,
                                       stdin=subprocess.DEVNULL, stdout=log,
                                       stderr=subprocess.STDOUT, preexec_fn=die_with_parent)
        program = self.program_type(process, path, log_path)
        self.programs.append(program)
        return program

    def _as_account(self, account, directory, path, env):
        # The account must reach its folder through ours; it may not list or change ours.
        os.chmod(self.folder, 0o711)
        home = os.path.join(self.folder, "home-" + account.name)
        os.makedirs(home, exist_ok=True)
        for owned in (home, directory, path):
            os.chown(owned, account.uid, account.gid)
        env.update({"HOME": home, "XDG_CONFIG_HOME": home, "USER": account.name,
                    "LOGNAME": account.name})
        env.pop("XDG_RUNTIME_DIR", None)
        # setpriv changes the ids and runs the program in the same process, so .pid stays right.
        return ["setpriv", f"--reuid={account.uid}", f"--regid={account.gid}", "--clear-groups",
                "--", path]

    def fake_command(self, name):
        """An executable `name` first on the PATH of programs started after this call; it records
        its arguments and succeeds."""
        os.makedirs(self._fake_bin, exist_ok=True)
        record = os.path.join(self.folder, name + ".calls")
        script = os.path.join(self._fake_bin, name)
        with open(script, "w", encoding="utf-8") as f:
            f.write("#!/bin/sh\n"
                    f"(IFS=\"$(printf '\\037')\"; echo \"$*\") >> '{record}'\n")
        os.chmod(script, 0o755)
        return Recording(record)
