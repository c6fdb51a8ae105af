"""The three web-page windows, shown by the calculator's helper program.

The calculator itself links no web engine, and the helper none of the
calculator's main window, Calculate, panels or globals.  "Youtube", "My Site" and
"Donate" (and the about box's "Donate") each start the helper, whose window,
660 x 800, stands exactly over the main window and belongs to it
(WM_TRANSIENT_FOR).  While it is open the main window takes no click: a click
on a result copies nothing and brings the web-page window back to the front.
"Close" closes it, and a result clicked as soon as the window is gone copies,
while the helper may still be ending; so does the next page open at once.
"View in Browser" closes the window, then hands the page's own address to
the default browser (here a stand-in xdg-open that writes down what it was
given).  "Quit" ends the calculator with status 0, and nothing it started is
left running.

Failures stay contained: the calculator shows a message and goes on when
the helper dies while its window is open, or when there is no helper to start.
Started by hand, the helper refuses with one line.  A run with an empty HOME
and no XDG_* variables leaves HOME empty.  Killing the calculator with SIGKILL
while a web-page window is open leaves no helper behind.

No page is reachable from here (no network), so each viewer shows its own
error page; what matters is the window around it.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import tempfile
from pathlib import Path

import harness

YOUTUBE_BUTTON = (374 + 40, 76 + 10)
MY_SITE_BUTTON = (282 + 40, 76 + 10)
DONATE_BUTTON = (98 + 40, 50 + 10)
ABOUT_BUTTON = (466 + 40, 76 + 10)
ABOUT_DONATE = (326 + 40, 75 + 10)        # in the about box
CLOSE = (560 + 40, 760 + 10)               # in a web-page window
VIEW_IN_BROWSER = (429 + 60, 760 + 10)     # in a web-page window
WHOLE_NOTE = (277, 220)                    # "2000" at 120 bpm
PAGES = [("Youtube Tutorials", YOUTUBE_BUTTON), ("Web Site", MY_SITE_BUTTON),
         ("Donate", DONATE_BUTTON)]
MY_SITE = "https://orvellan.example/"
CALCULATOR_SYMBOLS = re.compile(r"\b(Principal|Calcular_Pressed|Frequencies|Harmonics|VariablesGlobales)\b")
QT_MODULES_KEPT_OUT = re.compile(r"libQt6(WebEngine|Quick|Qml|OpenGL)\w*\.so")


def click_in(app: harness.App, window: harness.Window, x: int, y: int) -> None:
    """Click at x, y of another window's own coordinates."""
    app.assert_running()
    app.display.run("xdotool", "mousemove", "--sync", str(window.x + x),
                    str(window.y + y), "click", "1")


def enter_tempo(app: harness.App, text: str) -> None:
    app.focus_field(*harness.TEMPO_FIELD)
    app.key("ctrl+a", "BackSpace")
    app.type_text(text)
    app.key("Return")


def descendants(pid: int) -> dict[int, str]:
    """Live (not zombie) processes below `pid`, with their names."""
    parents: dict[int, tuple[int, str, str]] = {}
    for stat in Path("/proc").glob("[0-9]*/stat"):
        try:
            text = stat.read_text()
        except OSError:
            continue
        name = text[text.index("(") + 1:text.rindex(")")]
        fields = text.rsplit(")", 1)[1].split()
        parents[int(stat.parent.name)] = (int(fields[1]), fields[0], name)
    found: dict[int, str] = {}
    frontier = [pid]
    while frontier:
        parent = frontier.pop()
        for child, (ppid, state, name) in parents.items():
            if ppid == parent and child not in found:
                frontier.append(child)
                if state != "Z":
                    found[child] = name
    return found


def alive(pid: int) -> bool:
    try:
        text = Path(f"/proc/{pid}/stat").read_text()
    except OSError:
        return False
    return text.rsplit(")", 1)[1].split()[0] != "Z"


def helper_pids(app: harness.App) -> list[int]:
    return [p for p, name in descendants(app.proc.pid).items() if name == "brivane-web"]


def transient_for(app: harness.App, wid: int) -> int | None:
    out = app.display.run("xprop", "-id", str(wid), "WM_TRANSIENT_FOR",
                          check=False).stdout
    match = re.search(r"window id # (0x[0-9a-fA-F]+)", out)
    return int(match.group(1), 16) if match else None


