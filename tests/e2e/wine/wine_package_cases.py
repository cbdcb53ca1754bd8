"""The zip and the installer that a player downloads, the installer run silently under Wine."""

import os
import re
import shutil
import subprocess
import zipfile

from harness import SkipCase, wait_until
from wine_desktop import WineDesktop
from program import end_normally

ENGINE = "SkinH_EL.dll"
PUBLISHER = "Harnwick"
COPYRIGHT = "Copyright 2026 Harnwick"
UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Vintrale"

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
        desk.main_window(program)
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


def _version():
    version = os.environ.get("VINTRALE_VERSION")
    if not version:
        raise SkipCase("VINTRALE_VERSION is not set: run the case through ctest --preset windows")
    return version


def _pairs(text):
    return dict(line.split("\t", 1) for line in text.splitlines() if line)


def version_resources_carry_the_project_version(executable):
    version = _version()
    # Windows reads the block its Translation entry names: the texts are Simplified Chinese.
    files = [
        (executable, "app", {"FileDescription": "Vintrale 双色球选号",
                             "InternalName": "vintrale", "OriginalFilename": "vintrale.exe"}),
        (os.path.join(os.path.dirname(executable), ENGINE), "dll",
         {"FileDescription": "Vintrale 窗口皮肤引擎", "InternalName": "SkinH_EL",
          "OriginalFilename": ENGINE}),
    ]
    installer = os.environ.get("VINTRALE_WINE_INSTALLER")
    if installer:
        files.append((installer, "app", {"FileDescription": "Vintrale 安装程序",
                                         "InternalName": "vintrale-setup",
                                         "OriginalFilename": os.path.basename(installer)}))
    else:
        print("no installer was built (no makensis): its resource is not checked")
    with WineDesktop(executable, tray=False) as desk:
        for path, file_type, own in files:
            found = desk.probe("version", desk.windows_path(path))
            assert found is not None, f"{os.path.basename(path)} has no version resource"
            expected = {"Translation": "080404b0", "FixedFileVersion": f"{version}.0",
                        "FixedProductVersion": f"{version}.0", "FileType": file_type,
                        "CompanyName": PUBLISHER, "ProductName": "Vintrale",
                        "FileVersion": version, "ProductVersion": version,
                        "LegalCopyright": COPYRIGHT, **own}
            assert _pairs(found) == expected, f"{os.path.basename(path)}: {found}"


# The two kinds of installation: where each puts the program and its Start-menu folder, and the
# registry root its uninstall entry goes under.
def _kinds(desk):
    # The prefix's one profile besides Public is the player's.
    users = [name for name in os.listdir(desk.drive_c("users")) if name != "Public"]
    assert len(users) == 1, users
    user = users[0]
    start_menu = ("Microsoft", "Windows", "Start Menu", "Programs", "Vintrale")
    return {
        "/CurrentUser": ("HKCU", rf"C:\users\{user}\AppData\Local\Programs\Vintrale",
                         ("users", user, "AppData", "Roaming", *start_menu)),
        "/AllUsers": ("HKLM", r"C:\Program Files\Vintrale", ("ProgramData", *start_menu)),
    }


def _linux_path(desk, windows_path):
    assert windows_path.startswith("C:\\"), windows_path
    return desk.drive_c(*windows_path[3:].split("\\"))


def _entry(desk, root):
    found = desk.probe("values", f"{root}\\{UNINSTALL_KEY}")
    return None if found is None else {name: tuple(value.split("\t", 1))
                                       for name, value in _pairs(found).items()}


def _expected_entry(desk, folder):
    installed = _linux_path(desk, folder)
    size = sum(os.path.getsize(os.path.join(installed, name)) for name in os.listdir(installed))
    uninstaller = f'"{folder}\\uninstall.exe"'
    return {
        "DisplayName": ("REG_SZ", "Vintrale"),
        "DisplayVersion": ("REG_SZ", _version()),
        "Publisher": ("REG_SZ", PUBLISHER),
        "DisplayIcon": ("REG_SZ", f"{folder}\\vintrale.exe,0"),
        "EstimatedSize": ("REG_DWORD", str((size + 1023) // 1024)),
        "InstallLocation": ("REG_SZ", folder),
        "UninstallString": ("REG_SZ", uninstaller),
        "QuietUninstallString": ("REG_SZ", f"{uninstaller} /S"),
        "NoModify": ("REG_DWORD", "1"),
        "NoRepair": ("REG_DWORD", "1"),
    }


def _check_installed(desk, executable, switch):
    root, folder, menu = _kinds(desk)[switch]
    installed = _linux_path(desk, folder)
    assert os.path.isdir(installed), f"{switch}: nothing in {folder}"
    assert _read(os.path.join(installed, "vintrale.exe")) == _read(executable)
    assert sorted(os.listdir(installed)) == sorted(
        ["vintrale.exe", ENGINE, "README.txt", "LICENCE.txt", "uninstall.exe"]), \
        os.listdir(installed)
    assert sorted(os.listdir(desk.drive_c(*menu))) == ["Vintrale.lnk", "卸载 Vintrale.lnk"]
    entry = _entry(desk, root)
    assert entry == _expected_entry(desk, folder), f"{switch}: {root} entry {entry}"
    return entry


def _check_gone(desk, switch):
    root, folder, menu = _kinds(desk)[switch]
    assert _entry(desk, root) is None, f"{switch}: the {root} entry is still there"
    assert not os.path.exists(_linux_path(desk, folder)), f"{switch}: {folder} is still there"
    assert not os.path.exists(desk.drive_c(*menu)), f"{switch}: the Start-menu folder is left"


def _uninstall(desk, entry, switch):
    root, folder, _ = _kinds(desk)[switch]
    found = re.fullmatch(r'"([^"]+)" /S', entry["QuietUninstallString"][1])
    assert found, entry["QuietUninstallString"]
    # The uninstaller hands its work to a copy of itself and returns at once.
    desk.wine(found.group(1), "/S", timeout=120)
    wait_until(lambda: _entry(desk, root) is None and
               not os.path.exists(_linux_path(desk, folder)),
               f"the uninstaller to remove {folder} and its {root} entry", timeout=60)
    _check_gone(desk, switch)


def installs_for_one_user_and_for_all_each_register_and_uninstall_alone(executable):
    installer = _package("VINTRALE_WINE_INSTALLER")
    # A player without administrator rights runs it without being asked for them; an
    # administrator is asked, and may still choose an installation of their own.
    manifest = re.search(rb'requestedExecutionLevel level="(\w+)"', _read(installer))
    assert manifest and manifest.group(1) == b"highestAvailable", manifest
    with WineDesktop(executable, tray=False) as desk:
        desk.wine(installer, "/S", "/CurrentUser", timeout=120)
        mine = _check_installed(desk, executable, "/CurrentUser")
        _check_gone(desk, "/AllUsers")

        desk.wine(installer, "/S", "/AllUsers", timeout=120)
        everyone = _check_installed(desk, executable, "/AllUsers")

        # Each uninstaller takes away its own installation and leaves the other as it was.
        _uninstall(desk, mine, "/CurrentUser")
        assert _check_installed(desk, executable, "/AllUsers") == everyone
        _uninstall(desk, everyone, "/AllUsers")
