"""One instance at a time, and the skin engine's file beside the executable, under Wine."""

import itertools
import os

from wine_desktop import WineDesktop
from wine_window import end_normally, end_with_the_error, main_window

REFUSAL = "不支持多开！"
ENGINE = "SkinH_EL.dll"
HIDDEN, READ_ONLY, SYSTEM = 0x2, 0x1, 0x4


def attributes(desk, path):
    answer = desk.probe("attributes", desk.windows_path(path))
    assert answer is not None, f"Windows finds no {path}"
    return int(answer, 16)


def second_start_of_the_same_executable_is_refused(executable):
    with WineDesktop(executable) as desk:
        first = desk.start_program()
        main_window(desk, first)
        second = desk.start_program(name=first.name)  # the very same file
        box = desk.wait_window(REFUSAL)
        desk.key(box, "Return")
        desk.wait_gone(REFUSAL)
        status = second.wait_exit()
        assert status == 0, f"a refused instance ended with {status}"
        assert first.running(), "the first instance must go on"
        # The first one still answers: its close question comes, and it ends in order.
        end_normally(desk, first)


def engine_is_written_once_and_hidden(executable):
    with WineDesktop(executable) as desk:
        first = desk.start_program(folder="fresh")
        folder = os.path.dirname(first.path)
        engine = os.path.join(folder, ENGINE)
        main_window(desk, first)
        with open(engine, "rb") as written:
            content = written.read()
        # A Windows library that offers the entry point by name.
        assert content[:2] == b"MZ" and b"SkinH_AttachRes" in content, f"{len(content)} bytes"
        # Wine reports every file as archived; what counts is hidden, not read-only nor system.
        found = attributes(desk, engine)
        assert found & HIDDEN and not found & (READ_ONLY | SYSTEM), hex(found)
        assert sorted(os.listdir(folder)) == sorted([first.name, ENGINE]), os.listdir(folder)
        end_normally(desk, first)

        # An hour older, so that a rewrite could not hide within the clock's resolution.
        status = os.stat(engine)
        os.utime(engine, ns=(status.st_atime_ns, status.st_mtime_ns - 3600 * 10**9))
        before = os.stat(engine)
        again = desk.start_program(name=first.name, folder="fresh")
        main_window(desk, again)
        after = os.stat(engine)
        assert (after.st_ino, after.st_mtime_ns, after.st_size) == \
            (before.st_ino, before.st_mtime_ns, before.st_size), "a later start rewrote the engine"
        assert attributes(desk, engine) == found
        end_normally(desk, again)


def damaged_engine_replaced_or_the_error_and_exit_code_minus_one(executable):
    with WineDesktop(executable) as desk:
        # A good engine to cut, from a first start; a real library without the entry point.
        good = desk.start_program(folder="good")
        main_window(desk, good)
        with open(os.path.join(os.path.dirname(good.path), ENGINE), "rb") as built:
            engine = built.read()
        end_normally(desk, good)
        with open(desk.drive_c("windows", "system32", "version.dll"), "rb") as library:
            other_library = library.read()

        def write(content):
            def make(path):
                with open(path, "wb") as file:
                    file.write(content)
            return make
        cases = {"cut": write(engine[:4096]), "text": write(b"not a library\n"),
                 "without the entry point": write(other_library), "folder": os.mkdir}
        # In the player's own folder a file takes the carried engine's place and the program
        # starts; a folder of that name, or anything in a folder of another's, stays exactly as
        # it was, and the error box stands alone.
        for (label, make), own in itertools.product(cases.items(), (True, False)):
            folder = os.path.join(desk.folder, label.replace(" ", "-") + ("" if own else "-theirs"))
            os.makedirs(folder)
            entry = os.path.join(folder, ENGINE)
            make(entry)
            kind = os.path.isdir(entry), os.path.getsize(entry)
            if not own:
                os.chown(folder, 4321, 4321)

            program = desk.start_program(folder=os.path.basename(folder))
            if own and label != "folder":
                main_window(desk, program)
                with open(entry, "rb") as now:
                    assert now.read() == engine, f"{label}: not the carried engine"
                end_normally(desk, program)
                continue
            end_with_the_error(desk, program, label)
            assert (os.path.isdir(entry), os.path.getsize(entry)) == kind, f"{label}: replaced"
