# The cases written once against the desktop fixture (desktop_fixture.py): <topic> <case> pairs,
# the function <case> of cases/<topic>_cases.py. tests/e2e/CMakeLists.txt runs each on the Linux
# desktop and tests/e2e/wine/CMakeLists.txt under Wine, both as test e2e_<topic>_<case>.
set(VINTRALE_E2E_SHARED_CASES
    startup window_centred_at_its_outer_size
    startup window_cannot_be_resized
    startup caption_bar_asks_for_menu_and_close_only
    startup closing_ends_with_status_zero

    boxes run_goes_on_behind_the_warning_box
    boxes keys_answer_a_box_while_a_large_run_churns
    boxes close_question_ignores_esc_and_its_close_button

    tray double_click_brings_window_back
    tray single_click_on_icon_does_nothing
    tray tray_menu_items
    tray dismissing_tray_menu_changes_nothing
    tray timed_run_ends_by_itself_even_from_the_tray

    guard second_start_of_the_same_executable_is_refused
    guard same_name_in_another_folder_is_refused_yet_writes_the_engine
    guard copy_under_another_name_runs_beside
    guard first_start_writes_the_engine_and_later_starts_leave_it
    guard damaged_engine_replaced_or_the_error_and_the_status_of_minus_one

    draw run_churns_then_holds_its_tickets
    draw ticket_count_comes_from_its_box
    draw copy_refuses_an_empty_box
    draw timed_run_of_two_seconds_ends_by_itself
    draw empty_seconds_stop_the_timed_run_with_an_error
    draw trend_button_and_enter_open_the_chart

    window dragging_the_background_moves_the_window
    window presses_on_controls_never_move_the_window
    window a_press_anywhere_on_the_check_box_toggles_it
    window dragging_by_the_count_label_keeps_the_keyboard_focus
    window window_comes_back_where_it_was_left

    fault clipboard_taken_right_after_the_copy
    fault two_starts_in_the_same_instant
    fault pasted_texts_in_the_count_box
    fault pasted_texts_in_the_seconds_box

    security planted_engine_is_never_run

    accessibility results_box_reads_as_copied_and_a_run_is_told_once
    accessibility run_ends_and_captions_are_told_to_a_screen_reader)

# vintrale_e2e_shared_cases(<function>): calls <function>(<topic> <case>) for each shared case.
function(vintrale_e2e_shared_cases register)
    set(cases ${VINTRALE_E2E_SHARED_CASES})
    while(cases)
        list(POP_FRONT cases topic case)
        cmake_language(CALL ${register} ${topic} ${case})
    endwhile()
endfunction()
