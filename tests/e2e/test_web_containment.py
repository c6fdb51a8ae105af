"""The web-page helper is kept in its place.

* A helper that stops answering never locks the calculator: stopped before
  its window shows, or after, it is ended with everything it started within
  seconds, a message says that the page stopped answering, and the calculator
  copies and quits again.
* A web engine that hangs as its window closes holds nobody up: with the
  engine stopped, "Close" gives the calculator back at once, the helper and
  its engine are ended within 6 seconds of the click, and no message shows,
  for the user closed the page.  "Quit" while such a helper is ending ends
  the calculator with 0 and leaves nothing running.
* A page launches nothing: a mailto: link, a link of a made-up scheme and a
  file: link do nothing (a logging xdg-open stands first in PATH), while an
  https link to another site still opens in the window.  The page is served
  from a loopback proxy that the engine is pointed at.
* The end of its channel alone ends the helper, also when it came before the
  window showed.  Here the calculator's part is played by this script, which
  stays alive and only closes its end.
* Text dragged from another program onto the tempo field while a page is
  open changes nothing; dropped there with no page open, it does.
* A space or Return typed as each window opens leaves it open.
"""

import os
import signal
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path
from typing import Callable

import harness
from test_web_pages import (CLOSE, DONATE_BUTTON, MY_SITE, MY_SITE_BUTTON, PAGES,
                            WHOLE_NOTE, YOUTUBE_BUTTON, alive, click_in, close_page,
                            descendants, enter_tempo, helper_pids, open_page,
                            quit_leaving_nothing)

MESSAGE_TITLE = "Brivane PRO"
# The calculator ends a helper 10 s after the click at the latest, or 2 s
# after an unanswered click once its window is up; a little room beyond.
HUNG_HELPER_ENDED_WITHIN = 15
# A helper that said its window is closing has 5 s to end; a second beyond.
CLOSING_HELPER_ENDED_WITHIN = 6
DRAG_SOURCE_TITLE = "brivane drag source"


def stop_helper(app: harness.App) -> dict[int, str]:
    """SIGSTOP the helper as soon as there is one; what ran below the
    calculator then."""
    pids = harness.wait_until(lambda: helper_pids(app), "a helper to start")
    for pid in pids:
        os.kill(pid, signal.SIGSTOP)
    return descendants(app.proc.pid)


def expect_stopped_answering(app: harness.App, below: dict[int, str], screenshot: str) -> None:
    started = time.monotonic()
    box = app.wait_for_window(title=MESSAGE_TITLE, timeout=HUNG_HELPER_ENDED_WITHIN)
    assert time.monotonic() - started < harness.scaled(HUNG_HELPER_ENDED_WITHIN)
    app.screenshot(screenshot, box.wid)
    left = [f"{below[p]} ({p})" for p in below if alive(p)]
    assert not left, f"left running after the helper stopped answering: {left}"
    app.dismiss_message_box(title=MESSAGE_TITLE)
    app.expect_copy(*WHOLE_NOTE, "2000")


def check_hung_helper(args, display: harness.Display) -> None:
    with harness.App(display, args, log_name="web-helper-hung") as app:
        enter_tempo(app, "120")
        # Stopped before its window shows: no window, and no click is needed.
        app.click(*YOUTUBE_BUTTON)
        below = stop_helper(app)
        expect_stopped_answering(app, below, "web-page-never-shown")
        assert all(w.title != "Youtube Tutorials" for w in app.windows())

        # Stopped once its window shows: a click on the main window, brought
        # to the front, finds it not answering.
        page = open_page(app, DONATE_BUTTON, "Donate")
        below = stop_helper(app)
        app.display.run("xdotool", "windowraise", str(app.wid))
        app.click(*WHOLE_NOTE)
        expect_stopped_answering(app, below, "web-page-stopped-answering")
        app.wait_window_gone(page.wid)
        close_page(app, open_page(app, MY_SITE_BUTTON, "Web Site"))
        quit_leaving_nothing(app)


