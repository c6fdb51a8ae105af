"""The about box and "Quit", on the real program.

"About" opens the box, 482 x 142, centred over the main window:
  left = main left + 660 x 0.5 - 482 x 0.5 = main left + 89
  top  = main top  + 800 x 0.5 - 142 x 0.5 = main top + 329
Its version label shows "1.4.1" (dark glyphs several rows tall), not the
layout's "-----" (a thin line).  While the box is open it is modal: a click on
the main window's "Quit" does nothing, and the box itself still answers (a
click on the version label shows the copyright credit).  "Close" closes it;
then "Quit" ends the program with exit status 0.  Nothing here opens a web
page, so the web engine never starts.
"""

from pathlib import Path

import harness

ABOUT_BUTTON = (466 + 40, 76 + 10)
ABOUT_SIZE = (482, 142)
VERSION_LABEL = (178, 43, 60, 20)      # in the about box: left, top, width, height
CLOSE_BUTTON = (198 + 40, 109 + 10)


def click_in(app: harness.App, window: harness.Window, x: int, y: int) -> None:
    """Click at x, y of another window's own coordinates."""
    app.assert_running()
    app.display.run("xdotool", "mousemove", "--sync", str(window.x + x),
                    str(window.y + y), "click", "1")


def settled_main_window(app: harness.App) -> harness.Window:
    """The main window once its opening step has centred it on the screen.

    The window may be mapped before it is moved there, so the position is
    awaited, and the harness's origin for clicks is taken from it.
    """
    screen = (app.display.width, app.display.height)
    expected = tuple(int((s - m) * 0.5) for s, m in zip(screen, harness.MAIN_SIZE))
    last = [None]

    def probe():
        last[0] = app.geometry()
        return last[0] if (last[0].x, last[0].y) == expected else None
    main = harness.wait_until(probe, lambda: f"the main window at {expected} "
                                             f"(it is at {last[0].x},{last[0].y})")
    app.origin = (main.x, main.y)
    return main


def web_engine_processes(pid: int) -> list[int]:
    """Children of the program that are web-engine processes."""
    found = []
    for stat in Path("/proc").glob("[0-9]*/stat"):
        try:
            fields = stat.read_text().rsplit(")", 1)[1].split()
            cmdline = (stat.parent / "cmdline").read_bytes()
        except OSError:
            continue
        if int(fields[1]) == pid and b"QtWebEngineProcess" in cmdline:
            found.append(int(stat.parent.name))
    return found


def dark_rows(image: harness.Image, box: tuple[int, int, int, int]) -> int:
    """How many pixel rows of the box hold dark (text) pixels."""
    left, top, width, height = box
    rows = 0
    for y in range(top, top + height):
        if any(sum(image.pixel(x, y)) < 3 * 110 for x in range(left, left + width)):
            rows += 1
    return rows


def check(args) -> None:
    with harness.Display() as display, harness.App(display, args) as app:
        main = settled_main_window(app)
        assert not web_engine_processes(app.proc.pid), \
            "the web engine started with the program"

        app.click(*ABOUT_BUTTON)
        about = app.wait_for_window(title="About Brivane")
        assert (about.width, about.height) == ABOUT_SIZE, \
            f"the about box is {about.width}x{about.height}"
        assert (about.x, about.y) == (main.x + 89, main.y + 329), \
            f"the about box is at {about.x},{about.y}, main window at {main.x},{main.y}"

        app.screenshot("about-box", about.wid)
        picture = app.grab_settled(about.wid)
        rows = dark_rows(picture, VERSION_LABEL)
        assert rows >= 5, \
            f"the version label shows {rows} rows of text: dashes, not 1.4.1?"

        # Modal: "Quit" on the main window is not taken while the box is open,
        # and the box itself still answers clicks.
        app.click(*harness.QUIT_BUTTON)
        click_in(app, about, VERSION_LABEL[0] + 12, VERSION_LABEL[1] + 7)
        app.dismiss_message_box(title="Brivane PRO")
        app.assert_running()
        assert app.display.window_info(about.wid).viewable, \
            "the about box closed by itself"

        click_in(app, about, *CLOSE_BUTTON)
        app.wait_window_gone(about.wid)
        app.expect_no_window()
        assert not web_engine_processes(app.proc.pid), \
            "the web engine started without a web-page window"

        status = app.quit_via_button()
        assert status == 0, f"Quit ended the program with status {status}"


if __name__ == "__main__":
    harness.main(check)
