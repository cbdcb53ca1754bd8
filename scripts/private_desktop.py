#!/usr/bin/env python3
"""A private virtual desktop: an Xvfb server on a display number that Xvfb picks itself, the
openbox window manager on it and, when asked, trayer as the notification area. Each piece is
awaited by polling what the display says, never for a fixed time, and everything goes in reverse
order. The pieces run in sessions of their own, so an interrupt typed at the terminal (Ctrl+C)
never reaches the X server under the program; each dies with the process that started it.

As a command (scripts/run, the benchmarks, the Win32 window tests):

    private_desktop.py [--tray] [--tray-width N] [--screen WxH] [--sm-disable] [--noreset]
                       [--wine-prefix DIR] [--logs DIR] -- command [arguments...]
        runs the command on the desktop (DISPLAY set) and exits with its status. The command gets
        a process group of its own, which holds the terminal while it runs: Ctrl+C reaches the
        command alone, and an interrupt or end request sent to this process is passed on to it.
        Once it has ended, the Wine server of --wine-prefix (and so what Wine still runs there)
        is ended, then the desktop.
    private_desktop.py [options]
        prints the display (":N") once the desktop is ready and keeps it until ended (SIGTERM,
        SIGINT, or the end of the process that started it).

As a module (tests/e2e/harness.py):

    desktop = PrivateDesktop(folder, screen=(1024, 768), env=None, noreset=False,
                             sm_disable=False)
    desktop.start()                  # Xvfb, then openbox; desktop.display, desktop.env["DISPLAY"]
    desktop.start_tray(width=None)   # trayer, as wide as its icons ask, or a fixed width
    desktop.start_helper(argv, label)     # one more process that goes with the desktop
    desktop.stop_tray(), desktop.stop_display()
    desktop.stop()
Logs go to the folder as <label>.log.
"""

import argparse
import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

START_TIMEOUT = 60.0  # a loaded machine (tests side by side) can take many seconds for Xvfb
READY_TIMEOUT = 30.0
POLL_INTERVAL = 0.05

# trayer started before the window manager stays unmapped: start_tray comes after start.
_TRAYER_PLACE = ["--edge", "top", "--align", "right", "--height", "32", "--SetDockType", "true",
                 "--SetPartialStrut", "true", "--expand", "true"]

# Prints the window that owns _NET_SYSTEM_TRAY_S0, 0 for none: through xprop's own library, so no
# extra package is needed. Runs as a child so a broken display never takes the caller with it.
_SELECTION_OWNER = r'''
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XGetSelectionOwner.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
d = x.XOpenDisplay(None)
if not d:
    sys.exit(1)
print(x.XGetSelectionOwner(d, x.XInternAtom(d, b"_NET_SYSTEM_TRAY_S0", 0)))
'''

_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


class DesktopError(AssertionError):
    pass


def die_with_parent(number=signal.SIGKILL):
    """preexec_fn for helpers: if whoever started them is killed outright (a test's timeout), they
    must not outlive it."""
    _libc.prctl(_PR_SET_PDEATHSIG, int(number))


