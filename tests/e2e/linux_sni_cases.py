"""The tray over StatusNotifierItem: a minimal host on a private session bus takes the program's
item, and calls it as a desktop's panel would."""

import os

from harness import Desktop, HarnessError, wait_until
from session_bus import SessionBus

WATCHER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sni_watcher.py")
CAPTION = "Vintrale"
CLOSE_QUESTION = "提示！"
SHOW_WINDOW, EXIT_PROGRAM = 0, 1  # the tray menu's items, top first


class Host:
    def __init__(self, desk, bus):
        self.desk = desk
        self.bus = bus
        self.watcher = bus.start_python([WATCHER], "watcher")
        self.watcher.wait_for("ready", "the notification-area host")

    def items(self):
        return [line.split(" ", 1)[1] for line in self.watcher.all()
                if line.startswith("registered ")]

    def hide_to_tray(self, win):
        """Closes the window with Yes; the item that then registers."""
        known = len(self.items())
        self.desk.key(win, "Escape")
        self.desk.answer_box(CLOSE_QUESTION, "y")
        wait_until(lambda: not self.desk.is_mapped(win), "the window to leave the screen")
        wait_until(lambda: len(self.items()) > known, "the program's item to register")
        if self.desk.tray_icons():
            raise HarnessError("the icon went to the XEmbed tray although a host is registered")
        return self.items()[-1]

    def call(self, *args):
        return self.bus.python([WATCHER, *args]).strip()

    def wait_item_gone(self, item):
        wait_until(lambda: not self.bus.has_owner(item), "the item to leave the bus")


def activating_twice_toggles_the_window_once(executable):
    with Desktop(executable) as desk, SessionBus(desk) as bus:
        host = Host(desk, bus)
        program = desk.start_program()
        win = desk.wait_window(CAPTION)
        item = host.hide_to_tray(win)
        assert host.call("tip", item) == CAPTION, "the tip is not the caption"

        # Two activations within the double-click interval: one toggle, the window comes back.
        host.call("activate", item, "2")
        wait_until(lambda: desk.is_mapped(win), "the window to come back")
        host.wait_item_gone(item)
        # Toggled once only: the second activation did not hide it again into a new item.
        assert desk.is_mapped(win) and host.items() == [item], host.items()
        assert program.running()


def context_menu_offers_its_two_entries(executable):
    for entry in (SHOW_WINDOW, EXIT_PROGRAM):
        with Desktop(executable) as desk, SessionBus(desk) as bus:
            host = Host(desk, bus)
            program = desk.start_program()
            win = desk.wait_window(CAPTION)
            item = host.hide_to_tray(win)
            host.call("context-menu", item)
            menu = desk.wait_popup_menu(program)
            desk.choose_menu_item(menu, entry)
            if entry == SHOW_WINDOW:
                wait_until(lambda: desk.is_mapped(win), "the window to come back")
                host.wait_item_gone(item)
                assert program.running()
                continue
            status = program.wait_exit()
            assert status == 0, f"exit status {status} after the menu's exit"
            assert not desk.find_windows(CLOSE_QUESTION), "the exit asked a question"
