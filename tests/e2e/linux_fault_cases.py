"""What the Linux program does when its surroundings fail: no tray or a tray that goes, no
browser hand-off, unusable engine files, signals, a display that dies. (What both programs meet,
a clipboard taken away, racing starts, hostile pasted text, is cases/fault_cases.py.)"""

import itertools
import os
import resource
import shutil
import signal
import subprocess
import tempfile

from harness import HarnessError, die_with_parent, wait_until
from linux_desktop import LinuxDesktop
from linux_install_cases import installed_library_folder
from program import (CAPTION, CLOSE_QUESTION, COPY, ERROR, REFUSAL, RESULTS_BOX, START_STOP,
                     end_normally, hide_to_tray)

ENGINE = LinuxDesktop.engine_name


def window_state(desk, win):
    """WM_STATE of a client: "Normal", "Iconic" or "Withdrawn" (hidden with no way back)."""
    text = desk._run(["xprop", "-id", str(win), "WM_STATE"], check=False)
    for state in ("Normal", "Iconic", "Withdrawn"):
        if f"window state: {state}" in text:
            return state
    return "Withdrawn"


def on_task_bar(desk, win):
    """Minimised yet listed among the window manager's clients: a task bar offers it."""
    clients = desk._run(["xprop", "-root", "_NET_CLIENT_LIST"], check=False)
    return window_state(desk, win) == "Iconic" and hex(win) in clients


def bring_back_from_task_bar(desk, win):
    desk.activate(win)
    wait_until(lambda: desk.is_mapped(win), "the window to come back from the task bar")


def no_tray_at_all_minimises_to_the_task_bar(executable):
    with LinuxDesktop(executable, tray=False) as desk:
        program = desk.start_program()
        win = desk.wait_window(CAPTION)
        desk.key(win, "Escape")
        desk.answer_box(CLOSE_QUESTION, "y")
        wait_until(lambda: on_task_bar(desk, win), "the window minimised on the task bar")
        bring_back_from_task_bar(desk, win)
        end_normally(desk, program)


def tray_gone_while_hidden_brings_the_window_back(executable):
    with LinuxDesktop(executable) as desk:
        program = desk.start_program()
        win = desk.wait_window(CAPTION)
        hide_to_tray(desk, win)
        desk.stop_tray()
        wait_until(lambda: on_task_bar(desk, win), "the window on the task bar once the tray went")

        # A new panel gets the icon back, and hiding into it works as before.
        desk.start_tray()
        wait_until(lambda: len(desk.tray_icons()) == 1, "the icon back in the new tray")
        bring_back_from_task_bar(desk, win)
        hide_to_tray(desk, win)
        assert len(desk.tray_icons()) == 1, desk.tray_icons()
        desk.click_tray_icon(repeat=2)
        wait_until(lambda: desk.is_mapped(win), "the window back from the new tray")
        wait_until(lambda: not desk.tray_icons(), "the icon to go")
        assert program.running()


def tray_that_comes_after_the_start_is_used(executable):
    with LinuxDesktop(executable, tray=False) as desk:
        program = desk.start_program()
        win = desk.wait_window(CAPTION)
        desk.start_tray()
        hide_to_tray(desk, win)
        desk.click_tray_icon(repeat=2)
        wait_until(lambda: desk.is_mapped(win), "the window back from the tray")
        end_normally(desk, program)


def no_browser_hand_off_on_the_path(executable):
    with LinuxDesktop(executable) as desk:
        empty = os.path.join(desk.folder, "empty-path")
        os.makedirs(empty)
        program = desk.start_program(extra_env={"PATH": empty})
        win = desk.wait_window(CAPTION)
        desk.click_child(win, *(332, 128))  # 按钮3
        # The next click is answered only after the trend click was: nothing came of it.
        desk.click_child(win, *COPY)
        box = desk.wait_window("提示")
        assert desk.windows_of(program) == sorted([CAPTION, "提示"]), desk.windows_of(program)
        desk.key(box, "Return")
        desk.wait_gone("提示")
        end_normally(desk, program)


def without_write_permission(argv):
    """Runs argv without the power to override file permissions, which root has."""
    if os.geteuid() != 0:
        return argv
    caps = "-dac_override,-dac_read_search"
    return ["setpriv", "--bounding-set", caps, "--inh-caps", caps] + argv


