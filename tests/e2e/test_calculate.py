"""A producer's session in the real program: type a tempo, press Return,
switch note families and tabs, click results and paste them elsewhere.

Every expected number is one the program must show for that tempo (at 55 bpm
the whole note is 4363.65, one hundredth above decimal arithmetic, because the
note lengths are computed in binary doubles in a fixed order).  A screenshot of
each tab and of each note page lands in the output folder.
"""

import harness

# Right edges of the note columns are 287 and 498; rows at 210, 242, 274, 306,
# 353 (the 32nd note at 241).  Click on the digits, near the right edge.
WHOLE = (277, 220)
QUARTER = (277, 284)
EIGHTH = (277, 316)
N256 = (277, 363)
N16 = (488, 220)
SELECTOR = {"normal": (194, 154), "dotted": (335, 154), "triplet": (467, 154)}
RELEASE4 = (513, 627)
HOLD1 = (298, 707)
VERY_LONG = (527, 508)
CORCHEA_REVERB = (233, 604)
EARLY_1 = (513, 692)


def enter_tempo(app: harness.App, text: str) -> None:
    app.focus_field(*harness.TEMPO_FIELD)
    app.key("ctrl+a", "BackSpace")
    if text:
        app.type_text(text)
    app.key("Return")


def check(args) -> None:
    with harness.Display() as display, harness.App(display, args) as app:
        for tab, name in enumerate(["compressor", "reverb", "frequencies", "harmonics"], 1):
            app.click(*harness.tab_centre(tab))
            app.move(640, 120)
            app.screenshot(f"start-{name}")

        # Before any calculation every result reads 0.
        app.click(*harness.tab_centre(1))
        app.expect_copy(*RELEASE4, "0")

        enter_tempo(app, "120")
        app.expect_copy(*WHOLE, "2000")
        app.expect_copy(*N256, "7.82")
        app.expect_copy(*N16, "125")
        app.expect_copy(*RELEASE4, "171.88")
        app.expect_copy(*HOLD1, "3.91")

        # "Click to copy!" stands 20 below the pointer and follows it on the
        # quarter note, which shows it on every move.
        for point in (QUARTER, (QUARTER[0] - 30, QUARTER[1] + 3)):
            app.move(*point)
            px, py = app.pointer()
            app.expect_tooltip_at(px, py + 20)
        app.move(640, 120)
        app.screenshot("120-normal")

        app.click(*SELECTOR["dotted"])
        app.expect_copy(*WHOLE, "3000")
        app.expect_copy(*RELEASE4, "257.82")
        app.expect_copy(*HOLD1, "11.72")
        app.move(640, 120)
        app.screenshot("120-dotted")

        app.click(*SELECTOR["triplet"])
        app.expect_copy(*WHOLE, "666.67")
        app.expect_copy(*EIGHTH, "83.34")
        app.click(*harness.tab_centre(2))
        app.expect_copy(*VERY_LONG, "2664.07")
        app.expect_copy(*CORCHEA_REVERB, "80.73")
        app.expect_copy(*EARLY_1, "1.31")
        app.move(640, 120)
        app.screenshot("120-triplet-reverb")

        # Calculate returns to the normal family.
        enter_tempo(app, "55")
        app.expect_copy(*VERY_LONG, "17437.55")
        app.expect_copy(*WHOLE, "4363.65")
        app.expect_copy(*QUARTER, "1090.91")

        # Out of range: the message, dismissed from the keyboard, then 120.
        before = {w.wid for w in app.windows()}
        enter_tempo(app, "29")
        box = app.wait_for_window(ignore=before)
        app.screenshot("error-message", wid=box.wid)
        app.dismiss_message_box()
        app.expect_copy(*WHOLE, "2000")
        app.expect_copy(*QUARTER, "500")

        # An empty field falls back to 120 too; a family click on an empty
        # field is refused with a message of its own and changes no value.
        enter_tempo(app, "")
        app.dismiss_message_box()
        app.expect_copy(*QUARTER, "500")
        app.focus_field(*harness.TEMPO_FIELD)
        app.key("ctrl+a", "BackSpace")
        app.click(*SELECTOR["dotted"])
        app.dismiss_message_box()
        app.expect_copy(*WHOLE, "2000")
        app.assert_running()


if __name__ == "__main__":
    harness.main(check)
