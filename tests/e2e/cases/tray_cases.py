"""Hiding in the notification area and coming back, with trayer as the tray host (under Wine its
explorer docks the icon there)."""

from desktop_fixture import open_desktop
from harness import HarnessError, wait_until
from program import (CLOSE_QUESTION, SECONDS, START_STOP, TIMED_MODE, check_tickets,
                     copy_results, hide_to_tray, set_line_edit, wait_shown_without_icon)

SHOW_WINDOW, EXIT_PROGRAM = 0, 1  # the tray menu's items, top first


def double_click_brings_window_back(executable):
    # Both ways of asking to close lead to the same question and the same hiding.
    for keys in [("Escape",), ("alt+F4",)]:
        with open_desktop(executable) as desk:
            program = desk.start_program()
            win = desk.main_window(program)
            place = desk.outer_geometry(win)
            hide_to_tray(desk, win, keys)
            assert program.running(), f"{keys}: Yes must keep the program running"

            desk.click_tray_icon(repeat=2)
            wait_shown_without_icon(desk, win)
            # Compared once the window manager has framed it again.
            wait_until(lambda: desk.outer_geometry(win) == place,
                       f"the window back at {place} (now {desk.outer_geometry(win)})")
            assert program.running()
            # And again: the icon comes back for a second hiding.
            hide_to_tray(desk, desk.main_window(program), keys)
            desk.click_tray_icon(repeat=2)
            wait_shown_without_icon(desk, win)


def single_click_on_icon_does_nothing(executable):
    with open_desktop(executable) as desk:
        win = desk.main_window(desk.start_program())
        hide_to_tray(desk, win)
        desk.click_tray_icon()
        # A double-click a moment later must still be read as the only toggle.
        desk.click_tray_icon(repeat=2)
        wait_shown_without_icon(desk, win)


def tray_menu_items(executable):
    for item in (SHOW_WINDOW, EXIT_PROGRAM):
        with open_desktop(executable) as desk:
            program = desk.start_program()
            win = desk.main_window(program)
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


def dismissing_tray_menu_changes_nothing(executable):
    with open_desktop(executable) as desk:
        program = desk.start_program()
        win = desk.main_window(program)
        hide_to_tray(desk, win)
        desk.click_tray_icon(button=3)
        menu = desk.wait_popup_menu(program)
        desk.dismiss_popup_menu(menu)
        assert program.running() and not desk.is_mapped(win)
        assert len(desk.tray_icons()) == 1


def timed_run_ends_by_itself_even_from_the_tray(executable):
    with open_desktop(executable) as desk:
        program = desk.start_program()
        win = desk.main_window(program)
        desk.click_child(win, *TIMED_MODE)
        # Long enough that the window is surely in the tray before the run ends, however busy
        # the machine: the question and its answer take a few round trips.
        set_line_edit(desk, win, SECONDS, "8")
        desk.click_child(win, *START_STOP)
        # Any elapsed time: a slow look may miss the first second.
        wait_until(lambda: desk.window_name(win).startswith("Vintrale-["),
                   f"the elapsed-time caption (now {desk.window_name(win)!r})")
        hide_to_tray(desk, win)

        # The end of the run brings the window back and takes the icon away.
        wait_shown_without_icon(desk, win)
        assert desk.window_name(win) == "Vintrale-[00：00：08]", desk.window_name(win)
        check_tickets(copy_results(desk, win), 5)
        assert program.running()
