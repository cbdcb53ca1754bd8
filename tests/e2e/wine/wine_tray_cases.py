"""Hiding in the notification area and coming back, under Wine (its explorer docks the icon in
trayer)."""

from harness import HarnessError, wait_until
from wine_desktop import WM_CLOSE, WM_ENDSESSION, WM_QUERYENDSESSION, WineDesktop
from wine_window import (CAPTION, CLOSE_QUESTION, SECONDS, START_STOP, TIMED_MODE, check_tickets,
                         click_box_button, copy_results, main_window, set_line_edit)

SHOW_WINDOW, EXIT_PROGRAM = 0, 1  # the tray menu's items, top first
ENDSESSION_LOGOFF = 0x80000000


def hide_to_tray(desk, win, answer=lambda desk: desk.answer_box(CLOSE_QUESTION, "y")):
    desk.key(win, "Escape")
    answer(desk)
    wait_until(lambda: not desk.is_mapped(win), "the window to leave the screen")
    desk.tray_icon_geometry()  # waits for the icon


def wait_shown_without_icon(desk, win):
    wait_until(lambda: desk.is_mapped(win), "the window to come back")
    wait_until(lambda: not desk.tray_icons(), "the tray icon to go")


def yes_hides_and_a_double_click_brings_it_back(executable):
    with WineDesktop(executable) as desk:
        program = desk.start_program()
        win = main_window(desk, program)
        hide_to_tray(desk, win)
        assert program.running(), "Yes must keep the program running"
        desk.click_tray_icon(repeat=2)
        wait_shown_without_icon(desk, win)
        assert program.running()
        # And again: the icon comes back for a second hiding.
        hide_to_tray(desk, main_window(desk, program))
        desk.click_tray_icon(repeat=2)
        wait_shown_without_icon(desk, win)


def tray_menu_items(executable):
    for item in (SHOW_WINDOW, EXIT_PROGRAM):
        with WineDesktop(executable) as desk:
            program = desk.start_program()
            win = main_window(desk, program)
            hide_to_tray(desk, win)
            desk.click_tray_icon(button=3)
            menu = desk.wait_popup_menu(program)
            desk.choose_menu_item(menu, item)
            if item == SHOW_WINDOW:
                wait_shown_without_icon(desk, win)
                assert program.running()
                continue
            status = program.wait_exit()
            assert status == 0, f"exit status {status} after the menu's exit"
            if desk.find_windows(CLOSE_QUESTION):
                raise HarnessError("the exit from the tray menu asked a question")


def timed_run_ends_by_itself_even_from_the_tray(executable):
    with WineDesktop(executable) as desk:
        program = desk.start_program()
        win = main_window(desk, program)
        desk.click_child(win, *TIMED_MODE)
        # Long enough that the window is surely in the tray before the run ends, however busy
        # the machine: the question and its answer take a few round trips.
        set_line_edit(desk, win, SECONDS, "8")
        desk.click_child(win, *START_STOP)
        wait_until(lambda: desk.window_name(win).startswith("Vintrale-["),
                   f"the elapsed-time caption (now {desk.window_name(win)!r})")
        # 是 by a click; keys answering a box during a run are the draw case
        # keys_answer_a_box_while_a_large_run_churns.
        hide_to_tray(desk, win, lambda desk: click_box_button(desk, CLOSE_QUESTION, "是"))
        # The end of the run brings the window back and takes the icon away.
        wait_shown_without_icon(desk, win)
        assert desk.window_name(win) == "Vintrale-[00：00：08]", desk.window_name(win)
        check_tickets(copy_results(desk, win), 5)
        assert program.running()


def allowed_session_end_ends_only_when_the_session_does(executable):
    with WineDesktop(executable) as desk:
        for ends in (False, True):
            program = desk.start_program()
            win = main_window(desk, program)
            # Windows asks first; the answer 否 lets the log-off go ahead.
            query = desk.send_in_background(CAPTION, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF)
            desk.answer_box(CLOSE_QUESTION, "n")
            assert query.result() == 1, "否 must let the session end"
            assert desk.send(CAPTION, WM_ENDSESSION, ends, ENDSESSION_LOGOFF) == 0
            if ends:
                # The session ends: the program goes with it, asking nothing more.
                code = program.wait_exit()
                assert code == 0, f"ended with {code:#x} at the session's end"
                assert not desk.find_windows(CLOSE_QUESTION), "the session's end asked again"
                continue
            # Cancelled (another program objected): the window stays, and a close asks again.
            assert program.running() and desk.is_mapped(win), "a cancelled end ended the program"
            close = desk.send_in_background(CAPTION, WM_CLOSE)
            wait_until(lambda: desk.find_windows(CLOSE_QUESTION) or not program.running(),
                       "the close question, or the program's end")
            if not program.running():
                raise HarnessError("the close after a cancelled session end asked nothing")
            desk.answer_box(CLOSE_QUESTION, "n")
            assert close.result() == 0
            code = program.wait_exit()
            assert code == 0, f"ended with {code:#x} after 否"