def open_and_stop_engine(app: harness.App) -> tuple[harness.Window, dict[int, str]]:
    """Open "Youtube", wait until its viewer has drawn its page, and stop the
    web engine's processes; the helper and its engine, by pid."""
    page = open_page(app, YOUTUBE_BUTTON, "Youtube Tutorials")
    # The engine draws the page, white, where the window's own grey stood.
    app.wait_pixel(330, 300, (255, 255, 255), timeout=30, wid=page.wid)
    app.grab_settled(page.wid, timeout=30)
    helpers = helper_pids(app)
    assert len(helpers) == 1, f"helpers: {helpers}"
    engine = descendants(helpers[0])
    assert engine, "the helper started no engine processes"
    for pid in engine:
        os.kill(pid, signal.SIGSTOP)
    return page, {helpers[0]: "brivane-web", **engine}


def check_engine_hangs_as_the_page_closes(args, display: harness.Display) -> None:
    with harness.App(display, args, log_name="web-engine-hangs") as app:
        enter_tempo(app, "120")
        page, below = open_and_stop_engine(app)
        closed = time.monotonic()
        # The calculator is the user's as soon as the window is gone.
        close_page(app, page)
        helper = next(p for p, name in below.items() if name == "brivane-web")
        assert alive(helper), "the helper had ended: its engine did not hold it up"
        harness.wait_until(lambda: not [p for p in below if alive(p)],
                           lambda: "the helper and its engine to be ended (left: "
                                   f"{[below[p] for p in below if alive(p)]})",
                           timeout=CLOSING_HELPER_ENDED_WITHIN)
        took = time.monotonic() - closed
        assert took < harness.scaled(CLOSING_HELPER_ENDED_WITHIN), f"ended after {took:.1f} s"
        # No message: the user closed the page.  A message box would be modal,
        # and a result would not copy.
        app.expect_no_window()
        # Off the result, so that its tooltip goes and the picture shows the window.
        app.move(600, 120)
        harness.wait_until(lambda: not app.popups(), "the tooltip to go")
        app.screenshot("web-engine-hung-closed")
        app.expect_copy(*WHOLE_NOTE, "2000")

        # Quit while such a helper is still ending.
        page, _ = open_and_stop_engine(app)
        close_page(app, page)
        quit_leaving_nothing(app)


class PageProxy:
    """An HTTP proxy on the loopback interface that answers every HTTPS
    site itself, with a certificate of its own, from `pages`: host -> HTML.
    It writes down each host and path it was asked for."""

    def __init__(self, pages: dict[str, bytes], folder: Path) -> None:
        self.pages = pages
        self.asked: list[tuple[str, str]] = []
        cert, key = folder / "cert.pem", folder / "key.pem"
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes",
                        "-keyout", str(key), "-out", str(cert), "-days", "2",
                        "-subj", "/CN=brivane-test"], check=True, capture_output=True,
                       timeout=harness.scaled(None))
        self.tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        self.tls.load_cert_chain(cert, key)
        self.server = socket.create_server(("127.0.0.1", 0))
        self.port = self.server.getsockname()[1]
        self.closed = False
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self) -> None:
        while not self.closed:
            try:
                conn, _ = self.server.accept()
            except OSError:
                return
            threading.Thread(target=self._serve, args=(conn,), daemon=True).start()

    @staticmethod
    def _head(conn) -> bytes:
        data = b""
        while b"\r\n\r\n" not in data and len(data) < 65536:
            chunk = conn.recv(4096)
            if not chunk:
                break
            data += chunk
        return data

    def _serve(self, conn: socket.socket) -> None:
        conn.settimeout(20)
        try:
            request = self._head(conn).split(b" ")
            if len(request) < 2 or request[0] != b"CONNECT":
                conn.sendall(b"HTTP/1.1 405 Not Allowed\r\nContent-Length: 0\r\n\r\n")
                return
            host = request[1].decode(errors="replace").rsplit(":", 1)[0]
            conn.sendall(b"HTTP/1.1 200 Connection established\r\n\r\n")
            with self.tls.wrap_socket(conn, server_side=True) as tls:
                inner = self._head(tls).split(b" ")
                path = inner[1].decode(errors="replace") if len(inner) > 1 else ""
                self.asked.append((host, path))
                body = self.pages.get(host) if path == "/" else None
                status = b"200 OK" if body is not None else b"404 Not Found"
                body = body or b""
                tls.sendall(b"HTTP/1.1 " + status + b"\r\nContent-Type: text/html\r\n"
                            b"Content-Length: " + str(len(body)).encode()
                            + b"\r\nConnection: close\r\n\r\n" + body)
        except (OSError, ssl.SSLError):
            pass
        finally:
            conn.close()

    def close(self) -> None:
        self.closed = True
        self.server.close()


