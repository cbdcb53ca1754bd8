"""No library left beside vintrale.exe runs: not one named like a system library the program
uses, nor one named like its skin engine. The planted library leaves a marker when loaded."""

import os
import shutil

from wine_desktop import WineDesktop
from wine_window import (CLOSE_QUESTION, SECONDS, START, START_STOP, TIMED_MODE, end_normally,
                         end_with_the_error, main_window, set_line_edit, wait_button)

ENGINE = "SkinH_EL.dll"
HIDDEN = 0x2


def _read(path):
    with open(path, "rb") as file:
        return file.read()


def _plant(desk, folder, name):
    """The planted library as `name` in a new folder under the desktop's; the marker's path."""
    os.makedirs(folder)
    shutil.copyfile(os.environ["VINTRALE_WINE_PLANTED"], os.path.join(folder, name))
    return os.path.join(desk.folder, os.path.basename(folder) + ".marker")


def _start(desk, folder, marker, overrides=""):
    # Wine prefers its own builtin libraries; Windows looks in the program's folder first for
    # any library that is not one of its known DLLs, as "n,b" makes Wine do.
    overrides = "winemenubuilder.exe=d" + (";" + overrides if overrides else "")
    return desk.start_program(folder=os.path.basename(folder), extra_env={
        "WINEDLLOVERRIDES": overrides,
        "VINTRALE_PLANTED_MARKER": desk.windows_path(marker)})


def system_library_planted_beside_the_program_never_runs(executable):
    with WineDesktop(executable) as desk:
        folder = os.path.join(desk.folder, "downloads")
        marker = _plant(desk, folder, "winmm.dll")
        program = _start(desk, folder, marker, overrides="winmm=n,b")
        win = main_window(desk, program)
        # A timed run asks for the finer timer clock, the one thing taken from winmm.dll.
        desk.click_child(win, *TIMED_MODE)
        set_line_edit(desk, win, SECONDS, "1")
        desk.click_child(win, *START_STOP)
        desk.wait_caption(win, "Vintrale-[00：00：01]")
        wait_button(desk, win, START)
        desk.key(win, "Escape")
        desk.answer_box(CLOSE_QUESTION, "n")
        status = program.wait_exit()
        assert status == 0, f"ended with {status}"
        assert not os.path.exists(marker), "the winmm.dll beside the program ran"


def planted_engine_never_runs(executable):
    built = _read(os.path.join(os.path.dirname(executable), ENGINE))
    with WineDesktop(executable) as desk:
        # In the player's own folder the carried engine takes the planted file's place and the
        # program starts; in a folder of another's it is left alone and the program stops with
        # the error box. Either way the planted code never runs.
        for label, own in (("own folder", True), ("another's folder", False)):
            folder = os.path.join(desk.folder, label.replace(" ", "-").replace("'", ""))
            marker = _plant(desk, folder, ENGINE)
            engine = os.path.join(folder, ENGINE)
            planted = _read(engine)
            if not own:
                os.chown(folder, 4321, 4321)
            program = _start(desk, folder, marker)
            if own:
                main_window(desk, program)
                assert _read(engine) == built, f"{label}: the engine is not the carried one"
                found = int(desk.probe("attributes", desk.windows_path(engine)), 16)
                assert found & HIDDEN, f"{label}: attributes {found:#x}"
                assert sorted(os.listdir(folder)) == sorted([program.name, ENGINE]), \
                    f"{label}: the folder holds {os.listdir(folder)}"
                end_normally(desk, program)
            else:
                end_with_the_error(desk, program, label)
                assert _read(engine) == planted, f"{label}: another's file was changed"
            assert not os.path.exists(marker), f"{label}: the planted {ENGINE} ran"
