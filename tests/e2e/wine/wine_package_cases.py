"""The zip and the installer that a player downloads, the installer run silently under Wine."""

import os
import re
import shutil
import subprocess
import zipfile

from harness import SkipCase, wait_until
from wine_desktop import WineDesktop
from wine_window import end_normally, main_window

ENGINE = "SkinH_EL.dll"

# Windows' known DLLs (the KnownDLLs key of the session manager): the loader takes them from the
# system folder whatever lies beside a program. Any other imported library it looks for in the
# program's folder first, where a download may have left one of that name. COMCTL32 is no known
# DLL, but the program's manifest binds version 6 side by side, from the system's own store.
KNOWN_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "shell32.dll", "msvcrt.dll",
              "advapi32.dll", "ole32.dll", "oleaut32.dll", "comdlg32.dll", "shlwapi.dll",
              "imm32.dll", "psapi.dll", "ws2_32.dll", "rpcrt4.dll", "sechost.dll", "combase.dll",
              "setupapi.dll", "shcore.dll", "normaliz.dll", "nsi.dll", "wldap32.dll"}
SIDE_BY_SIDE = {"comctl32.dll"}


def _package(name):
    path = os.environ.get(name)
    if not path:
        raise SkipCase(f"{name} is not set: no makensis when the build was configured")
    assert os.path.isfile(path), f"{path} is missing: build the windows_packages target"
    return path


def _read(path):
    with open(path, "rb") as file:
        return file.read()


def zip_holds_the_program_and_its_texts(executable):
    archive = _package("VINTRALE_WINE_ZIP")
    folder = os.path.basename(archive)[:-len(".zip")]
    with zipfile.ZipFile(archive) as content:
        names = sorted(n for n in content.namelist() if not n.endswith("/"))
        assert names == [f"{folder}/{n}" for n in ("LICENCE.txt", "README.txt", "vintrale.exe")], \
            names
        assert content.read(f"{folder}/vintrale.exe") == _read(executable), "not the built program"
        for text in ("README.txt", "LICENCE.txt"):
            body = content.read(f"{folder}/{text}")
            # Windows line ends throughout, and the texts read as UTF-8.
            assert body.count(b"\r\n") == body.count(b"\n") > 0, f"{text}: line ends"
            body.decode("utf-8")


def silent_install_runs_and_uninstall_removes_it(executable):
    installer = _package("VINTRALE_WINE_INSTALLER")
    with WineDesktop(executable) as desk:
        desk.wine(installer, "/S", timeout=120)
        installed = desk.drive_c("Program Files", "Vintrale")
        menu = desk.drive_c("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs",
                            "Vintrale")
        assert _read(os.path.join(installed, "vintrale.exe")) == _read(executable)
        for name in ("uninstall.exe", "README.txt", "LICENCE.txt"):
            assert os.path.isfile(os.path.join(installed, name)), os.listdir(installed)
        assert sorted(os.listdir(menu)) == ["Vintrale.lnk", "卸载 Vintrale.lnk"], os.listdir(menu)

        # The installed program starts from there and ends in order.
        program = desk.start_program(name="vintrale.exe", folder=installed)
        main_window(desk, program)
        assert os.path.exists(os.path.join(installed, ENGINE)), os.listdir(installed)
        end_normally(desk, program)

        # The uninstaller hands its work to a copy of itself and returns at once: wait for the
        # folders to go.
        desk.wine(os.path.join(installed, "uninstall.exe"), "/S", timeout=120)
        wait_until(lambda: not os.path.exists(installed),
                   f"the uninstaller to remove {installed}", timeout=60)
        wait_until(lambda: not os.path.exists(menu), "the Start-menu folder to go")


def _imports(library):
    objdump = shutil.which("x86_64-w64-mingw32-objdump")
    assert objdump, "x86_64-w64-mingw32-objdump is missing: install binutils-mingw-w64-x86-64"
    listing = subprocess.run([objdump, "-p", library], capture_output=True, text=True,
                             check=True).stdout
    return {name.lower() for name in re.findall(r"^\s*DLL Name: (\S+)", listing, re.MULTILINE)}


def program_imports_only_known_system_libraries(executable):
    # What the program and the engine it writes beside itself import, the static C++ runtime
    # included; the engine is loaded into the program, so its imports are looked for alike.
    for library in (executable, os.path.join(os.path.dirname(executable), ENGINE)):
        imports = _imports(library)
        assert imports, f"{library}: no imports found"
        foreign = sorted(imports - KNOWN_DLLS - SIDE_BY_SIDE)
        assert not foreign, f"{os.path.basename(library)} imports {foreign}: a library of " \
            "that name beside the program would be loaded in place of the system's"