LINK_BLOCKS = [  # colour of the block, its link; each 150 high, from the top
    ((0xff, 0x00, 0x00), "mailto:someone@orvellan.example"),
    ((0x00, 0xff, 0x00), "brivane-test:launch"),
    ((0x00, 0x00, 0xff), "file:///etc/hostname"),
    ((0xff, 0xff, 0x00), "https://other.example/"),
]
OTHER_SITE_COLOUR = (0xff, 0x00, 0xff)


def block_centre(i: int) -> tuple[int, int]:
    return 330, 150 * i + 75


def check_links_launch_nothing(args, display: harness.Display) -> None:
    folder = Path(tempfile.mkdtemp(prefix="brivane-e2e-links-"))
    launched = folder / "launched"
    (folder / "xdg-open").write_text(f'#!/bin/sh\nprintf "%s\\n" "$*" >> {launched}\n')
    (folder / "xdg-open").chmod(0o755)
    links = "".join(f'<a href="{href}" style="display:block;height:150px;background:{harness.hex_colour(rgb)}"></a>'
                    for rgb, href in LINK_BLOCKS)
    host = MY_SITE.split("/")[2]
    proxy = PageProxy({
        host: f'<html><body style="margin:0">{links}</body></html>'.encode(),
        "other.example": f'<html><body style="margin:0;background:{harness.hex_colour(OTHER_SITE_COLOUR)}">'
                         f'</body></html>'.encode(),
    }, folder)
    flags = f"--proxy-server=http://127.0.0.1:{proxy.port} --ignore-certificate-errors"
    env = {"PATH": f"{folder}:{os.environ.get('PATH', '/usr/bin:/bin')}",
           "QTWEBENGINE_CHROMIUM_FLAGS": flags}
    try:
        with harness.App(display, args, log_name="web-links", extra_env=env) as app:
            enter_tempo(app, "120")
            page = open_page(app, MY_SITE_BUTTON, "Web Site")
            # The page of links shows.
            app.wait_pixel(*block_centre(0), LINK_BLOCKS[0][0], timeout=30, wid=page.wid)
            app.screenshot("web-page-links", page.wid)
            for i in range(3):
                click_in(app, page, *block_centre(i))
            # The https link still leads on inside the window; it comes after
            # the others, so by then they have had their effect, if any.
            click_in(app, page, *block_centre(3))
            harness.wait_until(lambda: ("other.example", "/") in proxy.asked,
                               lambda: f"the other site to be asked for (asked: {proxy.asked})")
            # The other site shows.
            app.wait_pixel(330, 300, OTHER_SITE_COLOUR, timeout=30, wid=page.wid)
            assert not launched.exists(), f"the page launched: {launched.read_text()!r}"
            assert not [name for name in descendants(app.proc.pid).values() if "xdg" in name]
            close_page(app, page)
            quit_leaving_nothing(app)
        assert not launched.exists(), f"the page launched: {launched.read_text()!r}"
    finally:
        proxy.close()


def helper_env(display: harness.Display) -> dict[str, str]:
    env = {k: v for k, v in display.env.items() if not k.startswith("QT_")}
    env["QT_QPA_PLATFORM"] = "xcb"
    env["XDG_RUNTIME_DIR"] = tempfile.mkdtemp(prefix="brivane-e2e-xdg-")
    os.chmod(env["XDG_RUNTIME_DIR"], 0o700)
    return env


