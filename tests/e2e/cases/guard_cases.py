"""One instance at a time, and the skin engine's file beside the executable."""

import itertools
import os

from desktop_fixture import open_desktop
from harness import HarnessError
from program import REFUSAL, end_normally, end_with_the_error


def expect_refused(desk, second, first):
    box = desk.wait_window(REFUSAL)
    # The box stands alone: no window of the refused instance was shown before it.
    assert desk.windows_of(second) == [REFUSAL], desk.windows_of(second)
    desk.key(box, "Return")
    desk.wait_gone(REFUSAL)
    status = second.wait_exit()
    assert status == 0, f"a refused instance ended with {status}"
    assert first.running(), "the first instance must go on"


def second_start_of_the_same_executable_is_refused(executable):
    with open_desktop(executable) as desk:
        first = desk.start_program()
        desk.main_window(first)
        second = desk.start_program(name=first.name)  # the very same file
        expect_refused(desk, second, first)
        # The first one still answers: its close question comes, and it ends in order.
        end_normally(desk, first)


def same_name_in_another_folder_is_refused_yet_writes_the_engine(executable):
    with open_desktop(executable) as desk:
        first = desk.start_program(folder="one")
        desk.main_window(first)
        second = desk.start_program(name=first.name, folder="two")
        expect_refused(desk, second, first)
        # The skin comes before the guard, so even a refused start puts the engine in place.
        written = os.path.join(os.path.dirname(second.path), desk.engine_name)
        assert os.path.isfile(written), os.listdir(os.path.dirname(second.path))
        end_normally(desk, first)


def copy_under_another_name_runs_beside(executable):
    with open_desktop(executable) as desk:
        first = desk.start_program()
        desk.main_window(first)
        second = desk.start_program()  # another name in the same folder
        desk.main_window(second)
        assert not desk.find_windows(REFUSAL, visible_only=False)
        end_normally(desk, second)
        end_normally(desk, first)


def first_start_writes_the_engine_and_later_starts_leave_it(executable):
    with open_desktop(executable) as desk:
        carried = desk.carried_engine()
        # The library the program loads offers the entry point by name.
        assert b"SkinH_AttachRes" in carried, f"{len(carried)} bytes without the entry point"
        first = desk.start_program(folder="fresh")
        folder = os.path.dirname(first.path)
        engine = os.path.join(folder, desk.engine_name)
        desk.main_window(first)
        with open(engine, "rb") as written:
            assert written.read() == carried, "the engine is not the carried one"
        assert os.stat(engine).st_mode & 0o7777 == 0o644, oct(os.stat(engine).st_mode)
        assert desk.engine_is_hidden(engine), f"{engine} is not hidden"
        assert sorted(os.listdir(folder)) == sorted([first.name, desk.engine_name]), \
            os.listdir(folder)
        end_normally(desk, first)

        # An hour older, so that a rewrite could not hide within the clock's resolution.
        status = os.stat(engine)
        os.utime(engine, ns=(status.st_atime_ns, status.st_mtime_ns - 3600 * 10**9))
        before = os.stat(engine)
        again = desk.start_program(name=first.name, folder="fresh")
        desk.main_window(again)
        after = os.stat(engine)
        assert (after.st_ino, after.st_mtime_ns, after.st_size) == \
            (before.st_ino, before.st_mtime_ns, before.st_size), \
            "a later start replaced or rewrote the engine"
        assert desk.engine_is_hidden(engine), "a later start changed the engine's attributes"
        end_normally(desk, again)


def _writer(content):
    def make(path):
        with open(path, "wb") as file:
            file.write(content)
    return make


def damaged_engine_replaced_or_the_error_and_the_status_of_minus_one(executable):
    with open_desktop(executable) as desk:
        engine = desk.carried_engine()
        cases = {"cut": _writer(engine[:4096]), "text": _writer(b"not a library\n"),
                 "without the entry point": _writer(desk.library_without_the_engine_entry()),
                 "folder": os.mkdir}
        # In the user's own folder a file takes the carried engine's place and the program
        # starts; a folder of that name, or anything in a folder of another's (which only the
        # superuser can make), stays exactly as it was, and the error box stands alone.
        owners = ("mine", "theirs") if os.geteuid() == 0 else ("mine",)
        for (label, make), owner in itertools.product(cases.items(), owners):
            name = f"{label.replace(' ', '-')}-{owner}"
            folder = os.path.join(desk.folder, name)
            os.makedirs(folder)
            entry = os.path.join(folder, desk.engine_name)
            make(entry)
            found = desk.engines_found_by_search()
            if found:
                raise HarnessError(f"an engine the search finds spoils this case: {found}")
            kind = os.path.isdir(entry), os.path.getsize(entry)
            if owner == "theirs":
                os.chown(folder, 4321, 4321)

            program = desk.start_program(folder=name)
            if owner == "mine" and label != "folder":
                desk.main_window(program)
                with open(entry, "rb") as now:
                    assert now.read() == engine, f"{name}: not the carried engine"
                end_normally(desk, program)
                continue
            end_with_the_error(desk, program, name)
            assert (os.path.isdir(entry), os.path.getsize(entry)) == kind, f"{name}: replaced"
