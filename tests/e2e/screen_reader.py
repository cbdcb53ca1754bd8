"""A real screen reader on the test desktop: Debian's Orca, its speech caught as text.

    with Desktop(exe) as desk, SessionBus(desk, accessibility=True) as bus:
        program = desk.start_program()
        with ScreenReader(desk, bus) as orca:   # returns once Orca said "Screen reader on"
            mark = orca.mark()
            desk.key(win, "Tab")
            orca.wait_said(r"开始算号", mark)  # a regular expression, searched in each
                                              # utterance after the mark; returns the first
            orca.said_since(mark)             # every utterance since the mark, in order

Orca speaks through speech-dispatcher, started here with a module of its own that writes each
utterance to a file instead of a sound card. Orca's and the dispatcher's settings live in a home
folder of the case's own (inside the desktop's folder), so nothing of the user's is read or
written. Orca needs the accessibility bus (SessionBus with accessibility=True) and the program
started on it; the program should be on screen before Orca starts, so Orca finds its window
active. Raises SkipCase when Orca is not installed.
"""

import os
import re
import shutil
import subprocess

from waiting import (DEFAULT_TIMEOUT, HarnessError, SkipCase, die_with_parent, stop_process,
                     wait_until)

SPEECH_DISPATCHER = "speech-dispatcher"
ORCA = "orca"
# Orca's first words once it has connected to the desktop and to its speech server; its start
# takes some seconds of a loaded machine.
STARTED = "Screen reader on"
START_TIMEOUT = 60
# Orca speaks each text in the language it guesses; without a line for it the generic module
# sends Chinese as "?".
LANGUAGES = ("zh", "en", "c")
# Between utterances in the capture file: an utterance may span lines.
SEPARATOR = "\x1e"


def _write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class ScreenReader:
    def __init__(self, desk, bus, timeout=DEFAULT_TIMEOUT):
        for command in (ORCA, SPEECH_DISPATCHER):
            if shutil.which(command) is None:
                raise SkipCase(f"{command} is not installed (scripts/install-deps test)")
        self.desk = desk
        self.bus = bus
        self.timeout = timeout
        self.home = os.path.join(desk.folder, "screen-reader")
        self.speech = os.path.join(self.home, "speech.txt")
        self._processes = []
        self._env = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self._print_logs()
            self._stop()
            raise
        return self

    def __exit__(self, kind, value, trace):
        if kind is not None:
            self._print_logs()
        self._stop()
        return False

    # --- what was said ------------------------------------------------------------------

    def utterances(self):
        try:
            with open(self.speech, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except FileNotFoundError:
            return []
        return [piece.strip("\n") for piece in text.split(SEPARATOR)[:-1]]

    def mark(self):
        """A point in what was said; said_since and wait_said look only after it."""
        return len(self.utterances())

    def said_since(self, mark):
        return self.utterances()[mark:]

    def wait_said(self, pattern, mark, what=None, timeout=None):
        """Waits until an utterance after mark matches the regular expression; returns it."""
        expression = re.compile(pattern)

        def heard():
            for utterance in self.said_since(mark):
                if expression.search(utterance):
                    return utterance
            return None
        try:
            return wait_until(heard, what or f"Orca to say {pattern!r}",
                              timeout=timeout or self.timeout)
        except HarnessError as error:
            raise HarnessError(f"{error}; Orca said since then: {self.said_since(mark)!r}") \
                from None

    # --- lifetime -----------------------------------------------------------------------

    def _configure(self):
        config = os.path.join(self.home, "config")
        runtime = os.path.join(self.home, "runtime")
        os.makedirs(runtime, mode=0o700)
        speechd = os.path.join(config, "speech-dispatcher")
        # With no sound device any other output method makes the dispatcher abort; the generic
        # module never plays anything, it only runs the command below for each utterance.
        _write(os.path.join(speechd, "speechd.conf"),
               'AudioOutputMethod "libao"\n'
               'AddModule "capture" "sd_generic" "capture.conf"\n'
               'DefaultModule capture\n'
               'LogLevel 3\n')
        # Each language needs a voice too, or the module refuses to start.
        languages = "".join(f'GenericLanguage "{code}" "{code}" "utf-8"\n'
                            f'AddVoice "{code}" "MALE1" "{code}"\n' for code in LANGUAGES)
        _write(os.path.join(speechd, "modules", "capture.conf"),
               f"GenericExecuteSynth \"printf '%s{SEPARATOR}' \\'$DATA\\' >> '{self.speech}'\"\n"
               'GenericCmdDependency "printf"\n' + languages)
        env = dict(self.desk.env)
        env.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": config,
            "XDG_DATA_HOME": os.path.join(self.home, "data"),
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
            "XDG_RUNTIME_DIR": runtime,
            "SPEECHD_ADDRESS": "unix_socket:" + os.path.join(runtime, "speechd.sock"),
        })
        return env, speechd

    def _spawn(self, argv, label):
        log = open(os.path.join(self.home, label + ".log"), "wb")
        process = subprocess.Popen(argv, env=self._env, stdin=subprocess.DEVNULL,
                                   stdout=log, stderr=subprocess.STDOUT, cwd=self.home,
                                   preexec_fn=die_with_parent)
        log.close()
        self._processes.append(process)
        return process

    def _start(self):
        self._env, speechd = self._configure()
        socket = self._env["SPEECHD_ADDRESS"].split(":", 1)[1]
        self._spawn([SPEECH_DISPATCHER, "--run-single", "--timeout", "0",
                     "--config-dir", speechd, "--communication-method", "unix_socket",
                     "--socket-path", socket, "--log-dir", self.home], "speech-dispatcher")
        wait_until(lambda: os.path.exists(socket), "speech-dispatcher's socket")
        mark = self.mark()
        self._spawn([ORCA, "--replace", "--user-prefs", os.path.join(self.home, "orca")],
                    "orca")
        self.wait_said(re.escape(STARTED), mark, "Orca to start", START_TIMEOUT)

    def _stop(self):
        for process in reversed(self._processes):
            stop_process(process)
        self._processes.clear()

    def _print_logs(self):
        print("---- what Orca said:", self.utterances())
        for label in ("orca", "speech-dispatcher"):
            path = os.path.join(self.home, label + ".log")
            if os.path.exists(path):
                with open(path, encoding="utf-8", errors="replace") as f:
                    print(f"---- {label}.log\n{f.read()[-4000:]}")
