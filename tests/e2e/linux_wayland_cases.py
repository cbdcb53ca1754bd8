"""The program as a Wayland client: weston runs as a nested compositor on the private X desktop,
so the program sees only Wayland, and the keyboard reaches it through weston's window. What
the program shows is read over the accessibility bus, which works the same on Wayland."""

import json
import os
import subprocess
import tempfile

from harness import Desktop, HarnessError, wait_until
from linux_desktop import ATSPI_PROBE as PROBE
from program import BRANDING, CAPTION, RESULTS_NAME, check_tickets
from session_bus import SessionBus


class Compositor:
    """weston on the desktop's X server, with its own socket and runtime folder."""

    def __init__(self, desk):
        self.desk = desk
        self.runtime = tempfile.mkdtemp(prefix="runtime-", dir=desk.folder)  # mode 0700
        self.socket = f"vintrale-wayland-{os.getpid()}"
        self.env = {"XDG_RUNTIME_DIR": self.runtime, "WAYLAND_DISPLAY": self.socket}
        desk._start_helper(["env", f"XDG_RUNTIME_DIR={self.runtime}", "weston",
                            "--backend=x11-backend.so", "--use-pixman", "--width=800",
                            "--height=600", "--no-config", f"--socket={self.socket}"], "weston")
        wait_until(lambda: os.path.exists(os.path.join(self.runtime, self.socket)),
                   "weston's socket")
        # Found by its class: weston names its window only in the UTF-8 property, which xdotool's
        # name search does not read.
        self.window = wait_until(
            lambda: desk._xdotool("search", "--onlyvisible", "--class", "^Weston Compositor$"),
            "weston's window")[0]

    def key(self, *keys):
        """Keys as the user presses them into the compositor's window."""
        self.desk.key(self.window, *keys)

    def paste(self):
        result = subprocess.run(["wl-paste", "--no-newline"], env=dict(self.desk.env, **self.env),
                                capture_output=True, text=True, timeout=10,
                                stdin=subprocess.DEVNULL)
        if result.returncode != 0:
            raise HarnessError(f"wl-paste failed: {result.stderr}")
        return result.stdout


def _probe(bus, *args):
    try:
        return json.loads(bus.python([PROBE, *args]))
    except HarnessError:
        return None


def starts_draws_stops_copies_and_closes(executable):
    with Desktop(executable) as desk, SessionBus(desk, accessibility=True) as bus:
        wayland = Compositor(desk)
        program = desk.start_program(extra_env=dict(wayland.env, QT_QPA_PLATFORM="wayland"))
        name = program.name

        def box(window):
            return _probe(bus, "read", name, window, RESULTS_NAME)

        wait_until(lambda: box(CAPTION), "the window over Wayland")
        assert not desk.find_windows(CAPTION), "the window went to X instead of Wayland"

        # The focus starts on 标签1: Tab, Tab reaches 按钮1, and Enter presses it.
        wayland.key("Tab", "Tab", "Return")
        wait_until(lambda: (b := box(BRANDING)) and b["text"], "tickets in the box")
        wayland.key("Return")
        wait_until(lambda: _probe(bus, "read", name, BRANDING, "开始算号"), "the run to stop")
        shown = box(BRANDING)["text"]
        check_tickets(shown, 5)

        wayland.key("Tab", "Return")  # 按钮2 copies
        wait_until(lambda: "恭喜！" in (_probe(bus, "windows", name) or []), "the copy's box")
        wayland.key("Return")
        wait_until(lambda: "恭喜！" not in (_probe(bus, "windows", name) or ["恭喜！"]),
                   "the copy's box to close")
        assert wayland.paste() == shown, "the clipboard does not hold the box's tickets"

        # Weston gives the keyboard to no window once a message box has gone; its window
        # switcher (Super+Tab) hands it back to the main window, as a user would.
        wayland.key("super+Tab")
        wayland.key("Escape")
        wait_until(lambda: "提示！" in (_probe(bus, "windows", name) or []), "the close question")
        wayland.key("n")
        status = program.wait_exit()
        assert status == 0, f"exit status {status}:\n{program.output()}"
