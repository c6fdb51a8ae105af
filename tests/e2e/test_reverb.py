"""The reverb tab of the real program: each pre-delay mode is clicked once by
its caption and once by its check, and the decay values it leaves are copied
with a click and read from the system clipboard.

At 120 bpm the normal notes are 2000, 1000, 500, 250, 125, 62.5 (whole to
32nd) and the mode's pre-delay note is subtracted: Fast I takes 15.63, Half
62.5, Slow 125 (its rooms halve the eighth note), Very Slow 250.
"""

import harness

# Decay labels: 100 wide, numbers right-aligned; click on the digits.
VERY_LONG = (527, 508)
REDONDA = (233, 508)
NEGRA = (233, 572)
CORCHEA = (233, 604)
SALA_2 = (527, 572)
SALA_1 = (527, 604)

# Pre-delay values of the slow group (63 wide, left-aligned from 369) and the
# last early reflection (49 wide, right-aligned to 606).
PRE_DELAY_SLOW = (380, 711)
PRE_DELAY_VERY_SLOW = (380, 734)
DL6 = (595, 732)

# Caption labels (fast group left-aligned from 155, slow group right-aligned to 330).
CAPTION = {"Very Fast": (170, 689), "Fast I": (165, 710), "Fast II": (165, 733),
           "Half": (320, 689), "Slow": (320, 711), "Very Slow": (320, 733)}
CHECK = {"Very Fast": (140, 689), "Fast I": (140, 711), "Fast II": (140, 734),
         "Half": (349, 689), "Slow": (349, 711), "Very Slow": (349, 732)}

# Mode: the values it leaves, label by label, at 120 bpm in the normal family.
EXPECTED = {
    "Fast I": {REDONDA: "1984.37", SALA_1: "46.87", SALA_2: "109.37"},
    "Fast II": {VERY_LONG: "7968.75", SALA_1: "31.25"},
    "Half": {REDONDA: "1937.5", SALA_1: "62.5", SALA_2: "187.5"},
    "Slow": {NEGRA: "375", SALA_2: "125", SALA_1: "0"},          # "NO DATA!" copies 0
    "Very Slow": {VERY_LONG: "7750", NEGRA: "250", CORCHEA: "0", SALA_2: "0"},
    "Very Fast": {VERY_LONG: "7992.18", REDONDA: "1992.18", SALA_1: "54.68"},
}


def check(args) -> None:
    with harness.Display() as display, harness.App(display, args) as app:
        app.focus_field(*harness.TEMPO_FIELD)
        app.type_text("120")
        app.key("Return")
        app.click(*harness.tab_centre(2))

        for by in (CAPTION, CHECK):
            for mode, values in EXPECTED.items():
                # Another mode first, so that each click really changes the values.
                app.click(*by["Fast II" if mode != "Fast II" else "Half"])
                app.click(*by[mode])
                for point, value in values.items():
                    app.expect_copy(*point, value)
        app.click(*CHECK["Very Slow"])
        app.move(640, 120)
        app.screenshot("reverb-very-slow")

        # The dotted family under Half: its room is its eighth note less its 32nd.
        app.click(335, 154)
        app.click(*CHECK["Half"])
        app.expect_copy(*SALA_2, "281.25")
        app.expect_copy(*SALA_1, "93.75")

        # 31 bpm gives the longest numbers in the narrowest boxes: the normal
        # 16th note 483.875 under Slow and as DL6, the dotted eighth 1451.62
        # under Very Slow. The pictures show them whole for a person to see.
        app.focus_field(*harness.TEMPO_FIELD)
        app.key("ctrl+a", "BackSpace")
        app.type_text("31")
        app.key("Return")
        app.expect_copy(*PRE_DELAY_SLOW, "483.875")
        app.expect_copy(*DL6, "483.875")
        app.move(640, 120)
        app.screenshot("reverb-31-calculate")
        app.click(335, 154)
        app.expect_copy(*PRE_DELAY_VERY_SLOW, "1451.62")
        app.move(640, 120)
        app.screenshot("reverb-31-dotted")


if __name__ == "__main__":
    harness.main(check)
