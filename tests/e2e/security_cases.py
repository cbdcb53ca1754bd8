"""What one user's program does about other users: their instances, their files, and what an
installed program leaves beside itself."""

import os
import shutil

from accounts import throwaway_account
from guard_cases import ENGINE, ERROR, REFUSAL, end_normally, expect_refused, main_window_of, \
    run_path_of, windows_of
from harness import Desktop, HarnessError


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


# label: the program folder's mode, who owns the library of the engine's name put there (None:
# nothing is put there), and whether the program may run it.
PLANTED = {
    "open-to-all": (0o777, "other", False),
    "shared-with-sticky-bit": (0o1777, "other", False),
    "open-to-all-without-engine": (0o777, None, False),
    "own-folder": (0o755, "me", True),
}


def planted_engine_is_never_run(executable):
    planted = os.environ["VINTRALE_E2E_PLANTED_ENGINE"]
    with throwaway_account() as other, Desktop(executable) as desk:
        os.chmod(desk.folder, 0o711)  # others reach the shared folders inside, as on a real disk
        for label, (mode, owner, runs) in PLANTED.items():
            folder = os.path.join(desk.folder, label)
            os.makedirs(folder)
            entry = os.path.join(folder, ENGINE)
            if owner is not None:
                shutil.copyfile(planted, entry)
                os.chmod(entry, 0o644)
                if owner == "other":
                    os.chown(entry, other.uid, other.gid)
            os.chmod(folder, mode)
            marker = os.path.join(desk.folder, label + ".marker")
            program = desk.start_program(folder=label,
                                         extra_env={"VINTRALE_PLANTED_MARKER": marker})
            if runs:
                main_window_of(desk, program)
                assert os.path.exists(marker), f"{label}: the user's own engine was not loaded"
                end_normally(desk, program)
                continue

            box = desk.wait_window(ERROR)
            assert windows_of(desk, program) == [ERROR], f"{label}: {windows_of(desk, program)}"
            desk.key(box, "Return")
            status = program.wait_exit()
            assert status == 255, f"{label}: ended with {status}"
            assert not os.path.exists(marker), f"{label}: the planted library's code ran"
            expected = [program.name] + ([ENGINE] if owner else [])
            assert sorted(os.listdir(folder)) == sorted(expected), \
                f"{label}: the folder now holds {os.listdir(folder)}"


def installed_program_writes_nothing_beside_itself(executable):
    # The layout an installation makes: the engine in the library folder that the executable's
    # run path names, the executable alone in bin/. Run by the superuser when the tests are.
    with Desktop(executable) as desk:
        bin_folder = os.path.join(desk.folder, "prefix", "bin")
        run_path = [p for p in run_path_of(executable) if "$ORIGIN" in p]
        if not run_path:
            raise HarnessError(f"no run path relative to the executable: {run_path_of(executable)}")
        library_folder = os.path.normpath(run_path[0].replace("$ORIGIN", bin_folder))
        os.makedirs(library_folder)
        shutil.copy2(os.path.join(os.path.dirname(executable), ENGINE), library_folder)

        program = desk.start_program(folder=os.path.join("prefix", "bin"))
        main_window_of(desk, program)
        assert os.listdir(bin_folder) == [program.name], os.listdir(bin_folder)
        end_normally(desk, program)
        assert os.listdir(bin_folder) == [program.name], os.listdir(bin_folder)