def check_end_of_input_ends_the_helper(args, display: harness.Display) -> None:
    helper = str(args.binary.parent / "brivane-web")
    for close_when in ("shown", "at once"):
        ours, theirs = socket.socketpair()
        proc = subprocess.Popen([helper, "--channel", str(theirs.fileno()), "--page", "Youtube",
                                 "--over", "100,50,660,800"], env=helper_env(display),
                                pass_fds=[theirs.fileno()], stdin=subprocess.DEVNULL)
        theirs.close()
        try:
            if close_when == "shown":
                ours.settimeout(harness.scaled(30))
                said = b""
                while b"shown\n" not in said:
                    chunk = ours.recv(512)
                    assert chunk, f"the helper ended before its window showed (said {said!r})"
                    said += chunk
                window = display.visible_toplevels()
                assert window, "no window on the screen after 'shown'"
            below = descendants(proc.pid)
            ours.close()
            harness.wait_until(lambda: proc.poll() is not None,
                               f"the helper to end once its channel closed ({close_when})")
            assert proc.returncode == 0, f"the helper ended with {proc.returncode}"
            harness.wait_until(lambda: not [p for p in below if alive(p)],
                               "the helper's engine to end with it")
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait()


def drag_source(args, display: harness.Display) -> tuple[subprocess.Popen, harness.Window, Callable]:
    """Start the drag source.  Besides its process and window, return
    heard(wanted, what): wait until the source has said a line about its drag
    (see drag_source.cpp) that wanted(line) accepts, and return the lines
    said since the last call, up to that one."""
    program = args.binary.parent / "tests" / "e2e_drag_source"
    proc = subprocess.Popen([str(program), "100"], env=helper_env(display),
                            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE)
    os.set_blocking(proc.stdout.fileno(), False)
    unread: list[str] = []
    partial = bytearray()

    def heard(wanted: Callable[[str], bool], what: str) -> list[str]:
        def probe() -> list[str] | None:
            try:
                chunk = os.read(proc.stdout.fileno(), 65536)
            except BlockingIOError:
                chunk = None
            if chunk == b"":
                raise AssertionError(f"the drag source ended ({proc.poll()}) before saying {what}")
            if chunk:
                partial.extend(chunk)
                *lines, rest = partial.split(b"\n")
                unread.extend(line.decode() for line in lines)
                partial[:] = rest
            for i, line in enumerate(unread):
                if wanted(line):
                    said = unread[:i + 1]
                    del unread[:i + 1]
                    return said
            return None
        return harness.wait_until(probe, lambda: f"the drag source to say {what} (it said {unread[-6:]})")

    def probe():
        for wid in display.visible_toplevels():
            info = display.window_info(wid)
            if info and info.title == DRAG_SOURCE_TITLE:
                return info
        return None
    return proc, harness.wait_until(probe, "the drag source's window"), heard


