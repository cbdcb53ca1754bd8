"""A library planted where the program writes its skin engine never runs. The planted library
leaves a marker file when loaded."""

import os
import shutil

from desktop_fixture import open_desktop
from program import end_normally, end_with_the_error

ANOTHER_USER = 4321

# label: who owns the program's folder, who owns the library of the engine's name put there, and
# what the start does: "replaced" (the carried engine in the planted file's place, the window up)
# or "error" (the error box alone, the status of -1, the folder as it was). The planted library is
# never run either way: only the engine the program carries ever is.
PLANTED = {
    "own-folder": ("me", "me", "replaced"),
    "anothers-folder": ("other", "other", "error"),
    "own-file-in-anothers-folder": ("other", "me", "error"),
}


def planted_engine_is_never_run(executable):
    with open_desktop(executable) as desk:
        carried = desk.carried_engine()
        os.chmod(desk.folder, 0o711)  # others reach the folders inside, as on a real disk
        for label, (folder_owner, owner, outcome) in PLANTED.items():
            folder = os.path.join(desk.folder, label)
            os.makedirs(folder)
            entry = os.path.join(folder, desk.engine_name)
            shutil.copyfile(desk.planted_library(), entry)
            os.chmod(entry, 0o644)
            with open(entry, "rb") as file:
                planted = file.read()
            if owner == "other":
                os.chown(entry, ANOTHER_USER, ANOTHER_USER)
            if folder_owner == "other":
                os.chown(folder, ANOTHER_USER, ANOTHER_USER)
            marker = os.path.join(desk.folder, label + ".marker")
            program = desk.start_with_marker(label, marker)
            if outcome == "replaced":
                desk.main_window(program)
                with open(entry, "rb") as now:
                    assert now.read() == carried, f"{label}: the engine is not the carried one"
                assert desk.engine_is_hidden(entry), f"{label}: the engine is not hidden"
                assert sorted(os.listdir(folder)) == sorted([program.name, desk.engine_name]), \
                    f"{label}: the folder now holds {os.listdir(folder)}"
                end_normally(desk, program)
            else:
                end_with_the_error(desk, program, label)
                with open(entry, "rb") as now:
                    assert now.read() == planted, f"{label}: another's file was changed"
                assert sorted(os.listdir(folder)) == sorted([program.name, desk.engine_name]), \
                    f"{label}: the folder now holds {os.listdir(folder)}"
            assert not os.path.exists(marker), f"{label}: the planted library's code ran"
