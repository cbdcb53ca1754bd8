#!/usr/bin/env python3
"""Soak: soak.py <executable> <minutes>

Churns 1,000 tickets in the real program on a private desktop for the given minutes and samples
its resident memory once a minute. After a two-minute warm-up every sample must lie within 5 % of
the first one taken after it. Prints each sample; exit status 0 when the memory held steady and
the program still answered at the end, 1 otherwise.
"""

import os
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from draw_cases import CAPTION, COUNT, START_STOP, check_tickets, copy_results, set_line_edit  # noqa: E402
from harness import Desktop, wait_until  # noqa: E402

WARM_UP_MINUTES = 2
TOLERANCE = 0.05
TICKETS = 1000


def resident_kib(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS")


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    executable, minutes = argv[1], int(argv[2])
    if minutes <= WARM_UP_MINUTES:
        print(f"give more than {WARM_UP_MINUTES} minutes: the warm-up alone takes that",
              file=sys.stderr)
        return 2
    with Desktop(executable) as desk:
        program = desk.start_program()
        win = desk.wait_window(CAPTION)
        set_line_edit(desk, win, COUNT, str(TICKETS))
        desk.click_child(win, *START_STOP)
        wait_until(lambda: desk.window_name(win) != CAPTION, "the run to start")
        start = time.monotonic()
        samples = []
        for minute in range(1, minutes + 1):
            # The wait is the measurement interval itself, not a guess at the program's pace.
            time.sleep(max(0.0, start + 60 * minute - time.monotonic()))
            if not program.running():
                print(f"the program ended during minute {minute}: {program.output()}")
                return 1
            samples.append(resident_kib(program.pid))
            print(f"minute {minute:3d}: resident {samples[-1] / 1024:.1f} MiB", flush=True)
        desk.click_child(win, *START_STOP)
        check_tickets(copy_results(desk, win), TICKETS)
        steady = samples[WARM_UP_MINUTES:]
        base = steady[0]
        low, high = min(steady), max(steady)
        drift = max(abs(low - base), abs(high - base)) / base
        print(f"after the warm-up: first {base / 1024:.1f} MiB, lowest {low / 1024:.1f} MiB, "
              f"highest {high / 1024:.1f} MiB, largest drift {drift * 100:.2f} %")
        if drift > TOLERANCE:
            print(f"FAILED: resident memory moved more than {TOLERANCE * 100:.0f} %")
            return 1
    print("soak passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
