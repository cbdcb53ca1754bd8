"""Waiting for the desktop without sleeping for fixed times: poll until a condition holds."""

import ctypes
import signal
import subprocess
import time

DEFAULT_TIMEOUT = 30.0
POLL_INTERVAL = 0.05

_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


def die_with_parent():
    """preexec_fn for helpers: if the test runner is killed outright (ctest timeout), its helpers
    must not outlive it."""
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


def stop_process(process):
    """Asks a child to end, and kills it when it has not within 3 s."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(3)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class HarnessError(AssertionError):
    pass


class SkipCase(Exception):
    """Raised when this machine cannot run the case at all; the reason is printed and the case
    counts as skipped, not passed."""


def wait_until(condition, what, timeout=DEFAULT_TIMEOUT):
    """Polls condition() until it returns something truthy, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() >= deadline:
            raise HarnessError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(POLL_INTERVAL)
