"""A private D-Bus session for one test, and on it the accessibility bus when asked for.

    with Desktop(exe) as desk, SessionBus(desk, accessibility=True) as bus:
        prog = desk.start_program()      # programs started now talk to this bus
        bus.python(["script.py", ...])   # Debian's python3, which sees dbus, gi and pyatspi

The desktop's environment is changed for programs started inside the block: the session bus
address, and with accessibility Qt's bridge switched on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON). On
leaving, every process started here ends. Nothing here touches the user's own session bus.
"""

import os
import subprocess
import threading

from waiting import HarnessError, die_with_parent, stop_process, wait_until

# Debian's interpreter: the one that sees python3-dbus, python3-gi and python3-pyatspi, whatever
# python3 comes first on the PATH.
SYSTEM_PYTHON = "/usr/bin/python3"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class SessionBus:
    def __init__(self, desk, accessibility=False):
        self.desk = desk
        self.accessibility = accessibility
        self.address = None
        self._processes = []
        self._saved_env = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self._stop()
            raise
        return self

    def __exit__(self, kind, value, trace):
        self._stop()
        return False

    def _spawn(self, argv, label, **options):
        log = open(os.path.join(self.desk.folder, label + ".log"), "wb")
        process = subprocess.Popen(argv, env=self.desk.env, stdin=subprocess.DEVNULL,
                                   stderr=log, preexec_fn=die_with_parent, **options)
        log.close()
        self._processes.append(process)
        return process

    def _start(self):
        daemon = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                             "dbus-daemon", stdout=subprocess.PIPE)
        self.address = daemon.stdout.readline().decode().strip()
        if not self.address:
            raise HarnessError("dbus-daemon reported no address")
        self._saved_env = dict(self.desk.env)
        env = self.desk.env
        env["DBUS_SESSION_BUS_ADDRESS"] = self.address
        if self.accessibility:
            for name in ("NO_AT_BRIDGE", "QT_ACCESSIBILITY"):
                env.pop(name, None)
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            self._spawn([BUS_LAUNCHER, "--launch-immediately"], "at-spi-bus-launcher",
                        stdout=subprocess.DEVNULL)
            wait_until(lambda: self.has_owner("org.a11y.Bus"), "the accessibility bus")

    def has_owner(self, name):
        result = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name],
            env=self.desk.env, capture_output=True, text=True, stdin=subprocess.DEVNULL)
        return "boolean true" in result.stdout

    def python(self, argv, timeout=60):
        """Runs a script under Debian's python3 on this bus; its standard output."""
        result = subprocess.run([SYSTEM_PYTHON, *argv], env=self.desk.env, capture_output=True,
                                text=True, timeout=timeout, stdin=subprocess.DEVNULL)
        if result.returncode != 0:
            raise HarnessError(f"{' '.join(argv)} failed ({result.returncode}):\n"
                               f"{result.stdout}{result.stderr}")
        return result.stdout

    def start_python(self, argv, label):
        """Starts a script under Debian's python3 on this bus; returns its Lines. It ends with
        the bus."""
        return Lines(self._spawn([SYSTEM_PYTHON, "-u", *argv], label, stdout=subprocess.PIPE,
                                 text=True), label)

    def _stop(self):
        for process in reversed(self._processes):
            stop_process(process)
        self._processes.clear()
        if self._saved_env is not None:
            self.desk.env.clear()
            self.desk.env.update(self._saved_env)


class Lines:
    """What a helper prints, line by line, collected as it comes."""

    def __init__(self, process, label):
        self.process = process
        self.label = label
        self._lines = []
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()

    def _read(self):
        for line in self.process.stdout:
            self._lines.append(line.rstrip("\n"))

    def all(self):
        return list(self._lines)

    def wait_for(self, line, what):
        def seen():
            if line in self._lines:
                return True
            if self.process.poll() is not None:
                raise HarnessError(f"{self.label} ended with {self.process.returncode}")
            return False
        wait_until(seen, what)
