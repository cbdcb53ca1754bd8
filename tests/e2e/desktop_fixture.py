"""The desktop a shared case runs on: the Linux program on Xvfb, or the Windows program under Wine.

A case in cases/ is written once and gets its desktop from open_desktop(); ctest says which
(VINTRALE_E2E_DESKTOP: "linux" from tests/e2e/CMakeLists.txt, "windows" from
tests/e2e/wine/CMakeLists.txt). Both are the same X desktop (harness.Desktop: Xvfb, openbox,
trayer, xdotool), so what a user does through X is one call on both:

    start_program(name=None, folder=None, extra_env=None)   a fresh copy, or the same name again
    key(win, *keys), press(*keys), click_child(win, x, y, button, repeat), answer_box(caption, key)
    wait_window(caption), wait_gone(caption), find_windows(caption), window_name(win),
    wait_caption(win, caption), is_mapped(win), placed_client_geometry(win), grab(win, x, y, w, h)
    clipboard_text(), set_clipboard_text(text)             the X clipboard (Wine hands its own on)
    click_tray_icon(button, repeat), tray_icons(), tray_icon_geometry(), wait_popup_menu(program),
    choose_menu_item(menu, index), dismiss_popup_menu(menu)
    fake_command(name)                                      xdg-open is what both ask for a page
    Program: .name, .path, .running(), .wait_exit() -> the status the system reports

What only the program's own system can tell, or what differs between the two programs, is the
interface below (DesktopFixture), which each desktop answers its own way. A case that needs
anything else runs on one desktop only and lives in a module named for it.
"""

import abc
import collections
import os

# What a screen reader was told unasked so far: announcements() gives each text told (lines ended
# by "\n"), captions() the names push buttons were told by, in order (a system may tell one name
# twice in a row, as when a press also moves the focus to the button).
ScreenReaderHeard = collections.namedtuple("ScreenReaderHeard", "announcements captions")


class DesktopFixture(abc.ABC):
    system = None  # "linux" or "windows"
    engine_name = None  # the skin engine's file, written beside the program
    fatal_status = None  # how the system reports the program's status -1 after a fatal error
    line_end = None  # what ends a line of a control's text as a screen reader reads it

    @abc.abstractmethod
    def main_window(self, program):
        """The program's own main window once it is on screen (other copies may show theirs)."""

    @abc.abstractmethod
    def windows_of(self, program):
        """Captions of the program's own mapped top-level windows that have one, sorted."""

    @abc.abstractmethod
    def button_texts(self, win):
        """The texts of the window's buttons, as the system has them; None while the window is
        not to be found under the caption X shows (a caption that is just changing)."""

    @abc.abstractmethod
    def focus_mark(self, box):
        """Something that changes when the keyboard focus moves between the box's buttons."""

    @abc.abstractmethod
    def read_accessible(self, win, name):
        """What a screen reader finds of the control of that accessible name in the window:
        {"role": "text" for an edit or the results box, "text": its whole text, "editable": bool,
        "caret": the caret's offset, or None where the system tells readers none}; None while the
        reader finds no such control."""

    @abc.abstractmethod
    def text_names(self, win):
        """The names a screen reader finds on the window's text controls (edits and the results
        box)."""

    @abc.abstractmethod
    def listen_to_results_box(self, program):
        """Starts hearing what the program tells screen readers of its results box; returns a
        function giving what was told so far, one entry per time: the text told, or None where the
        system tells only that the value changed."""

    @abc.abstractmethod
    def listen_to_screen_reader(self, program):
        """Starts hearing what the program tells screen readers unasked; a ScreenReaderHeard."""

    @abc.abstractmethod
    def window_frame(self, win):
        """((left, top, width, height) of the window with its frame, (width, height) of its client
        area, (width, height) of the screen), as the system the program runs on has them."""

    @abc.abstractmethod
    def carried_engine(self):
        """The bytes of the skin engine the program carries and writes beside itself."""

    @abc.abstractmethod
    def engine_is_hidden(self, path):
        """Whether the written engine is hidden from the user's ordinary listing."""

    @abc.abstractmethod
    def library_without_the_engine_entry(self):
        """The bytes of a real library of the system that lacks the engine's entry point."""

    @abc.abstractmethod
    def engines_found_by_search(self):
        """Engines that a load by the bare name would find outside the program's folder: any
        spoils the cases where the one beside the program is damaged."""

    @abc.abstractmethod
    def planted_library(self):
        """A library that leaves a marker file when loaded (VINTRALE_PLANTED_MARKER)."""

    @abc.abstractmethod
    def start_with_marker(self, folder, marker, **options):
        """start_program in folder, telling a planted library where to leave its marker and
        letting the system load libraries from the program's folder first where it can."""


def open_desktop(executable, **options):
    """The desktop ctest asked for: LinuxDesktop or WineDesktop, entered with `with`. Options:
    screen=(width, height), tray=False (no notification area), controls=True (button_texts
    answers: on Linux that needs the accessibility bus)."""
    system = os.environ.get("VINTRALE_E2E_DESKTOP", "linux")
    if system == "windows":
        from wine_desktop import WineDesktop
        return WineDesktop(executable, **options)
    if system != "linux":
        raise ValueError(f"VINTRALE_E2E_DESKTOP={system!r}: linux or windows")
    from linux_desktop import LinuxDesktop
    return LinuxDesktop(executable, **options)
