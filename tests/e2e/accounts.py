"""A second user on the machine, made for one case and removed after it.

    with throwaway_account() as other:   # SkipCase when accounts cannot be made here
        desk.start_program(run_as=other)  # .name, .uid, .gid

Making an account needs the superuser and useradd; running as it needs setpriv. Tests that run
side by side each make their own account, so a busy password file is waited for, not failed on.
"""

import contextlib
import os
import pwd
import shutil
import subprocess

from waiting import SkipCase, wait_until

_ADMIN_PATH = os.pathsep.join([os.environ.get("PATH", ""), "/usr/sbin", "/sbin"])
_EXISTS = 9  # useradd: the name is taken


class Account:
    def __init__(self, name):
        entry = pwd.getpwnam(name)
        self.name = name
        self.uid = entry.pw_uid
        self.gid = entry.pw_gid


def _tool(name):
    path = shutil.which(name, path=_ADMIN_PATH)
    if path is None:
        raise SkipCase(f"a second account cannot be made here: {name} is not installed")
    return path


def _run(argv):
    return subprocess.run(argv, capture_output=True, text=True, stdin=subprocess.DEVNULL)


def _busy(result):
    """The password or group file is locked by another process (another test's account)."""
    return result.returncode != 0 and "lock" in result.stderr.lower()


@contextlib.contextmanager
def throwaway_account():
    if os.geteuid() != 0:
        raise SkipCase("a second account cannot be made here: the tests do not run as root")
    useradd, userdel = _tool("useradd"), _tool("userdel")
    _tool("setpriv")
    name = f"vintrale-e2e-{os.getpid()}"

    def removed():
        return not _busy(_run([userdel, name]))

    def created():
        result = _run([useradd, "--system", "--user-group", "--no-create-home",
                       "--home-dir", "/nonexistent", "--shell", "/usr/sbin/nologin", name])
        if result.returncode == 0:
            return True
        if result.returncode == _EXISTS:  # left behind by a run that was killed outright
            wait_until(removed, f"the old account {name} to be removed")
            return False
        if _busy(result):
            return False
        raise SkipCase(f"a second account cannot be made here: useradd said "
                       f"{result.stderr.strip()!r} ({result.returncode})")

    wait_until(created, f"the account {name} to be made")
    try:
        yield Account(name)
    finally:
        wait_until(removed, f"the account {name} to be removed")
