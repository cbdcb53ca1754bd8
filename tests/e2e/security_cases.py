"""What one user's program does about other users: their instances, their files, and what an
installed program leaves beside itself."""

import os
import re
import shutil
import subprocess

from accounts import throwaway_account
from guard_cases import CAPTION, ENGINE, ERROR, REFUSAL, end_normally, expect_refused, \
    installed_library_folder, main_window_of, windows_of
from harness import Desktop, HarnessError, wait_until


def another_users_instance_leaves_my_start_alone(executable):
    with throwaway_account() as other, Desktop(executable) as desk:
        theirs = desk.start_program(folder="theirs", run_as=other)
        main_window_of(desk, theirs)
        # The very name of theirs, from a folder of mine: only my own processes count.
        mine = desk.start_program(name=theirs.name, folder="mine")
        main_window_of(desk, mine)
        assert not desk.find_windows(REFUSAL, visible_only=False), "refused by another's instance"
        again = desk.start_program(name=theirs.name, folder="mine")
        expect_refused(desk, again, mine)
        assert theirs.running(), "the other user's instance must go on"
        end_normally(desk, mine)
        end_normally(desk, theirs)


# label: the program folder's mode and owner, who owns the library of the engine's name put there
# (None: nothing is put there), and what the start does: "error" (the error box, status 255, the
# folder as it was) or "replaced" (the carried engine in the planted file's place, the window up).
# The planted library is never run either way: only the engine the program carries ever is.
PLANTED = {
    "open-to-all": (0o777, "me", "other", "error"),
    "shared-with-sticky-bit": (0o1777, "me", "other", "error"),
    "open-to-all-without-engine": (0o777, "me", None, "error"),
    "own-file-in-anothers-folder": (0o755, "other", "me", "error"),
    "own-folder": (0o755, "me", "me", "replaced"),
}


def planted_engine_is_never_run(executable):
    planted = os.environ["VINTRALE_E2E_PLANTED_ENGINE"]
    with open(os.path.join(os.path.dirname(executable), ENGINE), "rb") as built:
        carried = built.read()
    with throwaway_account() as other, Desktop(executable) as desk:
        os.chmod(desk.folder, 0o711)  # others reach the shared folders inside, as on a real disk
        for label, (mode, folder_owner, owner, outcome) in PLANTED.items():
            folder = os.path.join(desk.folder, label)
            os.makedirs(folder)
            entry = os.path.join(folder, ENGINE)
            if owner is not None:
                shutil.copyfile(planted, entry)
                os.chmod(entry, 0o644)
                if owner == "other":
                    os.chown(entry, other.uid, other.gid)
            os.chmod(folder, mode)
            if folder_owner == "other":
                os.chown(folder, other.uid, other.gid)
            marker = os.path.join(desk.folder, label + ".marker")
            program = desk.start_program(folder=label,
                                         extra_env={"VINTRALE_PLANTED_MARKER": marker})
            if outcome == "replaced":
                main_window_of(desk, program)
                with open(entry, "rb") as now:
                    assert now.read() == carried, f"{label}: the engine is not the carried one"
                assert sorted(os.listdir(folder)) == sorted([program.name, ENGINE]), \
                    f"{label}: the folder now holds {os.listdir(folder)}"
                end_normally(desk, program)
            else:
                box = desk.wait_window(ERROR)
                assert windows_of(desk, program) == [ERROR], \
                    f"{label}: {windows_of(desk, program)}"
                desk.key(box, "Return")
                status = program.wait_exit()
                assert status == 255, f"{label}: ended with {status}"
                expected = [program.name] + ([ENGINE] if owner else [])
                assert sorted(os.listdir(folder)) == sorted(expected), \
                    f"{label}: the folder now holds {os.listdir(folder)}"
            assert not os.path.exists(marker), f"{label}: the planted library's code ran"


def installed_program_writes_nothing_beside_itself(executable):
    # The layout an installation makes: the engine in the library folder, the executable alone
    # in bin/. Run by the superuser when the tests are.
    with Desktop(executable) as desk:
        bin_folder = os.path.join(desk.folder, "prefix", "bin")
        library_folder = installed_library_folder(bin_folder)
        os.makedirs(library_folder)
        shutil.copy2(os.path.join(os.path.dirname(executable), ENGINE), library_folder)

        program = desk.start_program(folder=os.path.join("prefix", "bin"))
        main_window_of(desk, program)
        assert os.listdir(bin_folder) == [program.name], os.listdir(bin_folder)
        end_normally(desk, program)
        assert os.listdir(bin_folder) == [program.name], os.listdir(bin_folder)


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
    planted = os.environ["VINTRALE_E2E_PLANTED_ENGINE"]
    with Desktop(executable) as desk:
        desk.env.pop("LD_LIBRARY_PATH", None)  # searched first, it could hide a planted library
        library_folder = installed_library_folder(os.path.join(desk.folder, "app"))
        os.makedirs(library_folder)
        for name in names:
            shutil.copyfile(planted, os.path.join(library_folder, name))
        marker = os.path.join(desk.folder, "planted.marker")

        program = desk.start_program(folder="app", extra_env={"VINTRALE_PLANTED_MARKER": marker})
        wait_until(lambda: not program.running() or CAPTION in windows_of(desk, program),
                   "the main window, or the program's end")
        assert not os.path.exists(marker), f"the planted {names} ran"
        assert program.running(), f"ended with {program.wait_exit()}"
        end_normally(desk, program)
