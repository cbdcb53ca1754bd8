#!/usr/bin/env python3
"""The Wine prefix of one test run: wine_prefix.py make TEMPLATE WINE_RUN PROBE_EXE

`make` throws away any earlier template and makes a fresh one through scripts/wine-run (which maps
the Chinese faces), then waits for its wineserver to save the registry and end: the template is
complete on disk before any test clones it. Run by ctest as the fixture of the Wine cases, once
per run, so a changed Wine or font list is always picked up.
"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile

# Written by wineserver as it goes; everything else in a made prefix is only ever read or replaced.
_REWRITTEN = ("system.reg", "user.reg", "userdef.reg")


def make(template, wine_run, probe_exe):
    shutil.rmtree(template, ignore_errors=True)
    env = dict(os.environ, WINEPREFIX=template, WINEDEBUG="-all",
               WINEDLLOVERRIDES="winemenubuilder.exe=d")
    env.pop("DISPLAY", None)  # making a prefix shows nothing
    subprocess.run([wine_run, template, probe_exe, "attributes", "C:\\"], env=env, check=True,
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
    subprocess.run(["wineserver", "--wait"], env=env, check=True)
    remove_server_folder(template)
    if not os.path.isfile(os.path.join(template, ".vintrale-ready")):
        raise SystemExit(f"no prefix was made in {template}")


def clone(template, target):
    """A prefix of its own for one desktop. Files are hard links into the template where the file
    system allows; the registry, which wineserver rewrites, is copied."""
    if not os.path.isfile(os.path.join(template, ".vintrale-ready")):
        raise AssertionError(f"no made Wine prefix at {template}: run the fixture "
                             "(ctest --preset windows -L e2e) first")
    linked = subprocess.run(["cp", "-al", template, target], capture_output=True)
    if linked.returncode != 0:
        shutil.rmtree(target, ignore_errors=True)
        subprocess.run(["cp", "-a", template, target], check=True)
        return
    for name in _REWRITTEN:
        path = os.path.join(target, name)
        os.unlink(path)
        shutil.copy2(os.path.join(template, name), path)


def set_dpi(prefix, dpi):
    """Shows the prefix's screens at this dpi (Windows' display scale: 96 is 100 %, 144 150 %).

    Wine reads the dpi from HKCU\\Control Panel\\Desktop\\LogPixels, and only where that is
    missing from the older HKCC\\Software\\Fonts\\LogPixels, which a made prefix holds at 96; the
    first is written straight into the clone's copy of the registry, before its server starts."""
    path = os.path.join(prefix, "user.reg")
    with open(path, encoding="utf-8") as registry:
        lines = registry.read().split("\n")
    section = next((i for i, line in enumerate(lines)
                    if line.startswith("[Control Panel\\\\Desktop]")), None)
    if section is None:
        raise AssertionError(f"no Control Panel\\Desktop key in {path}")
    end = section + 1
    while end < len(lines) and lines[end].strip():
        end += 1
    kept = [line for line in lines[section + 1:end] if not line.startswith('"LogPixels"=')]
    lines[section + 1:end] = kept + [f'"LogPixels"=dword:{dpi:08x}']
    with open(path, "w", encoding="utf-8") as registry:
        registry.write("\n".join(lines))


def remove_server_folder(prefix):
    """The folder a prefix's ended server leaves behind, named after the prefix's device and
    inode: gone with it, once the server has ended."""
    status = os.stat(prefix)
    name = f"server-{status.st_dev:x}-{status.st_ino:x}"
    for folder in glob.glob(os.path.join(tempfile.gettempdir(), "wine-*", name)):
        shutil.rmtree(folder, ignore_errors=True)
        try:
            os.rmdir(os.path.dirname(folder))
        except OSError:
            pass  # another server's folder is still in it


if __name__ == "__main__":
    if len(sys.argv) != 5 or sys.argv[1] != "make":
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    make(*sys.argv[2:])
