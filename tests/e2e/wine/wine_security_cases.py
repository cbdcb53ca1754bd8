"""No library left beside vintrale.exe runs under the name of a system library the program uses:
Windows looks in the program's folder first for any library that is not one of its known DLLs.
(The planted engine is the shared case in cases/security_cases.py.) The planted library leaves a
marker when loaded."""

import os
import shutil

from program import (CLOSE_QUESTION, SECONDS, START, START_STOP, TIMED_MODE, set_line_edit,
                     wait_button)
from wine_desktop import WineDesktop


def system_library_planted_beside_the_program_never_runs(executable):
    with WineDesktop(executable) as desk:
        folder = os.path.join(desk.folder, "downloads")
        os.makedirs(folder)
        shutil.copyfile(desk.planted_library(), os.path.join(folder, "winmm.dll"))
        marker = os.path.join(desk.folder, "downloads.marker")
        program = desk.start_with_marker("downloads", marker, overrides="winmm=n,b")
        win = desk.main_window(program)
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


ANOTHER_USER = 4321


def missing_engine_is_written_and_run_in_a_folder_of_anothers_the_player_may_write(executable):
    # A folder another account owns but lets everyone write (Wine shows the others' write bit as
    # everyone's right to add files): the program writes its engine there, as in a folder of its
    # own, and runs it. Only an entry already there is left alone in such a folder.
    with WineDesktop(executable, tray=False) as desk:
        os.chmod(desk.folder, 0o711)
        folder = os.path.join(desk.folder, "shared")
        os.makedirs(folder)
        os.chown(folder, ANOTHER_USER, ANOTHER_USER)
        os.chmod(folder, 0o777)
        program = desk.start_program(folder=folder)
        win = desk.main_window(program)
        entry = os.path.join(folder, desk.engine_name)
        with open(entry, "rb") as written:
            assert written.read() == desk.carried_engine(), "not the carried engine"
        assert desk.engine_is_hidden(entry), "the engine is not hidden"
        desk.key(win, "Escape")
        desk.answer_box(CLOSE_QUESTION, "n")
        assert program.wait_exit() == 0
