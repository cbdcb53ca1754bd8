"""The end of the Windows session: Windows asks the program first, then tells it whether the
session ends. Only the Windows program is told (the Linux one sees no session manager here)."""

from harness import HarnessError, wait_until
from program import CAPTION, CLOSE_QUESTION
from wine_desktop import WM_CLOSE, WM_ENDSESSION, WM_QUERYENDSESSION, WineDesktop

ENDSESSION_LOGOFF = 0x80000000


def allowed_session_end_ends_only_when_the_session_does(executable):
    with WineDesktop(executable) as desk:
        for ends in (False, True):
            program = desk.start_program()
            win = desk.main_window(program)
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
