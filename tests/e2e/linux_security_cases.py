"""What one user's Linux program does about other users: their instances, folders open to all,
and libraries planted for the dynamic loader. (What both programs do about a planted engine is
cases/security_cases.py.)"""

import os
import re
import shutil
import subprocess

from accounts import throwaway_account
from guard_cases import expect_refused
from harness import HarnessError, wait_until
from linux_desktop import LinuxDesktop
from linux_install_cases import installed_library_folder
from program import CAPTION, REFUSAL, end_normally, end_with_the_error

ENGINE = LinuxDesktop.engine_name


def another_users_instance_leaves_my_start_alone(executable):
    with throwaway_account() as other, LinuxDesktop(executable) as desk:
        theirs = desk.start_program(folder="theirs", run_as=other)
        desk.main_window(theirs)
        # The very name of theirs, from a folder of mine: only my own processes count.
        mine = desk.start_program(name=theirs.name, folder="mine")
        desk.main_window(mine)
        assert not desk.find_windows(REFUSAL, visible_only=False), "refused by another's instance"
        again = desk.start_program(name=theirs.name, folder="mine")
        expect_refused(desk, again, mine)
        assert theirs.running(), "the other user's instance must go on"
        end_normally(desk, mine)
        end_normally(desk, theirs)


# label: the program folder's mode, and who owns the library of the engine's name put there (None:
# nothing is put there). A folder that others may write to is never one to load from or write
# into, even the user's own: the error box, status 255, the folder as it was, and the planted
# library never run. (Windows has no such modes: its folders' owners decide, which the shared
# case tries on both.)
PLANTED = {
    "open-to-all": (0o777, "other"),
    "shared-with-sticky-bit": (0o1777, "other"),
    "open-to-all-without-engine": (0o777, None),
}

# What the player's LD_LIBRARY_PATH may hold. An empty entry, which appending to an unset
# variable leaves, and "." both make the loader search the current folder, which the start makes
# the program's own: no search may then reach the file the trust test passed over.
LIBRARY_PATHS = {
    "unset": None,
    "empty entry": ":",
    "current folder": ".",
    "missing folder then empty entry": "/nonexistent:",
}


def planted_engine_in_a_folder_open_to_all_is_never_run(executable):
    with throwaway_account() as other, LinuxDesktop(executable) as desk:
        os.chmod(desk.folder, 0o711)  # others reach the shared folders inside, as on a real disk
        for path_label, library_path in LIBRARY_PATHS.items():
            for label, (mode, owner) in PLANTED.items():
                folder = os.path.join(desk.folder, f"{label}-{len(desk.programs)}")
                os.makedirs(folder)
                entry = os.path.join(folder, ENGINE)
                if owner is not None:
                    shutil.copyfile(desk.planted_library(), entry)
                    os.chmod(entry, 0o644)
                    os.chown(entry, other.uid, other.gid)
                os.chmod(folder, mode)
                if library_path is None:
                    desk.env.pop("LD_LIBRARY_PATH", None)
                else:
                    desk.env["LD_LIBRARY_PATH"] = library_path
                marker = os.path.join(desk.folder, os.path.basename(folder) + ".marker")
                program = desk.start_with_marker(os.path.basename(folder), marker)
                what = f"LD_LIBRARY_PATH {path_label}, {label}"
                try:
                    end_with_the_error(desk, program, what)
                except HarnessError:
                    assert not os.path.exists(marker), f"{what}: the planted library's code ran"
                    raise
                expected = [program.name] + ([ENGINE] if owner else [])
                assert sorted(os.listdir(folder)) == sorted(expected), \
                    f"{what}: the folder now holds {os.listdir(folder)}"
                assert not os.path.exists(marker), f"{what}: the planted library's code ran"
                print(f"{what}: the error box, status 255, no marker")


def readelf(option, executable):
    return subprocess.run(["readelf", option, executable], capture_output=True, text=True,
                          check=True).stdout


def loader_never_takes_a_library_planted_beside_a_copy(executable):
    # Whoever may write next to the folder a copy is started from can make the folder where an
    # installation keeps the engine, and put there a library named like one the program needs
    # before main() runs. The dynamic loader must never look there: the program starts on the
    # system's libraries and the planted code never runs.
    needed = re.findall(r"\(NEEDED\)\s+Shared library: \[(.+)\]", readelf("-d", executable))
    # A library lacking the symbol versions the program asks of it is refused by the loader
    # before any of its code runs; one asked no version shows the marker when it is loaded.
    versioned = set(re.findall(r"File: (\S+)", readelf("-V", executable)))
    names = [name for name in needed if name not in versioned]
    if not names:
        raise HarnessError(f"every library the program needs is versioned: {needed}")
    with LinuxDesktop(executable) as desk:
        planted = desk.planted_library()
        desk.env.pop("LD_LIBRARY_PATH", None)  # searched first, it could hide a planted library
        library_folder = installed_library_folder(os.path.join(desk.folder, "app"))
        os.makedirs(library_folder)
        for name in names:
            shutil.copyfile(planted, os.path.join(library_folder, name))
        marker = os.path.join(desk.folder, "planted.marker")

        program = desk.start_program(folder="app", extra_env={"VINTRALE_PLANTED_MARKER": marker})
        wait_until(lambda: not program.running() or CAPTION in desk.windows_of(program),
                   "the main window, or the program's end")
        assert not os.path.exists(marker), f"the planted {names} ran"
        assert program.running(), f"ended with {program.wait_exit()}"
        end_normally(desk, program)