def on_top(app: harness.App) -> int:
    """The top-most ordinary window."""
    return app.windows()[-1].wid


def open_page(app: harness.App, button: tuple[int, int], title: str) -> harness.Window:
    """Press a header button and wait for its web-page window, over the main window."""
    main = app.geometry()
    app.click(*button)
    page = app.wait_for_window(title=title, timeout=30)
    assert (page.x, page.y, page.width, page.height) == (main.x, main.y, 660, 800), \
        f"{title!r} is at {page.x},{page.y} {page.width}x{page.height}, " \
        f"the main window at {main.x},{main.y}"
    assert transient_for(app, page.wid) == app.wid, \
        f"{title!r} does not belong to the main window"
    return page


def close_page(app: harness.App, page: harness.Window) -> None:
    """Press "Close" and, the moment the window is gone, click a result: it
    copies.  The tempo is 120."""
    app.clear_clipboard()
    click_in(app, page, *CLOSE)
    app.wait_window_gone(page.wid)
    app.click(*WHOLE_NOTE)
    app.expect_clipboard("2000")


def quit_leaving_nothing(app: harness.App) -> None:
    """Press "Quit": the calculator ends with 0, and so does everything it
    started, helpers still ending among them."""
    below = descendants(app.proc.pid)
    assert app.quit_via_button() == 0
    harness.wait_until(lambda: not [p for p in below if alive(p)],
                       lambda: "everything the calculator started to end (left: "
                               f"{[below[p] for p in below if alive(p)]})")


def check_calculator_links_no_engine(args) -> None:
    libraries = subprocess.run(["ldd", str(args.binary)], capture_output=True,
                               text=True, check=True).stdout
    kept_out = QT_MODULES_KEPT_OUT.findall(libraries)
    assert not kept_out, f"the calculator links {kept_out}"


def check_helper_links_no_calculator(args) -> None:
    symbols = subprocess.run(["nm", "-C", str(args.binary.parent / "brivane-web")],
                             capture_output=True, text=True, check=True).stdout
    assert symbols.strip(), "the helper has no symbols to look at"
    kept_out = sorted(set(CALCULATOR_SYMBOLS.findall(symbols)))
    assert not kept_out, f"the helper links the calculator's {kept_out}"


def check_windows(args, display: harness.Display) -> None:
    fake_browser = Path(tempfile.mkdtemp(prefix="brivane-e2e-browser-"))
    opened = fake_browser / "opened"
    (fake_browser / "xdg-open").write_text(f'#!/bin/sh\nprintf "%s" "$1" > {opened}\n')
    (fake_browser / "xdg-open").chmod(0o755)
    path = f"{fake_browser}:{os.environ.get('PATH', '/usr/bin:/bin')}"
    with harness.App(display, args, extra_env={"PATH": path}) as app:
        enter_tempo(app, "120")
        app.expect_copy(*WHOLE_NOTE, "2000")

        for title, button in PAGES:
            page = open_page(app, button, title)
            app.screenshot(f"web-page-{title.split()[0].lower()}", page.wid)
            # The main window brought to the front takes no click, and the
            # web-page window comes back in front of it.
            sentinel = app.clear_clipboard()
            app.display.run("xdotool", "windowraise", str(app.wid))
            harness.wait_until(lambda: on_top(app) == app.wid, "the main window in front")
            app.click(*WHOLE_NOTE)
            harness.wait_until(lambda: on_top(app) == page.wid,
                               f"{title!r} back in front of the main window")
            assert app.clipboard() == sentinel, "the main window copied while a web page was open"
            close_page(app, page)

        # The next page opens as soon as the last one's window is gone.
        page = open_page(app, YOUTUBE_BUTTON, "Youtube Tutorials")
        click_in(app, page, *CLOSE)
        app.wait_window_gone(page.wid)
        close_page(app, open_page(app, MY_SITE_BUTTON, "Web Site"))

        # The about box's "Donate": the box is gone before the donation window shows.
        app.click(*ABOUT_BUTTON)
        about = app.wait_for_window(title="About Brivane")
        click_in(app, about, *ABOUT_DONATE)
        page = app.wait_for_window(title="Donate", timeout=30, ignore=[about.wid])
        about_now = app.display.window_info(about.wid)
        assert about_now is None or not about_now.viewable, "the about box is still open"
        assert (page.x, page.y) == (app.geometry().x, app.geometry().y)
        close_page(app, page)
        app.expect_no_window()

        # "View in Browser" hands over the page's own address once the window is gone.
        page = open_page(app, MY_SITE_BUTTON, "Web Site")
        click_in(app, page, *VIEW_IN_BROWSER)
        app.wait_window_gone(page.wid)
        app.expect_copy(*WHOLE_NOTE, "2000")
        harness.wait_until(lambda: opened.exists() and opened.read_text() == MY_SITE,
                           f"the browser to be handed {MY_SITE}")
        close_page(app, open_page(app, DONATE_BUTTON, "Donate"))
        quit_leaving_nothing(app)


