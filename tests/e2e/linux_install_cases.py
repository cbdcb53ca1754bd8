"""The Linux program as an installation lays it out: the executable in bin/, the skin engine in
the library folder beside it. (The Windows installation keeps the engine beside the program,
which the shared guard cases cover.)"""

import os
import shutil

from linux_desktop import LinuxDesktop
from program import ERROR, end_normally

ENGINE = LinuxDesktop.engine_name


def installed_library_folder(bin_folder):
    """The folder where an installation puts the engine, for a program in bin_folder."""
    return os.path.normpath(os.path.join(bin_folder, os.environ["VINTRALE_E2E_LIBRARY_FOLDER"]))


def installed_program_finds_the_engine_in_its_library_folder(executable):
    # bin/ holds a folder of the engine's name, so nothing can be written there (as a read-only
    # folder would), and loading from bin/ fails: the engine must come from the library folder.
    with LinuxDesktop(executable) as desk:
        bin_folder = os.path.join(desk.folder, "prefix", "bin")
        os.makedirs(os.path.join(bin_folder, ENGINE))
        library_folder = installed_library_folder(bin_folder)
        os.makedirs(library_folder, exist_ok=True)
        shutil.copy2(os.path.join(os.path.dirname(executable), ENGINE), library_folder)

        program = desk.start_program(folder=os.path.join("prefix", "bin"))
        desk.main_window(program)
        assert not desk.find_windows(ERROR, visible_only=False)
        assert os.path.isdir(os.path.join(bin_folder, ENGINE))
        end_normally(desk, program)


def installed_program_writes_nothing_beside_itself(executable):
    # The layout an installation makes: the engine in the library folder, the executable alone
    # in bin/. Run by the superuser when the tests are.
    with LinuxDesktop(executable) as desk:
        bin_folder = os.path.join(desk.folder, "prefix", "bin")
        library_folder = installed_library_folder(bin_folder)
        os.makedirs(library_folder)
        shutil.copy2(os.path.join(os.path.dirname(executable), ENGINE), library_folder)

        program = desk.start_program(folder=os.path.join("prefix", "bin"))
        desk.main_window(program)
        assert os.listdir(bin_folder) == [program.name], os.listdir(bin_folder)
        end_normally(desk, program)
        assert os.listdir(bin_folder) == [program.name], os.listdir(bin_folder)
