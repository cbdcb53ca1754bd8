"""What the installer refuses and what its uninstaller leaves alone, run silently under Wine.

Wine keeps no access list of its own for a folder: it shows one made from the Linux mode bits
(the owner, SYSTEM, and everyone with the others' bits), so a folder outside Program Files does
not inherit a list that lets other accounts in here. The cases test the installer's decision, to
refuse such a folder for an install for all users, not the list Windows would give it."""

import os
import shutil
import subprocess

from wine_desktop import WineDesktop
from wine_package_cases import (_check_installed, _entry, _kinds, _linux_path, _package,
                                _uninstall, ENGINE)
from program import end_normally

REFUSED = 2  # the status of a run that the installer or uninstaller turned down


def _status(desk, *argv):
    """Runs a Windows program in the prefix and returns its status."""
    return subprocess.run([desk.wine_run, desk.prefix, *argv], env=desk.env,
                          capture_output=True, timeout=120, stdin=subprocess.DEVNULL).returncode


def _listing(folder):
    return sorted(os.listdir(folder)) if os.path.isdir(folder) else None


# folder given with /D=, and whether an install for all users may go there.
ALL_USERS_FOLDERS = [
    (r"C:\Games\Vintrale", False),
    (r"C:\Program Files Extra\Vintrale", False),
    (r"C:\Program Files", False),
    (r"C:\Program Files\Vintrale Custom", True),
]


def all_users_install_goes_only_into_program_files(executable):
    installer = _package("VINTRALE_WINE_INSTALLER")
    with WineDesktop(executable, tray=False) as desk:
        for folder, allowed in ALL_USERS_FOLDERS:
            # /D= takes the rest of the command line as it stands, spaces and all, and is not
            # seen when quoted: its words go as words.
            status = _status(desk, installer, "/S", "/AllUsers", *f"/D={folder}".split(" "))
            entry = _entry(desk, "HKLM")
            where = _linux_path(desk, folder)
            if allowed:
                assert status == 0, f"{folder}: status {status}"
                assert entry and entry["InstallLocation"][1] == folder, f"{folder}: {entry}"
                assert os.path.isfile(os.path.join(where, "vintrale.exe")), _listing(where)
            else:
                assert status == REFUSED, f"{folder}: status {status}"
                assert entry is None, f"{folder}: an entry was made: {entry}"
                assert not os.path.exists(os.path.join(where, "vintrale.exe")), \
                    f"{folder}: the program was put there"
        # The player's own install may go where the player likes: only they run it.
        games = r"C:\Games\Vintrale"
        assert _status(desk, installer, "/S", "/CurrentUser", f"/D={games}") == 0
        assert _entry(desk, "HKCU")["InstallLocation"][1] == games


def uninstall_while_the_program_runs_keeps_the_install_and_its_entry(executable):
    installer = _package("VINTRALE_WINE_INSTALLER")
    with WineDesktop(executable, tray=False) as desk:
        desk.wine(installer, "/S", "/CurrentUser", timeout=120)
        entry = _check_installed(desk, executable, "/CurrentUser")
        folder = _kinds(desk)["/CurrentUser"][1]
        installed = _linux_path(desk, folder)
        before = _listing(installed)
        program = desk.start_program(name="vintrale.exe", folder=installed)
        desk.main_window(program)
        assert os.path.exists(os.path.join(installed, ENGINE)), _listing(installed)

        # _?= runs the uninstaller in place, so its status is the answer.
        status = _status(desk, os.path.join(installed, "uninstall.exe"), "/S", f"_?={folder}")
        assert status == REFUSED, f"status {status}"
        assert _listing(installed) == before, f"files were taken away: {_listing(installed)}"
        assert _entry(desk, "HKCU") == entry, "the entry went while the folder stayed"

        # Once the program has ended the same uninstaller takes it all away.
        end_normally(desk, program)
        _uninstall(desk, entry, "/CurrentUser")


def copied_uninstaller_deletes_nothing_where_it_stands(executable):
    installer = _package("VINTRALE_WINE_INSTALLER")
    with WineDesktop(executable, tray=False) as desk:
        desk.wine(installer, "/S", "/CurrentUser", timeout=120)
        entry = _check_installed(desk, executable, "/CurrentUser")
        installed = _linux_path(desk, _kinds(desk)["/CurrentUser"][1])
        # The player's own files, beside a copy of the uninstaller.
        elsewhere = desk.drive_c("Documents", "notes")
        os.makedirs(elsewhere)
        for name in ("README.txt", "LICENCE.txt", "vintrale.exe", ENGINE):
            with open(os.path.join(elsewhere, name), "w") as file:
                file.write(f"the player's {name}\n")
        shutil.copyfile(os.path.join(installed, "uninstall.exe"),
                        os.path.join(elsewhere, "uninstall.exe"))
        before = _listing(elsewhere)

        status = _status(desk, os.path.join(elsewhere, "uninstall.exe"), "/S",
                         r"_?=C:\Documents\notes")
        assert status == REFUSED, f"status {status}"
        assert _listing(elsewhere) == before, f"the copy deleted files: {_listing(elsewhere)}"
        for name in ("README.txt", "LICENCE.txt", "vintrale.exe", ENGINE):
            with open(os.path.join(elsewhere, name)) as file:
                assert file.read() == f"the player's {name}\n", f"{name} was changed"
        assert _check_installed(desk, executable, "/CurrentUser") == entry
