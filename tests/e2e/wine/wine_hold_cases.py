"""What the Windows program holds under Wine: its GDI objects, handles and windows, counted by the
probe where Wine keeps them (probe_process.cpp), stay put through a long churn and through a storm
of random window messages."""

from desktop_fixture import open_desktop
from program import (CAPTION, COUNT, SECONDS, START, START_STOP, STOP, TIMED_MODE, set_line_edit,
                     wait_button)
from waiting import HarnessError, wait_until

# The storm: enough messages to reach every window many times over, yet a few seconds' work.
STORM_MESSAGES = 20000
STORM_SEED = 26
# What the state a storm leaves may hold beyond the last one's.
STATE_OBJECTS = 8


def objects(desk):
    words = desk.probe("objects", "-").split()
    return {words[i]: int(words[i + 1]) for i in range(0, len(words), 2)}


def settled_objects(desk, what):
    """The counts once two readings in a row agree (a paint or an accessible object may be on its
    way when asked)."""
    readings = [objects(desk)]

    def steady():
        readings.append(objects(desk))
        return readings[-1] == readings[-2]
    wait_until(steady, f"the objects to settle {what} (read: {readings[-3:]})")
    return readings[-1]


def churn_holds_its_objects(executable):
    """A timed run of 1,000 tickets: the counts at 30 s of churn (300 ticks) equal those at 5 s
    (50 ticks), the elapsed time read from the caption the run writes."""
    with open_desktop(executable) as desk:
        program = desk.start_program()
        win = desk.main_window(program)
        set_line_edit(desk, win, COUNT, "1000")
        desk.click_child(win, *TIMED_MODE)
        set_line_edit(desk, win, SECONDS, "40")
        desk.click_child(win, *START_STOP)
        desk.wait_caption(win, "Vintrale-[00：00：05]")
        early = settled_objects(desk, "at 5 s")
        desk.wait_caption(win, "Vintrale-[00：00：30]")
        late = settled_objects(desk, "at 30 s")
        assert late == early, f"at 5 s {early}, at 30 s {late}"
        desk.click_child(win, *START_STOP)
        wait_button(desk, win, START)
        assert program.running()


def storm(desk, seed):
    # Each message has its own limit in the probe, so the storm ends; how long it takes is the
    # machine's load, left to the test's limit.
    tally = desk.probe("storm", f"{STORM_MESSAGES},{seed}", timeout=None)
    if tally is None:
        raise HarnessError("the storm found no window of the program")
    print("storm:", tally.strip())
    words = tally.split()
    counts = {words[i]: int(words[i + 1]) for i in range(0, len(words), 2)}
    assert counts["sent"] == STORM_MESSAGES
    assert counts["timedout"] == 0, tally
    assert counts["answered"] > STORM_MESSAGES // 2, tally
    assert counts["alive"] == counts["windows"], tally


def message_storm_leaves_it_alive_and_answering(executable):
    """Two storms: the first also brings what a first use loads once (the accessibility library
    a WM_GETOBJECT loads, the fonts a first paint makes); the second must leave every count as
    the first left it."""
    with open_desktop(executable) as desk:
        program = desk.start_program()
        win = desk.main_window(program)
        storm(desk, STORM_SEED)
        assert program.running()
        after_first = settled_objects(desk, "after the first storm")
        storm(desk, STORM_SEED + 1)
        assert program.running()
        after_second = settled_objects(desk, "after the second storm")
        # Each storm sends every kind of message hundreds of times: a kind that leaked would
        # add hundreds. A few objects come and go with the state a storm leaves behind (a
        # button left pushed, a caret, an accessible object waiting for its reader).
        assert after_second["windows"] == after_first["windows"], (after_first, after_second)
        for kind in ("gdi", "handles"):
            assert after_second[kind] - after_first[kind] <= STATE_OBJECTS, (
                f"{kind}: after the first storm {after_first}, after the second {after_second}")
        # And it still works: a run starts and stops.
        win = desk.main_window(program)
        assert desk.window_name(win) == CAPTION
        desk.click_child(win, *START_STOP)
        wait_button(desk, win, STOP)
        desk.click_child(win, *START_STOP)
        wait_button(desk, win, START)