def stop_process(process):
    """Asks a child to end, and kills it when it has not within 3 s."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(3)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def poll_until(condition, what, timeout=READY_TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() >= deadline:
            raise DesktopError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(POLL_INTERVAL)


class PrivateDesktop:
    def __init__(self, folder, screen=(1024, 768), env=None, noreset=False, sm_disable=False):
        self.folder = folder
        self.screen = screen
        self.env = env if env is not None else dict(os.environ)
        self.noreset = noreset
        self.sm_disable = sm_disable
        self.display = None
        self.helpers = []  # (label, process), in the order started

    def start(self, attempts=3):
        # Now and then an Xvfb reports a display that no client can then open (its listening
        # socket was another's: "server already running" in its log), and openbox ends at once.
        # A fresh Xvfb takes another number.
        for attempt in range(1, attempts + 1):
            try:
                self._start_xvfb()
                openbox = self.start_helper(
                    ["openbox"] + (["--sm-disable"] if self.sm_disable else []), "openbox")
                poll_until(lambda: self._window_manager_ready(openbox),
                           "openbox to manage the screen")
                return
            except DesktopError:
                self.stop()
                if attempt == attempts:
                    raise
            except BaseException:
                self.stop()
                raise

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        width, height = self.screen
        argv = ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
                "-nolisten", "tcp"] + (["-noreset"] if self.noreset else [])
        try:
            self.start_helper(argv, "xvfb", pass_fds=(write_end,))
        finally:
            os.close(write_end)
        self.helpers[-1] = ("Xvfb", self.helpers[-1][1])
        # Xvfb writes the number and a line end once it accepts clients; the pipe closes unread
        # when it fails.
        number = b""
        deadline = time.monotonic() + START_TIMEOUT
        with os.fdopen(read_end, "rb", buffering=0) as reader:
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([reader], [], [], left)[0]:
                    break
                chunk = reader.read(64)
                if not chunk:
                    break
                number += chunk
        if not number.strip():
            raise DesktopError("Xvfb did not report a display: " + self.log("xvfb"))
        self.display = ":" + number.decode().strip()
        self.env["DISPLAY"] = self.display

    def start_helper(self, argv, label, pass_fds=()):
        """Starts a process that goes with the desktop, logging to <label>.log."""
        with open(os.path.join(self.folder, label + ".log"), "ab") as log:
            process = subprocess.Popen(argv, env=self.env, stdin=subprocess.DEVNULL, stdout=log,
                                       stderr=log, pass_fds=pass_fds, start_new_session=True,
                                       preexec_fn=die_with_parent)
        self.helpers.append((label, process))
        return process

    def run(self, argv, check=False):
        result = subprocess.run(argv, env=self.env, capture_output=True, text=True,
                                timeout=READY_TIMEOUT, stdin=subprocess.DEVNULL)
        if check and result.returncode != 0:
            raise DesktopError(f"{' '.join(argv)} failed ({result.returncode}): {result.stderr}")
        return result.stdout

    def _window_manager_ready(self, openbox):
        if openbox.poll() is not None:
            raise DesktopError(f"openbox ended with {openbox.returncode} on {self.display}: "
                               + self.log("openbox"))
        return "window id" in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"])

    def start_tray(self, width=None, attempts=3):
        """trayer at the top right, as wide as its icons ask or of a fixed width in pixels."""
        size = ["--widthtype", "request"] if width is None else \
            ["--widthtype", "pixel", "--width", str(width)]
        # Now and then, right after openbox has come up, trayer's panel is never mapped: its map
        # request is lost. A fresh trayer then comes up, so give it a few chances.
        for attempt in range(1, attempts + 1):
            trayer = self.start_helper(["trayer", *size, *_TRAYER_PLACE], "trayer")
            try:
                poll_until(lambda: self._tray_ready(trayer), "trayer to map its panel", timeout=8)
                return
            except DesktopError:
                if attempt == attempts:
                    raise
                self.helpers.remove(("trayer", trayer))
                trayer.kill()
                trayer.wait()

    def _tray_ready(self, trayer):
        if trayer.poll() is not None:
            raise DesktopError(f"trayer ended with {trayer.returncode}: {self.log('trayer')}")
        return self.run(["xdotool", "search", "--onlyvisible", "--class", "trayer"]).split() \
            and self.tray_selection_owned()

    def tray_selection_owned(self):
        """Whether a notification area owns the tray selection of screen 0 (what programs ask)."""
        return self.run([sys.executable, "-c", _SELECTION_OWNER]).strip() not in ("", "0")

    def stop_tray(self):
        """Kills trayer outright, as a crashing panel goes, and waits until its panel and its
        tray selection are gone."""
        for label, process in self.helpers:
            if label == "trayer" and process.poll() is None:
                process.kill()
                process.wait()
                self.helpers.remove((label, process))
                break
        else:
            raise DesktopError("no trayer runs")
        poll_until(lambda: not self.run(["xdotool", "search", "--class", "trayer"]).split()
                   and not self.tray_selection_owned(), "the notification area to go")

    def stop_display(self):
        """Kills the X server under whatever runs on it."""
        for label, process in self.helpers:
            if label == "Xvfb":
                process.kill()
                process.wait()
                return
        raise DesktopError("no Xvfb runs")

    def stop(self):
        for _label, process in reversed(self.helpers):
            stop_process(process)
        self.helpers.clear()

    def log(self, label):
        try:
            with open(os.path.join(self.folder, label + ".log"), encoding="utf-8",
                      errors="replace") as log:
                return log.read()
        except OSError:
            return ""


# --- the command ------------------------------------------------------------------------------

_FORWARDED = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)


class _Ended(Exception):
    def __init__(self, number):
        super().__init__(f"signal {number}")
        self.number = number


class _Terminal:
    """The controlling terminal, when this process's group is the one it serves: a job control
    shell hands it to the job it runs, and so does the command here."""

    def __init__(self):
        self.fd = None
        try:
            fd = os.open("/dev/tty", os.O_RDWR | os.O_CLOEXEC)
        except OSError:
            return
        try:
            if os.tcgetpgrp(fd) == os.getpgrp():
                self.fd = fd
                return
        except OSError:
            pass
        os.close(fd)

    def hand_to(self, group):
        if self.fd is None:
            return
        # A group in the background that sets the terminal's group is stopped unless it blocks
        # SIGTTOU, as it is when it takes the terminal back.
        old = signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTTOU})
        try:
            os.tcsetpgrp(self.fd, group)
        except OSError:
            pass
        finally:
            signal.pthread_sigmask(signal.SIG_SETMASK, old)

    def take_back(self):
        self.hand_to(os.getpgrp())

    def ours(self):
        try:
            return self.fd is not None and os.tcgetpgrp(self.fd) == os.getpgrp()
        except OSError:
            return False


def _wait_command(process, terminal, state):
    """Waits for the command, passing stops on as a shell would (Ctrl+Z stops it, and this
    process with whoever waits for it in the shell); its exit status, 128 + N for signal N."""
    while True:
        _pid, status = os.waitpid(process.pid, os.WUNTRACED)
        if not os.WIFSTOPPED(status):
            break
        terminal.take_back()
        os.killpg(os.getpgrp(), signal.SIGSTOP)
        # Continued by the shell: in the foreground (fg) the terminal goes back to the command.
        if terminal.ours():
            terminal.hand_to(process.pid)
        os.killpg(process.pid, signal.SIGCONT)
    state.update(command=None, done=True)
    process.returncode = os.waitstatus_to_exitcode(status)
    if os.WIFSIGNALED(status):
        return 128 + os.WTERMSIG(status)
    return os.WEXITSTATUS(status)


def _end_wine(prefix, env):
    """Ends the Wine server of a prefix, and with it every Windows process still in it (Wine's
    explorer among them), while they still have their display."""
    if prefix:
        subprocess.run(["wineserver", "-k"], env=dict(env, WINEPREFIX=os.path.abspath(prefix)),
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=READY_TIMEOUT, check=False)


def _screen(text):
    width, _, height = text.partition("x")
    try:
        return int(width), int(height)
    except ValueError:
        raise argparse.ArgumentTypeError(f"not WIDTHxHEIGHT: {text}")


def _arguments(argv):
    parser = argparse.ArgumentParser(
        prog="private_desktop.py",
        description="Runs a command on a private virtual desktop (Xvfb, openbox, trayer), or "
                    "prints the display of one and keeps it until ended.")
    parser.add_argument("--tray", action="store_true", help="a notification area (trayer)")
    parser.add_argument("--tray-width", type=int, metavar="N",
                        help="a tray panel N pixels wide (with --tray); as wide as its icons "
                             "ask without it")
    parser.add_argument("--screen", type=_screen, default=(1024, 768), metavar="WxH")
    parser.add_argument("--sm-disable", action="store_true",
                        help="openbox without a session manager")
    parser.add_argument("--noreset", action="store_true",
                        help="the X server stays as it is when its last client goes")
    parser.add_argument("--wine-prefix", metavar="DIR",
                        help="end this prefix's Wine server before the desktop goes")
    parser.add_argument("--logs", metavar="DIR",
                        help="keep the desktop's logs there (a folder removed at the end if not)")
    parser.add_argument("command", nargs=argparse.REMAINDER,
                        help="what to run on the desktop, after --; without one the display is "
                             "printed once ready, and the desktop kept until this process ends")
    options = parser.parse_args(argv)
    if options.command[:1] == ["--"]:
        options.command = options.command[1:]
    return options


def main(argv):
    options = _arguments(argv)
    interrupts_ignored = signal.getsignal(signal.SIGINT) == signal.SIG_IGN
    # The command's id while it runs; then "done": the desktop goes in any case, and one end
    # is enough.
    state = {"command": None, "done": False}

    def on_signal(number, _frame):
        if state["command"] is not None:
            os.kill(state["command"], number)
        elif not state["done"]:
            state["done"] = True
            raise _Ended(number)

    for number in _FORWARDED:
        # Started with interrupts ignored (a shell's background job), it leaves them ignored.
        if not (number == signal.SIGINT and interrupts_ignored):
            signal.signal(number, on_signal)
    # Ended with whoever started it, even when that is killed outright.
    die_with_parent(signal.SIGTERM)

    folder = options.logs or tempfile.mkdtemp(prefix="vintrale-desktop-")
    os.makedirs(folder, exist_ok=True)
    desktop = PrivateDesktop(folder, screen=options.screen, noreset=options.noreset,
                             sm_disable=options.sm_disable)
    terminal = _Terminal()
    try:
        desktop.start()
        if options.tray:
            desktop.start_tray(width=options.tray_width)
        if not options.command:
            print(desktop.display, flush=True)
            while True:
                signal.pause()
        try:
            command = subprocess.Popen(options.command, env=desktop.env, process_group=0)
        except OSError as error:
            print(f"private_desktop.py: {error}", file=sys.stderr)
            return 127
        state["command"] = command.pid
        terminal.hand_to(command.pid)
        try:
            return _wait_command(command, terminal, state)
        finally:
            terminal.take_back()
    except _Ended as end:
        return 0 if not options.command else 128 + end.number
    except DesktopError as error:
        print(f"private_desktop.py: {error} (logs: {folder})", file=sys.stderr)
        options.logs = folder  # kept for a look
        return 1
    finally:
        for number in _FORWARDED:
            signal.signal(number, signal.SIG_IGN)
        _end_wine(options.wine_prefix, desktop.env)
        desktop.stop()
        if not options.logs:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