def unwritable_program_folder(executable):
    # Either the engine comes from the installed library folder, or the program
    # stops with the error box; nothing is written either way.
    with LinuxDesktop(executable) as desk:
        for label, with_library in (("with the library folder", True), ("alone", False)):
            prefix = os.path.join(desk.folder, "library" if with_library else "alone")
            bin_folder = os.path.join(prefix, "bin")
            os.makedirs(bin_folder)
            if with_library:
                library = installed_library_folder(bin_folder)
                os.makedirs(library)
                with open(os.path.join(os.path.dirname(executable), ENGINE), "rb") as built, \
                        open(os.path.join(library, ENGINE), "wb") as copy:
                    copy.write(built.read())
            elif desk.engines_found_by_search():
                raise HarnessError("an engine the search finds spoils this case")
            name = "vintrale-ro"
            with open(executable, "rb") as built, open(os.path.join(bin_folder, name), "wb") as f:
                f.write(built.read())
            os.chmod(os.path.join(bin_folder, name), 0o755)
            os.chmod(bin_folder, 0o555)
            try:
                program = desk.start_program(name=name, folder=os.path.relpath(bin_folder,
                                                                               desk.folder),
                                             wrap=without_write_permission)
                if with_library:
                    desk.main_window(program)
                    end_normally(desk, program)
                else:
                    box = desk.wait_window(ERROR)
                    desk.key(box, "Return")
                    status = program.wait_exit()
                    assert status == 255, f"{label}: ended with {status}"
                assert sorted(os.listdir(bin_folder)) == [program.name], \
                    f"{label}: {os.listdir(bin_folder)}"
            finally:
                os.chmod(bin_folder, 0o755)


def engine_entries_that_are_no_engine(executable):
    no_function = os.environ.get("VINTRALE_E2E_NOT_AN_ENGINE")
    assert no_function, "VINTRALE_E2E_NOT_AN_ENGINE names a library without the function"

    def copy_of(source):
        def make(path):
            with open(source, "rb") as original, open(path, "wb") as copy:
                copy.write(original.read())
        return make

    def empty(path):
        open(path, "wb").close()

    def dangling(path):
        os.symlink(path + ".missing", path)

    cases = {"dangling link": dangling, "empty file": empty,
             "library without the function": copy_of(no_function)}
    with open(os.path.join(os.path.dirname(executable), ENGINE), "rb") as built:
        carried = built.read()
    with LinuxDesktop(executable) as desk:
        # In a folder the program may write the carried engine takes the entry's place; in one
        # it may not, the entry stays exactly as it was and the start ends with the error box.
        for (label, make), writable in itertools.product(cases.items(), (True, False)):
            name = label.replace(" ", "-") + ("" if writable else "-read-only")
            folder = os.path.join(desk.folder, name)
            os.makedirs(folder)
            entry = os.path.join(folder, ENGINE)
            make(entry)
            if desk.engines_found_by_search():
                raise HarnessError("an engine the search finds spoils this case")
            before = os.lstat(entry)
            if not writable:
                # The copy first, then the folder closed to writing for all.
                program_name = f"vintrale-{name}"
                shutil.copy2(executable, os.path.join(folder, program_name))
                os.chmod(folder, 0o555)
            program = desk.start_program(name=None if writable else program_name, folder=name,
                                         wrap=None if writable else without_write_permission)
            if writable:
                desk.main_window(program)
                assert not os.path.islink(entry), f"{label}: still a link"
                with open(entry, "rb") as now:
                    assert now.read() == carried, f"{label}: not replaced by the carried engine"
                end_normally(desk, program)
                continue
            box = desk.wait_window(ERROR)
            assert desk.windows_of(program) == [ERROR], f"{label}: {desk.windows_of(program)}"
            desk.key(box, "Return")
            status = program.wait_exit()
            assert status == 255, f"{label}: ended with {status}"
            after = os.lstat(entry)
            assert (after.st_ino, after.st_size, after.st_mtime_ns) == (
                before.st_ino, before.st_size, before.st_mtime_ns), f"{label}: replaced"


def churning(desk, win):
    desk.click_child(win, *START_STOP)
    before = desk.grab(win, *RESULTS_BOX)
    wait_until(lambda: desk.grab(win, *RESULTS_BOX) != before, "the tickets to churn")


def asking_to_close(desk, win):
    desk.key(win, "Escape")
    desk.wait_window(CLOSE_QUESTION)


def end_signals_during_a_run(executable):
    # A shutdown comes whatever the program is doing: drawing, or waiting for an answer.
    for number in (signal.SIGTERM, signal.SIGINT):
        for situation in (churning, asking_to_close):
            what = f"{number.name} {situation.__name__.replace('_', ' ')}"
            with LinuxDesktop(executable) as desk:
                program = desk.start_program(folder="fresh")
                win = desk.main_window(program)
                situation(desk, win)
                os.kill(program.pid, number)
                status = program.wait_exit()
                assert status == 0, f"{what}: ended with {status}"
                folder = os.path.dirname(program.path)
                assert sorted(os.listdir(folder)) == sorted([program.name, ENGINE]), \
                    f"{what}: left {os.listdir(folder)}"


