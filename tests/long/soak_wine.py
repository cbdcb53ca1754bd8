#!/usr/bin/env python3
"""Windows soak under Wine: soak_wine.py <vintrale.exe> <minutes>

Churns 1,000 tickets in the Windows program on a private desktop under Wine for the given minutes
and samples, at the start and once a minute, what its process holds: GDI objects, handles and
windows as the probe counts them inside the prefix (tests/e2e/wine/probe_process.cpp says where
Wine keeps each), and the resident and anonymous memory of its Linux process. After a two-minute
warm-up the object counts must not move and the memory must lie within 5 % of the first sample
taken after it. Needs the environment of the Wine end-to-end cases (scripts/soak windows sets it).
Exit status 0 when everything held and the program still answered at the end, 1 otherwise.
"""

import os
import sys
import time

sys.dont_write_bytecode = True
here = os.path.dirname(os.path.abspath(__file__))
sys.path[0:0] = [os.path.join(here, "..", "e2e"), os.path.join(here, "..", "e2e", "cases"),
                 os.path.join(here, "..", "e2e", "wine")]

from program import COUNT, START, START_STOP, STOP, check_tickets, copy_results, set_line_edit, wait_button  # noqa: E402
from wine_desktop import WineDesktop  # noqa: E402

WARM_UP_MINUTES = 2
TOLERANCE = 0.05
TICKETS = 1000


def memory_kib(pid):
    found = {}
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            name, _, value = line.partition(":")
            if name in ("VmRSS", "RssAnon"):
                found[name] = int(value.split()[0])
    return found["VmRSS"], found["RssAnon"]


def objects(desk):
    words = desk.probe("objects", "-").split()
    return {words[i]: int(words[i + 1]) for i in range(0, len(words), 2)}


def sample(desk, pid, label):
    counts = objects(desk)
    resident, anonymous = memory_kib(pid)
    print(f"{label}: gdi {counts['gdi']} handles {counts['handles']} windows {counts['windows']}"
          f" resident {resident / 1024:.1f} MiB anonymous {anonymous / 1024:.1f} MiB", flush=True)
    return counts, resident


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    executable, minutes = argv[1], int(argv[2])
    if minutes <= WARM_UP_MINUTES:
        print(f"give more than {WARM_UP_MINUTES} minutes: the warm-up alone takes that",
              file=sys.stderr)
        return 2
    with WineDesktop(executable) as desk:
        program = desk.start_program()
        win = desk.main_window(program)
        pid = desk._window_pid(win)
        set_line_edit(desk, win, COUNT, str(TICKETS))
        desk.click_child(win, *START_STOP)
        wait_button(desk, win, STOP)
        start = time.monotonic()
        samples = [sample(desk, pid, "minute   0")]
        for minute in range(1, minutes + 1):
            # The wait is the measurement interval itself, not a guess at the program's pace.
            time.sleep(max(0.0, start + 60 * minute - time.monotonic()))
            if not program.running():
                print(f"the program ended during minute {minute}: {program.output()}")
                return 1
            samples.append(sample(desk, pid, f"minute {minute:3d}"))
        desk.click_child(win, *START_STOP)
        wait_button(desk, win, START)
        check_tickets(copy_results(desk, win).replace("\r\n", "\n"), TICKETS)
    steady = samples[WARM_UP_MINUTES:]
    base_counts, base_memory = steady[0]
    failed = False
    for counts, memory in steady:
        if counts != base_counts:
            print(f"FAILED: the objects moved from {base_counts} to {counts}")
            failed = True
            break
    drift = max(abs(memory - base_memory) for _, memory in steady) / base_memory
    print(f"after the warm-up: objects {base_counts}, largest memory drift {drift * 100:.2f} %")
    if drift > TOLERANCE:
        print(f"FAILED: resident memory moved more than {TOLERANCE * 100:.0f} %")
        failed = True
    if failed:
        return 1
    print("soak passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
