"""scripts/run on its private desktop (scripts/private_desktop.py): however the interrupt comes,
it reaches the program alone, which ends in order, and only then does the desktop go. Ctrl+C
once went to the X server too, and the program ended with status 1 over a broken connection.

What runs is what scripts/run runs once the program is built: a shell that waits for the private
desktop, which runs `scripts/run --on-desktop` and so the program (a fresh copy)."""

import fcntl
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import termios
import threading

from harness import HarnessError, wait_until

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.normpath(os.path.join(HERE, "..", "..", "scripts"))
READY = "run: press Ctrl+C to stop"
ENDED = "run: the program ended with status"
# What Qt and Xlib say when the X server went away under the program.
BROKEN = re.compile(r"X(11)? connection.*\bbroke", re.IGNORECASE)


class _Run:
    """The shell with the desktop and the program under it, in a session of its own; with a
    terminal it is the shell's controlling terminal, as an interactive start has it."""

    def __init__(self, executable, folder, with_terminal):
        app = os.path.join(folder, "app")
        os.makedirs(app)
        copy = os.path.join(app, f"vintrale-e2e-{os.getpid()}-run")
        shutil.copy2(executable, copy)
        # The end of scripts/run: the shell waits for the desktop and tells the program's status.
        shell = f'status=0; "$@" || status=$?; echo "{ENDED} $status"; exit $status'
        argv = ["bash", "-c", shell, "bash",
                sys.executable, os.path.join(SCRIPTS, "private_desktop.py"), "--tray", "--",
                os.path.join(SCRIPTS, "run"), "--on-desktop", os.path.join(folder, "shot.png"),
                copy]
        env = {name: value for name, value in os.environ.items()
               if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY",
                               "SESSION_MANAGER", "LC_ALL")}
        env.update({"DBUS_SESSION_BUS_ADDRESS": "disabled:", "NO_AT_BRIDGE": "1",
                    "QT_QPA_PLATFORM": "xcb", "QT_ACCESSIBILITY": "0", "LANG": "C.UTF-8",
                    "XDG_CONFIG_HOME": os.path.join(folder, "config")})
        self._chunks = []
        if with_terminal:
            self.terminal, follower = os.openpty()
            self.process = subprocess.Popen(
                argv, env=env, cwd=folder, stdin=follower, stdout=follower, stderr=follower,
                start_new_session=True,
                preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
            os.close(follower)
            source = self.terminal
        else:
            self.terminal = None
            reader, writer = os.pipe()
            self.process = subprocess.Popen(argv, env=env, cwd=folder, stdin=subprocess.DEVNULL,
                                            stdout=writer, stderr=writer, start_new_session=True)
            os.close(writer)
            source = reader
        self._reader = threading.Thread(target=self._collect, args=(source,), daemon=True)
        self._reader.start()

    def _collect(self, fd):
        # Until every writer is gone: the terminal then reads as an error, the pipe as empty.
        while True:
            try:
                chunk = os.read(fd, 4096)
            except OSError:
                chunk = b""
            if not chunk:
                break
            self._chunks.append(chunk)
        os.close(fd)

    def output(self):
        return b"".join(self._chunks).decode(errors="replace").replace("\r\n", "\n")

    def desktop_process(self):
        """The private desktop: the shell's one child."""
        with open(f"/proc/{self.process.pid}/task/{self.process.pid}/children") as children:
            return int(children.read().split()[0])

    def end(self, timeout=60):
        try:
            status = self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()
            raise HarnessError(f"still running {timeout} s after the interrupt:\n{self.output()}")
        self._reader.join(timeout)
        return status


def _children(pid):
    """(id, start time) of each child of a process: the desktop's pieces and the program."""
    found = []
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/children") as children:
            found += [int(child) for child in children.read().split()]
    return [(child, _start_time(child)) for child in found]


def _start_time(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[19]
    except OSError:
        return None


def _at_the_terminal(run):
    os.write(run.terminal, termios.tcgetattr(run.terminal)[6][termios.VINTR])


def _to_the_desktop_alone(run):
    # As `kill -INT` names it, or a script that started it sends.
    os.kill(run.desktop_process(), signal.SIGINT)


def _to_the_whole_group(run):
    # As a job runner without a terminal cancels: every process of the session's group.
    os.killpg(run.process.pid, signal.SIGINT)


def interrupt_reaches_the_program_alone(executable):
    ways = [("Ctrl+C at the terminal", True, _at_the_terminal),
            ("SIGINT to the private desktop alone", True, _to_the_desktop_alone),
            ("SIGINT to the process group, no terminal", False, _to_the_whole_group)]
    for what, with_terminal, interrupt in ways:
        folder = tempfile.mkdtemp(prefix="vintrale-e2e-run-")
        try:
            run = _Run(executable, folder, with_terminal)
            try:
                wait_until(lambda: READY in run.output() or run.process.poll() is not None,
                           f"{what}: the program's window on the desktop", timeout=90)
                assert READY in run.output(), f"{what}: ended before it was up:\n{run.output()}"
                pieces = _children(run.desktop_process())
                interrupt(run)
            except BaseException:
                os.killpg(run.process.pid, signal.SIGKILL)
                raise
            status = run.end()
            output = run.output()
            assert status == 0 and f"{ENDED} 0\n" in output, \
                f"{what}: ended with {status}:\n{output}"
            assert not BROKEN.search(output), \
                f"{what}: the display went first:\n{output}"
            left = [pid for pid, started in pieces if started and _start_time(pid) == started]
            assert not left, f"{what}: {left} outlived the run:\n{output}"
        finally:
            shutil.rmtree(folder, ignore_errors=True)