def refusal_waiting(desk):
    """A second start of a running executable, its "不支持多开！" box up and unanswered."""
    first = desk.start_program()
    desk.main_window(first)
    second = desk.start_program(name=first.name)
    wait_until(lambda: desk.windows_of(second) == [REFUSAL], "the refusal of the second start")
    return second


def error_waiting(desk):
    """A start that cannot go on, its "错误" box up and unanswered: a folder stands under the
    engine's name (a file there would be replaced by the carried engine, and the start go on)."""
    folder = os.path.join(desk.folder, f"damaged-{len(desk.programs)}")
    os.makedirs(os.path.join(folder, ENGINE))
    if desk.engines_found_by_search():
        raise HarnessError("an engine the search finds spoils this case")
    program = desk.start_program(folder=os.path.basename(folder))
    wait_until(lambda: desk.windows_of(program) == [ERROR], "the error box of the start")
    return program


# A box of the start-up, and the status an end request gives with it up: the refusal's orderly
# end, or the fatal end the error box stands for.
START_UP_BOXES = [(refusal_waiting, 0), (error_waiting, 255)]


def end_signals_while_a_start_up_box_waits(executable):
    with LinuxDesktop(executable) as desk:
        for number in (signal.SIGTERM, signal.SIGINT):
            for box_up, expected in START_UP_BOXES:
                what = f"{number.name} with {box_up.__name__.replace('_', ' ')}"
                program = box_up(desk)
                others = [p for p in desk.programs if p is not program and p.running()]
                os.kill(program.pid, number)
                status = program.wait_exit(timeout=10)
                assert status == expected, f"{what}: ended with {status}"
                assert all(p.running() for p in others), f"{what}: another instance ended"


def display_going_away_ends_the_program(executable):
    with LinuxDesktop(executable) as desk:
        program = desk.start_program()
        win = desk.wait_window(CAPTION)
        desk.click_child(win, *START_STOP)
        desk.stop_display()
        status = program.wait_exit()
        # A negative status is a death by signal, and SIGABRT or SIGSEGV would leave a core.
        assert status >= 0, f"ended by signal {-status}"
        cores = [n for n in os.listdir(desk.folder) if n.startswith("core")]
        assert not cores, cores


def unused_display_number():
    """An X display number nothing listens on, by path or by abstract socket."""
    with open("/proc/net/unix", encoding="utf-8") as sockets:
        listening = sockets.read()
    for number in range(4000, 5000):
        socket = f"/tmp/.X11-unix/X{number}"
        if not os.path.exists(socket) and socket not in listening:
            return number
    raise HarnessError("no unused display number")


# What a start is told about the display, when there is none it could use ({unused}: a display
# number nothing listens on).
NO_DISPLAY_STARTS = [
    ("nothing named", {}),
    ("a display nothing listens on", {"DISPLAY": ":{unused}"}),
    ("a display name that names nothing", {"DISPLAY": "nonsense"}),
    ("Wayland without a compositor",
     {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "vintrale-e2e-no-compositor"}),
]


def allow_core_dumps():
    die_with_parent()
    _soft, hard = resource.getrlimit(resource.RLIMIT_CORE)
    resource.setrlimit(resource.RLIMIT_CORE, (hard, hard))


def no_display_says_so_in_one_line_and_ends_with_status_one(executable):
    folder = tempfile.mkdtemp(prefix="vintrale-e2e-")
    try:
        app, runtime = os.path.join(folder, "app"), os.path.join(folder, "run")
        os.makedirs(app)
        os.makedirs(runtime, mode=0o700)
        path = os.path.join(app, "vintrale")
        shutil.copy2(executable, path)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY",
                            "XDG_SESSION_TYPE")}
        # A login session's runtime folder: without one the Wayland library adds a line of its own.
        env.update({"LANG": "C.UTF-8", "DBUS_SESSION_BUS_ADDRESS": "disabled:",
                    "XDG_RUNTIME_DIR": runtime})
        unused = unused_display_number()
        for label, settings in NO_DISPLAY_STARTS:
            told = {k: v.format(unused=unused) for k, v in settings.items()}
            result = subprocess.run([path], env={**env, **told}, cwd=app,
                                    capture_output=True, text=True, timeout=30,
                                    stdin=subprocess.DEVNULL, preexec_fn=allow_core_dumps)
            lines = result.stderr.splitlines()
            # A negative status is a death by signal: Qt's abort, with its core dump.
            assert result.returncode == 1, \
                f"{label}: ended with {result.returncode}: {result.stderr}"
            assert len(lines) == 1 and lines[0].startswith("vintrale: "), \
                f"{label}: {result.stderr!r}"
            assert not result.stdout, f"{label}: {result.stdout!r}"
            assert os.listdir(app) == ["vintrale"], f"{label}: {os.listdir(app)}"
    finally:
        shutil.rmtree(folder, ignore_errors=True)


