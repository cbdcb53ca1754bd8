#!/usr/bin/env python3
"""Checks the Debian package the way a user meets it.

  check_deb.py build <build folder> <output folder>
      makes the package with cpack into the output folder.
  check_deb.py lint <package>
      runs lintian on it; any error or warning fails.
  check_deb.py install <package> <e2e harness folder>
      installs it with apt-get into this machine, runs the installed program on a private
      desktop (window, a run, a copy), purges it and checks that nothing is left behind.
      Needs root; without it the check is skipped (exit status 77). It never touches a vintrale
      package that it did not install itself, and whatever fails, it purges what it installed.
"""

import glob
import os
import re
import shutil
import signal
import subprocess
import sys

PACKAGE = "vintrale"
SKIPPED = 77
CAPTION = "Vintrale"
BRANDING = "Vintrale Harnwick出品-www.harnwick.com"
START_STOP = (332, 38)  # 按钮1, in the window's client area
COPY = (332, 84)  # 按钮2
RESULTS_BOX = (2, 10, 264, 254)  # 超级编辑框1: x, y, width, height
TICKET = re.compile(r"(\d\d ){6}\+\d\d")
# The unprivileged user the installed program runs as, as a player would run it: a program run
# by root could write into folders that belong to the package system.
NOBODY = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"]
APT = ["apt-get", "-o", "DPkg::Lock::Timeout=300", "-y", "--no-install-recommends"]


def fail(message):
    raise SystemExit("package check failed: " + message)


def run(argv, **options):
    result = subprocess.run(argv, capture_output=True, text=True, stdin=subprocess.DEVNULL,
                            **options)
    if result.returncode != 0:
        fail(f"{' '.join(argv)} ended with {result.returncode}:\n{result.stdout}{result.stderr}")
    return result.stdout


def build(build_folder, output):
    shutil.rmtree(output, ignore_errors=True)
    os.makedirs(output)
    run(["cpack", "-G", "DEB", "-B", output,
         "--config", os.path.join(build_folder, "CPackConfig.cmake")], cwd=build_folder)
    found = glob.glob(os.path.join(output, PACKAGE + "_*.deb"))
    if len(found) != 1:
        fail(f"cpack made {found} instead of one {PACKAGE} package")
    # A stable name for the checks that follow.
    shutil.copy2(found[0], os.path.join(output, PACKAGE + ".deb"))
    print("built", os.path.basename(found[0]))


def lint(deb):
    result = subprocess.run(["lintian", "--display-info", deb], capture_output=True, text=True,
                            stdin=subprocess.DEVNULL)
    print(result.stdout, end="")
    print(result.stderr, end="", file=sys.stderr)
    # E: errors, W: warnings; I: (information) and the rest do not count.
    bad = [line for line in result.stdout.splitlines() if line[:2] in ("E:", "W:")]
    if bad or result.returncode not in (0, 1):
        fail(f"lintian found {len(bad)} errors and warnings")
    print("lintian: no error, no warning")


def installed_version():
    result = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Status}", PACKAGE],
                            capture_output=True, text=True)
    return result.stdout.strip() if result.returncode == 0 else ""


def run_installed_program(harness):
    sys.path.insert(0, harness)
    sys.dont_write_bytecode = True
    from harness import Desktop, Program, wait_until  # noqa: E402 (found only now)

    program_path = shutil.which(PACKAGE, path="/usr/bin")
    if not program_path:
        fail("the package installed no /usr/bin/vintrale")
    with Desktop(program_path) as desk:
        log_path = os.path.join(desk.folder, "installed.log")
        env = dict(desk.env, HOME="/nonexistent")
        env.pop("XDG_RUNTIME_DIR", None)
        with open(log_path, "wb") as log:
            process = subprocess.Popen(NOBODY + [program_path], env=env, cwd="/",
                                       stdin=subprocess.DEVNULL, stdout=log,
                                       stderr=subprocess.STDOUT)
        program = Program(process, program_path, log_path)
        desk.programs.append(program)
        win = desk.wait_window(CAPTION)
        empty = desk.grab(win, *RESULTS_BOX)
        desk.click_child(win, *START_STOP)
        desk.wait_caption(win, BRANDING)
        wait_until(lambda: desk.grab(win, *RESULTS_BOX) != empty, "tickets in the box")
        desk.click_child(win, *START_STOP)
        desk.set_clipboard_text("before")
        desk.click_child(win, *COPY)
        desk.answer_box("恭喜！", "Return")
        text = wait_until(lambda: (t := desk.clipboard_text()) != "before" and t, "the copy")
        lines = text.splitlines()
        if len(lines) != 5 or not all(TICKET.fullmatch(line) for line in lines):
            fail(f"the installed program copied {text!r}, not five tickets")
        desk.close_window(win)
        desk.answer_box("提示！", "n")
        status = program.wait_exit()
        if status != 0:
            fail(f"the installed program ended with {status}:\n{program.output()}")
    print("installed program: window, a run of five tickets, a copy, exit status 0")


def install_run_purge(deb, harness):
    if os.geteuid() != 0:
        print(f"skipped: installing {PACKAGE} into the machine needs root")
        return SKIPPED
    if installed_version():
        fail(f"a {PACKAGE} package is already on this machine ({installed_version()}); this "
             f"check does not touch it. Remove it with apt-get purge {PACKAGE} first.")
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    files = []
    try:
        run(APT + ["install", os.path.abspath(deb)], env=env)
        files = run(["dpkg-query", "-L", PACKAGE]).splitlines()
        expected = {"/usr/bin/vintrale", "/usr/share/man/man1/vintrale.1.gz",
                    "/usr/share/doc/vintrale/copyright", "/usr/share/doc/vintrale/changelog.gz"}
        missing = expected - set(files)
        if missing:
            fail(f"the package lacks {sorted(missing)}")
        run_installed_program(harness)
    finally:
        # Whatever happened above, the machine is left without the package.
        if installed_version():
            run(APT + ["purge", PACKAGE], env=env)
    if installed_version():
        fail(f"{PACKAGE} is still known to dpkg after the purge: {installed_version()}")
    left = [path for path in files if os.path.isfile(path) or os.path.islink(path)]
    # Files the program may write beside itself must not outlive the package either.
    left += [path for path in ("/usr/bin/.SkinH_EL.so",) if os.path.lexists(path)]
    if left:
        fail(f"left behind after the purge: {left}")
    print(f"purged: none of the {len(files)} paths of the package is left")
    return 0


def _end_on_signal(number, _frame):
    # ctest's timeout or the user's Ctrl+C: unwind, so the package is purged on the way out.
    raise SystemExit(f"interrupted by signal {number}")


def main(argv):
    signal.signal(signal.SIGTERM, _end_on_signal)
    signal.signal(signal.SIGINT, _end_on_signal)
    if len(argv) == 4 and argv[1] == "build":
        build(argv[2], argv[3])
        return 0
    if len(argv) == 3 and argv[1] == "lint":
        lint(argv[2])
        return 0
    if len(argv) == 4 and argv[1] == "install":
        return install_run_purge(argv[2], argv[3])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
