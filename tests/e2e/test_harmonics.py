"""The harmonics tab of the real program: the choices are clicked where the
user sees them and each of the four results is copied with a click.

The panel stands at 31,451 in the window; the checks are 16 x 17 and the
result labels 69 x 20.  Expected values are f x 2^k, 2f x 2^k, q x 2^(k+1)
and 4f x 2^k rounded up to the hundredth (system 2 from f / 2 and q / 2),
with A: f 55, q 82.4069 and B: f 61.7354, q 92.4986.
"""

import harness

PANEL = (31, 451)


def check_centre(left: int, top: int) -> tuple[int, int]:
    """Window coordinates of the middle of a check at panel left, top."""
    return PANEL[0] + left + 8, PANEL[1] + top + 8


NOTE_A = check_centre(46, 100)
NOTE_B = check_centre(46, 129)
NOTE_C = check_centre(46, 158)
OCTAVE = [check_centre(207, top) for top in (113, 140, 166, 193, 220, 247)]
SYSTEM_1 = check_centre(117, 249)
SYSTEM_2 = check_centre(117, 268)
NOTE_NAME = (PANEL[0] + 389 + 14, PANEL[1] + 184 + 10)

# Armonico1 .. Armonico4, window coordinates of their boxes.
RESULTS = [(388, 547, 69, 20), (388, 583, 69, 20), (511, 547, 69, 20), (511, 583, 69, 20)]
ORANGE = (0xFF, 0x92, 0x00)
GREEN = (0x00, 0x99, 0x00)
NEUTRAL = (640, 120)


def expect_copies(app: harness.App, values: list[str]) -> None:
    for (left, top, width, height), value in zip(RESULTS, values):
        # The numbers are right-aligned: click on their digits.
        app.expect_copy(left + width - 12, top + height // 2, value)


def colour_in(app: harness.App, box: tuple[int, int, int, int],
              rgb: tuple[int, int, int]) -> bool:
    left, top, width, height = box
    image = app.grab()
    return any(image.pixel(x, y) == rgb
               for y in range(top, top + height)
               for x in range(left, left + width))


def expect_colour(app: harness.App, box, rgb, what: str) -> None:
    harness.wait_until(lambda: colour_in(app, box, rgb),
                       f"{what} in {harness.hex_colour(rgb)}")


def check(args) -> None:
    with harness.Display() as display, harness.App(display, args) as app:
        app.click(*harness.tab_centre(4))
        app.move(*NEUTRAL)
        expect_colour(app, RESULTS[0], ORANGE, "the note's value")
        app.screenshot("harmonics")

        # The opening state: A, octave 0, system 1.
        expect_copies(app, ["55", "110", "164.82", "220"])

        app.click(*SYSTEM_2)
        expect_copies(app, ["27.5", "55", "82.41", "110"])

        # A note click keeps the octave, and the fifth's multiplier with it.
        app.click(*SYSTEM_1)
        app.click(*OCTAVE[3])
        app.click(*NOTE_A)
        expect_copies(app, ["440", "880", "1318.52", "1760"])
        app.click(*NOTE_B)
        expect_copies(app, ["493.89", "987.77", "1479.98", "1975.54"])

        app.click(*OCTAVE[5])
        expect_copies(app, ["1975.54", "3951.07", "5919.92", "7902.14"])
        app.move(*NEUTRAL)
        app.screenshot("harmonics-largest")

        # 82.4069 / 2 = 41.20345 keeps its last 5 rounded up.
        app.click(*SYSTEM_2)
        app.click(*OCTAVE[4])
        app.click(*NOTE_A)
        expect_copies(app, ["440", "880", "1318.52", "1760"])

        app.click(*NOTE_C)
        app.click(*OCTAVE[0])
        app.click(*SYSTEM_1)
        expect_copies(app, ["32.71", "65.41", "98", "130.82"])

        # The note name lights up the note's value while the pointer is on it.
        app.move(*NEUTRAL)
        expect_colour(app, RESULTS[0], ORANGE, "the note's value")
        app.move(*NOTE_NAME)
        app.move(NOTE_NAME[0] + 1, NOTE_NAME[1])
        expect_colour(app, RESULTS[0], GREEN, "the note's value under the note name")
        app.move(*NEUTRAL)
        expect_colour(app, RESULTS[0], ORANGE, "the note's value after leaving")
        app.screenshot("harmonics-c")
        app.assert_running()


if __name__ == "__main__":
    harness.main(check)
