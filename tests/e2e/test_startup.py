"""The program starts, shows its fixed 660 x 800 "Brivane" window centred on
the first screen, and keeps running.

Centring takes trunc((available - window size) x 0.5) per axis.  Two screens
are used so that a rounding or flooring implementation fails:
  1441 x 901: (781 x 0.5, 101 x 0.5) = (390.5, 50.5) -> left 390, top 50
  1365 x 767: (705 x 0.5, -33 x 0.5) = (352.5, -16.5) -> left 352, top -16
(With no window manager the whole screen is available.)
"""

import re
import signal

import harness


def expect_position(app: harness.App, left: int, top: int) -> None:
    last = [None]

    def probe() -> bool:
        last[0] = app.geometry()
        return (last[0].x, last[0].y) == (left, top)
    harness.wait_until(probe, lambda: f"the main window at {left},{top} "
                                      f"(it is at {last[0].x},{last[0].y})",
                       timeout=3)


def expect_fixed_size(app: harness.App) -> None:
    # A resizable window would advertise a range; the platform layer turns a
    # fixed size into equal minimum and maximum size hints.
    hints = app.display.run("xprop", "-id", str(app.wid),
                            "WM_NORMAL_HINTS").stdout
    for kind in ("minimum", "maximum"):
        m = re.search(rf"{kind} size: (\d+) by (\d+)", hints)
        got = (int(m.group(1)), int(m.group(2))) if m else None
        assert got == (660, 800), \
            f"the window's {kind} size hint is {got}, not 660x800:\n{hints}"


def end_running_program(app: harness.App) -> None:
    app.assert_running()
    status = app.terminate()
    # The program catches no signals: only our SIGTERM may have ended it.
    assert status == -signal.SIGTERM, \
        f"the program ended with status {status} instead of by SIGTERM"


def check(args) -> None:
    with harness.Display(1441, 901) as display, \
            harness.App(display, args, log_name="startup-1441x901") as app:
        info = app.geometry()
        assert info.title == "Brivane", f"title is {info.title!r}"
        assert (info.width, info.height) == (660, 800), \
            f"window is {info.width}x{info.height}, not 660x800"
        expect_position(app, 390, 50)
        expect_fixed_size(app)
        # The window carries a backdrop picture and controls: a picture of
        # one colour means it was never painted.  Waiting for the paint also
        # lets the program run its first events before we check it lives.
        harness.wait_until(lambda: not app.grab().uniform(),
                           "the main window to be painted")
        app.screenshot("startup")
        end_running_program(app)

    with harness.Display(1365, 767) as display, \
            harness.App(display, args, log_name="startup-1365x767") as app:
        expect_position(app, 352, -16)
        end_running_program(app)


if __name__ == "__main__":
    harness.main(check)