def expect_message_and_survive(app: harness.App, screenshot: str) -> None:
    box = app.wait_for_window(title="Brivane PRO", timeout=30)
    app.screenshot(screenshot, box.wid)
    app.dismiss_message_box(title="Brivane PRO")
    app.expect_copy(*WHOLE_NOTE, "2000")


def check_helper_failures(args, display: harness.Display) -> None:
    # The helper dies while its window is open.
    with harness.App(display, args, log_name="web-pages-helper-dies") as app:
        enter_tempo(app, "120")
        open_page(app, YOUTUBE_BUTTON, "Youtube Tutorials")
        for pid in helper_pids(app):
            os.kill(pid, signal.SIGKILL)
        expect_message_and_survive(app, "web-page-helper-died")
        close_page(app, open_page(app, MY_SITE_BUTTON, "Web Site"))
        quit_leaving_nothing(app)

    # A calculator with no helper beside it.
    alone = Path(tempfile.mkdtemp(prefix="brivane-e2e-alone-"))
    shutil.copy2(args.binary, alone / "brivane")
    lonely = argparse.Namespace(**{**vars(args), "binary": alone / "brivane"})
    with harness.App(display, lonely, log_name="web-pages-no-helper") as app:
        enter_tempo(app, "120")
        app.click(*MY_SITE_BUTTON)
        expect_message_and_survive(app, "web-page-no-helper")
        assert app.quit_via_button() == 0
    shutil.rmtree(alone, ignore_errors=True)

    # Started by hand, the helper says why it will not run, in one line.
    by_hand = subprocess.run([str(args.binary.parent / "brivane-web"), "--page", "Youtube",
                              "--over", "0,0,660,800"], env=display.env, capture_output=True,
                             text=True, timeout=harness.scaled(None))
    assert by_hand.returncode != 0, "the helper ran when started by hand"
    assert len(by_hand.stderr.strip().splitlines()) == 1 and "brivane" in by_hand.stderr, \
        f"the helper said {by_hand.stderr!r}"
    assert by_hand.stdout == ""


def check_writes_nothing(args, display: harness.Display) -> None:
    home = Path(tempfile.mkdtemp(prefix="brivane-e2e-home-"))
    xdg = [name for name in os.environ if name.startswith("XDG_")] + ["XDG_RUNTIME_DIR"]
    with harness.App(display, args, log_name="web-pages-fresh-home",
                     extra_env={"HOME": str(home)}, unset_env=xdg) as app:
        enter_tempo(app, "120")
        close_page(app, open_page(app, YOUTUBE_BUTTON, "Youtube Tutorials"))
        close_page(app, open_page(app, DONATE_BUTTON, "Donate"))
        quit_leaving_nothing(app)
    left = sorted(str(p.relative_to(home)) for p in home.rglob("*"))
    assert not left, f"the program wrote into HOME: {left}"


def check_no_orphans(args, display: harness.Display) -> None:
    with harness.App(display, args, log_name="web-pages-killed") as app:
        open_page(app, DONATE_BUTTON, "Donate")
        below = descendants(app.proc.pid)
        assert "brivane-web" in below.values(), f"no helper under the calculator: {below}"
        app.proc.send_signal(signal.SIGKILL)
        app.proc.wait()
        harness.wait_until(lambda: not [p for p in below if alive(p)],
                           lambda: "the helper and its engine to end (left: "
                                   f"{[below[p] for p in below if alive(p)]})")


def check(args) -> None:
    check_calculator_links_no_engine(args)
    check_helper_links_no_calculator(args)
    with harness.Display() as display:
        check_windows(args, display)
        check_helper_failures(args, display)
        check_writes_nothing(args, display)
        check_no_orphans(args, display)


if __name__ == "__main__":
    harness.main(check)