def drag_to_tempo_field(app: harness.App, source: harness.Window, heard: Callable,
                        refused: bool) -> str:
    """Press on the source, move in steps onto the tempo field, release; return
    the action the source says the drag ended with.

    Each step waits until the source's drag has handled it.  The drag sends
    the target no new position while it awaits the answer to the last one,
    so the pointer is nudged to and fro in the field: until the field takes
    the drop, or, when it is to refuse, a few times."""
    main = app.geometry()
    tx, ty = main.x + harness.TEMPO_FIELD[0], main.y + harness.TEMPO_FIELD[1]
    sx, sy = source.x + source.width // 2, source.y + source.height // 2
    run = app.display.run
    action = "IgnoreAction"

    def step(x: int, y: int) -> None:
        nonlocal action
        run("xdotool", "mousemove", "--sync", str(x), str(y))
        for line in heard(lambda line: line == f"moved {x} {y}", f"it followed the pointer to {x},{y}"):
            if line.startswith("action "):
                action = line.split()[1]

    run("xdotool", "windowraise", str(source.wid))
    run("xdotool", "mousemove", "--sync", str(sx), str(sy), "mousedown", "1")
    heard(lambda line: line == "started", "that the drag started")
    steps = 12
    for i in range(1, steps + 1):
        step(sx + (tx - sx) * i // steps, sy + (ty - sy) * i // steps)
    nudges = [(tx - 8, ty), (tx + 8, ty)]
    if refused:
        for i in range(6):
            step(*nudges[i % 2])
    else:
        def nudged_until_taken() -> bool:
            step(*nudges[0])
            nudges.reverse()
            return action != "IgnoreAction"
        harness.wait_until(nudged_until_taken, lambda: f"the tempo field to take the drop (action {action})")
    run("xdotool", "mouseup", "1")
    return heard(lambda line: line.startswith("result "), "how the drag ended")[-1].split()[1]


def field_pixels(app: harness.App) -> bytes:
    x, y = harness.TEMPO_FIELD
    image = app.grab()
    return bytes(c for dx in range(-30, 31) for dy in range(-6, 7) for c in image.pixel(x + dx, y + dy))


def check_drop_refused_while_a_page_is_open(args, display: harness.Display) -> None:
    source_proc, source, heard = drag_source(args, display)
    try:
        with harness.App(display, args, log_name="web-drop") as app:
            # With no page open, "100" dropped on the empty field lands there.
            app.focus_field(*harness.TEMPO_FIELD)
            app.key("ctrl+a", "BackSpace")
            before = field_pixels(app)
            assert drag_to_tempo_field(app, source, heard, refused=False) == "CopyAction"
            harness.wait_until(lambda: field_pixels(app) != before, "the drop to land in the field")
            app.focus_field(*harness.TEMPO_FIELD)
            app.key("Return")
            app.expect_copy(*WHOLE_NOTE, "2400")  # 4 x 60000 / 100

            # With a page open, the same drop changes nothing.
            app.focus_field(*harness.TEMPO_FIELD)
            app.key("ctrl+a", "BackSpace")
            page = open_page(app, YOUTUBE_BUTTON, "Youtube Tutorials")
            app.display.run("xdotool", "windowraise", str(app.wid))
            harness.wait_until(lambda: app.windows()[-1].wid == app.wid, "the main window in front")
            before = field_pixels(app)
            ended = drag_to_tempo_field(app, source, heard, refused=True)
            assert ended == "IgnoreAction", f"the calculator took the drop ({ended})"
            app.display.run("xdotool", "windowraise", str(app.wid))
            # A click, which the helper answers, orders this after the drop.
            app.click(*WHOLE_NOTE)
            harness.wait_until(lambda: app.windows()[-1].wid == page.wid, "the page back in front")
            app.display.run("xdotool", "windowraise", str(app.wid))
            harness.wait_until(lambda: app.windows()[-1].wid == app.wid, "the main window in front")
            assert field_pixels(app) == before, "the drop changed the tempo field"
            app.screenshot("web-page-drop-refused")
            app.click(*WHOLE_NOTE)
            harness.wait_until(lambda: app.windows()[-1].wid == page.wid, "the page back in front")
            click_in(app, page, *CLOSE)
            app.wait_window_gone(page.wid)
            # The field is still empty: Calculate says so.
            app.focus_field(*harness.TEMPO_FIELD)
            app.key("Return")
            app.dismiss_message_box(title=MESSAGE_TITLE)
            app.expect_copy(*WHOLE_NOTE, "2000")
            quit_leaving_nothing(app)
    finally:
        source_proc.kill()
        source_proc.wait()
        source_proc.stdout.close()


def check_keys_as_each_window_opens(args, display: harness.Display) -> None:
    with harness.App(display, args, log_name="web-keys") as app:
        enter_tempo(app, "120")
        for title, button in PAGES:
            main = app.geometry()
            app.click(*button)
            # Typed from the click on: first at the blocked calculator, then
            # at the window as it appears.
            page = None
            deadline = time.monotonic() + harness.scaled(30)
            while page is None and time.monotonic() < deadline:
                app.display.run("xdotool", "key", "space", "Return")
                page = next((w for w in app.windows() if w.title == title), None)
            assert page is not None, f"{title!r} never showed"
            for _ in range(5):
                app.display.run("xdotool", "key", "space", "Return")
            # It stays: watched for a while after the last key.
            until = time.monotonic() + 1.5
            while time.monotonic() < until:
                info = display.window_info(page.wid)
                assert info is not None and info.viewable, f"a key closed {title!r}"
                assert helper_pids(app), f"a key ended the helper of {title!r}"
                time.sleep(harness.POLL_INTERVAL)
            assert (page.x, page.y) == (main.x, main.y)
            close_page(app, page)
        quit_leaving_nothing(app)


def check(args) -> None:
    with harness.Display() as display:
        check_hung_helper(args, display)
        check_engine_hangs_as_the_page_closes(args, display)
        check_links_launch_nothing(args, display)
        check_end_of_input_ends_the_helper(args, display)
        check_keys_as_each_window_opens(args, display)
        check_drop_refused_while_a_page_is_open(args, display)


if __name__ == "__main__":
    harness.main(check)
