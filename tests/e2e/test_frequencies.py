"""The note frequency panel, driven with real clicks on the running program.

The panel lies at 31,451 in the main window, so a check at panel position
left,top has its middle at window (left + 31 + 8, top + 451 + 8).  Each value
is read the way a user reads it: a click on the readout puts the shown
number on the clipboard.

Expected values, by hand (product rounded up to the next hundredth):
  A, octave 0, system 1           55
  C 32.7032 x 1                   32.7032   -> 32.71
  C x 8                           261.6256  -> 261.63
  C / 2 = 16.3516, x 8            130.8128  -> 130.82
  B 61.7354 x 256                 15804.2624 -> 15804.27
  B / 2 = 30.8677, x 256          7902.1312 -> 7902.14
  D / 2 = 18.35405 kept as 18.3541 (halves away from zero), x 256
                                  4698.6496 -> 4698.65
  F# / 2 = 23.12465 kept as 23.1247, x 32
                                  739.9904  -> 740
"""

import harness

PANEL = (31, 451)


def check_centre(left: int, top: int) -> tuple[int, int]:
    return (PANEL[0] + left + 8, PANEL[1] + top + 8)


NOTE = {
    "A": check_centre(82, 100), "A#": check_centre(172, 122),
    "B": check_centre(82, 129), "C": check_centre(82, 158),
    "C#": check_centre(172, 151), "D": check_centre(82, 184),
    "D#": check_centre(172, 180), "E": check_centre(82, 211),
    "F": check_centre(82, 236), "F#": check_centre(172, 209),
    "G": check_centre(82, 262), "G#": check_centre(172, 235),
}
OCTAVE = [check_centre(351, t) for t in (110, 137, 163, 190)] + \
         [check_centre(471, t) for t in (100, 128, 155, 183, 210)]
SYSTEM = {1: check_centre(269, 252), 2: check_centre(269, 271)}

# The readout: 117 x 20 at panel 412,257, its number right-aligned.
READOUT = (PANEL[0] + 412, PANEL[1] + 257, 117, 20)
READOUT_SPOT = (READOUT[0] + 100, READOUT[1] + 10)
AWAY = (600, 560)   # empty panel background

GREEN = (0x00, 0x99, 0x00)
ORANGE = (0xFF, 0x92, 0x00)


def copied(app: harness.App) -> str | None:
    """Clicks the readout and returns what it put on the clipboard."""
    sentinel = app.clear_clipboard()
    app.click(*READOUT_SPOT)
    return app.wait_clipboard_change(sentinel)


def expect_copy(app: harness.App, value: str, what: str) -> None:
    try:
        got = copied(app)
    except AssertionError as exc:
        raise AssertionError(f"{what}: {exc}") from exc
    assert got == value, f"{what}: the readout copied {got!r}, not {value!r}"


def readout_colours(app: harness.App) -> set[tuple[int, int, int]]:
    image = app.grab()
    x0, y0, w, h = READOUT
    return {image.pixel(x, y) for x in range(x0, x0 + w) for y in range(y0, y0 + h)}


def expect_readout_colour(app: harness.App, present, absent) -> None:
    last: list[set] = [set()]

    def probe() -> bool:
        last[0] = readout_colours(app)
        return present in last[0] and absent not in last[0]
    harness.wait_until(probe, lambda: f"the readout drawn in {harness.hex_colour(present)} "
                                      f"without {harness.hex_colour(absent)}")


def wait_until_centred(app: harness.App) -> None:
    """The window is mapped before its opening step centres it; clicks are
    aimed from where it ends up, not from where it was first seen."""
    display = app.display
    left = int((display.width - harness.MAIN_SIZE[0]) * 0.5)
    top = int((display.height - harness.MAIN_SIZE[1]) * 0.5)
    last = [None]

    def probe() -> bool:
        last[0] = app.geometry()
        return (last[0].x, last[0].y) == (left, top)
    harness.wait_until(probe, lambda: f"the main window at {left},{top} "
                                      f"(it is at {last[0].x},{last[0].y})")
    app.origin = (left, top)


def check(args) -> None:
    with harness.Display() as display, harness.App(display, args) as app:
        wait_until_centred(app)
        app.click(*harness.tab_centre(3))

        # The opening step's choice: A, octave 0, system 1.
        expect_copy(app, "55", "at start-up")
        expect_readout_colour(app, GREEN, ORANGE)   # the pointer still rests on it
        app.move(*AWAY)
        expect_readout_colour(app, ORANGE, GREEN)

        app.click(*NOTE["C"])
        expect_copy(app, "32.71", "C, octave 0, system 1")
        app.click(*OCTAVE[3])
        expect_copy(app, "261.63", "C, octave 3, system 1")
        app.click(*SYSTEM[2])
        expect_copy(app, "130.82", "C, octave 3, system 2")

        app.click(*OCTAVE[8])
        app.click(*NOTE["B"])
        expect_copy(app, "7902.14", "B, octave 8, system 2")
        app.click(*SYSTEM[1])
        expect_copy(app, "15804.27", "B, octave 8, system 1")

        app.click(*SYSTEM[2])
        app.click(*NOTE["D"])
        expect_copy(app, "4698.65", "D, octave 8, system 2")
        app.click(*NOTE["F#"])
        app.click(*OCTAVE[5])
        expect_copy(app, "740", "F#, octave 5, system 2")

        # A user's view of the tab with a choice made, the pointer away.
        app.click(*NOTE["A"])
        app.click(*OCTAVE[4])
        app.move(*AWAY)
        expect_readout_colour(app, ORANGE, GREEN)
        app.screenshot("frequencies")
        expect_copy(app, "440", "A, octave 4, system 2")
        app.assert_running()


if __name__ == "__main__":
    harness.main(check)
