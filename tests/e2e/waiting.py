"""Waiting for the desktop without sleeping for fixed times: poll until a condition holds."""

import os
import sys
import time

# The private desktop (Xvfb, openbox, trayer) is the one scripts/run and the benchmarks use.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from private_desktop import DesktopError, die_with_parent, stop_process  # noqa: E402,F401

DEFAULT_TIMEOUT = 30.0
POLL_INTERVAL = 0.05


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
