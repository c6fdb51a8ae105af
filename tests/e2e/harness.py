"""End-to-end harness: drives the real Brivane binary on a private X server.

Every e2e script is run by CTest as

    python3 test_<name>.py --binary <path to brivane> --out <screenshot dir>

and passes when it exits with status 0; a script that cannot run its check
here raises harness.Skip(reason), and exits with SKIP_STATUS (77), which CTest
reports as skipped.  A typical script:

    import harness

    def check(args):
        with harness.Display() as display, harness.App(display, args) as app:
            app.focus_field(*harness.TEMPO_FIELD)
            app.type_text("120")
            app.key("Return")                   # the default button
            app.clear_clipboard()               # so an old copy cannot pass
            app.click(x, y)                     # something that copies
            app.expect_clipboard("...")         # polls; AssertionError if not
            app.screenshot("after-120")         # <out>/after-120.png

    if __name__ == "__main__":
        harness.main(check)

What there is:

  parse_args(argv=None) -> Namespace(binary, out, name)
  main(check)                      run check(args); exit 0, or 1 with a report,
                                   or SKIP_STATUS when it raised Skip(reason)
  wait_until(probe, what, timeout=None) -> probe's first truthy result
  scaled(timeout), timeout_scale(), tab_centre(n), hex_colour(rgb)
  QUIT_BUTTON, CALCULATE_BUTTON, TEMPO_FIELD   centres, window coordinates

  Display(width=1440, height=900, depth=24, log_path=None, timeout=None)
    .name .env .width .height   .run(*cmd) .spawn(*cmd) .window_info(wid)
    .visible_toplevels() .focused_window() .focus(wid) .close()

  App(display, args, log_name=None, title="Brivane", size=(660, 800),
      extra_args=(), extra_env=None, unset_env=(), timeout=None)
    .wid .origin .proc .log_path   .geometry() .running() .assert_running()
    input:      click(x, y, button=1) move(x, y) focus_field(x, y)
                type_text(text, delay_ms=8) key(*names)
    clipboard:  clipboard() clear_clipboard() wait_clipboard_change(old)
                expect_clipboard(value)
    windows:    windows() wait_for_window(title=None, ignore=())
                wait_window_gone(wid) expect_no_window()
                dismiss_message_box(title=None, key="Return")
    pictures:   grab(wid=None) -> Image(.pixel(x, y) .uniform() .save_png())
                grab_settled() screenshot(name) pixel(x, y, wid=None)
                wait_pixel(x, y, rgb, timeout=None, wid=None)
    ending:     quit_via_button() wait_exit() terminate() close() log_tail()

Every method with a timeout takes seconds before scaling; None means
DEFAULT_TIMEOUT.

Design rules, so that scripts pass run after run, also on a loaded machine:

* Nothing sleeps for a fixed time.  Every wait polls (POLL_INTERVAL) until a
  condition holds or a deadline passes; deadlines default to DEFAULT_TIMEOUT
  seconds and are multiplied by the environment variable E2E_TIMEOUT_SCALE.
* A failed wait raises AssertionError saying what was awaited and the last
  value seen.  harness.main() turns it into a FAIL line, the tail of the
  program's log and exit status 1.
* Each Display runs its own Xvfb; -displayfd lets the server pick a free
  display number, so scripts may run in parallel.  Xvfb, the program and any
  helper clients are ended on normal exit, on exceptions, through atexit, on
  SIGTERM/SIGHUP, and (via PR_SET_PDEATHSIG) even if this script is killed.
* There is no window manager: a window's frame is its content, nothing gives
  focus to new windows, so the harness sets X input focus itself.

Coordinates passed to App methods are window coordinates (points from the
main window's top-left corner); the harness adds the window's screen origin.
"""

from __future__ import annotations

import argparse
import atexit
import ctypes
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import traceback
import zlib
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Iterable, Sequence, TypeVar

T = TypeVar("T")

DEFAULT_TIMEOUT = 10.0
SKIP_STATUS = 77          # CTest's SKIP_RETURN_CODE for the e2e scripts
POLL_INTERVAL = 0.02
MAIN_TITLE = "Brivane"
MAIN_SIZE = (660, 800)
DEFAULT_SCREEN = (1440, 900)

# Header controls every script may need (window coordinates of their centres).
QUIT_BUTTON = (190 + 40, 76 + 10)
CALCULATE_BUTTON = (558 + 40, 76 + 10)
TEMPO_FIELD = (456 + 89, 29 + 15)


def tab_centre(n: int) -> tuple[int, int]:
    """Centre of the n-th tab (1-based) of the tab panel at 20,427."""
    return (20 + 10 + 100 * (n - 1) + 50, 427 + 11)


# ---------------------------------------------------------------- timing --

def timeout_scale() -> float:
    """Factor from E2E_TIMEOUT_SCALE (default 1) applied to every deadline."""
    try:
        scale = float(os.environ.get("E2E_TIMEOUT_SCALE", "1"))
    except ValueError:
        return 1.0
    return scale if scale > 0 else 1.0


def scaled(timeout: float | None) -> float:
    """A deadline in seconds: `timeout` (or DEFAULT_TIMEOUT) times the scale."""
    return (DEFAULT_TIMEOUT if timeout is None else timeout) * timeout_scale()


def wait_until(probe: Callable[[], T], what: str | Callable[[], str],
               timeout: float | None = None,
               interval: float = POLL_INTERVAL) -> T:
    """Call `probe` until it returns something truthy, and return that.

    `what` describes the awaited condition for the failure message; when it
    is callable it is called only on failure, so it can report the last value
    the probe saw.  The probe always runs at least once more after the
    deadline is reached, so a slow single probe cannot cause a false timeout.
    """
    deadline = time.monotonic() + scaled(timeout)
    while True:
        last_chance = time.monotonic() >= deadline
        result = probe()
        if result:
            return result
        if last_chance:
            text = what() if callable(what) else what
            raise AssertionError(
                f"timed out after {scaled(timeout):.1f} s waiting for {text}")
        time.sleep(min(interval, max(0.0, deadline - time.monotonic())))


# ------------------------------------------------------------- arguments --

def parse_args(argv: Sequence[str] | None = None) -> argparse.Namespace:
    """Parse --binary and --out; make --out exist; add .name (script stem)."""
    parser = argparse.ArgumentParser(description="Brivane end-to-end test")
    parser.add_argument("--binary", required=True, type=Path,
                        help="the brivane executable to test")
    parser.add_argument("--out", required=True, type=Path,
                        help="directory for screenshots and logs")
    args = parser.parse_args(argv)
    args.binary = args.binary.resolve()
    if not os.access(args.binary, os.X_OK):
        parser.error(f"--binary {args.binary} is not an executable file")
    args.out = args.out.resolve()
    args.out.mkdir(parents=True, exist_ok=True)
    args.name = Path(sys.argv[0]).stem or "e2e"
    return args


# ------------------------------------------------------ process cleanup --

_live: list = []          # Displays and Apps not yet closed, oldest first
_signals_installed = False
_PR_SET_PDEATHSIG = 1
try:
    _libc = ctypes.CDLL(None, use_errno=True)
except OSError:           # not Linux: children just lack the death signal
    _libc = None


def _die_with_parent(parent: int) -> Callable[[], None] | None:
    """preexec_fn: the child gets SIGTERM when this script dies, even by
    SIGKILL or a CTest timeout, so no Xvfb or program outlives a run."""
    if _libc is None:
        return None

    def setup() -> None:
        _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)
        if os.getppid() != parent:    # parent died before prctl took effect
            os._exit(1)
    return setup


def _cleanup_all() -> None:
    while _live:
        try:
            _live[-1].close()
        except Exception:  # noqa: BLE001 - cleanup must go on regardless
            traceback.print_exc()


def _on_signal(signum: int, _frame) -> None:
    # Raising lets `with` blocks and finally clauses end the children.
    raise SystemExit(128 + signum)


def _install_cleanup() -> None:
    global _signals_installed
    if _signals_installed:
        return
    _signals_installed = True
    atexit.register(_cleanup_all)
    for sig in (signal.SIGTERM, signal.SIGHUP):
        if signal.getsignal(sig) == signal.SIG_DFL:
            signal.signal(sig, _on_signal)


def _stop_process(proc: subprocess.Popen, timeout: float) -> int:
    """SIGTERM, then SIGKILL if it lingers; return the exit status."""
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    return proc.returncode


# --------------------------------------------------------------- display --

@dataclass(frozen=True)
class Window:
    """A top-level X window as xwininfo reports it (absolute screen coords)."""
    wid: int
    title: str | None
    x: int
    y: int
    width: int
    height: int
    viewable: bool
    override_redirect: bool   # tooltips and popups; never dialogs


_XWININFO_ID = re.compile(r'Window id: (0x[0-9a-fA-F]+) (?:"(.*)"|\(has no name\))')


def _xwininfo_field(text: str, label: str) -> str:
    match = re.search(rf"^\s*{re.escape(label)}:\s*(.*)$", text, re.M)
    if not match:
        raise AssertionError(f"xwininfo output lacks {label!r}:\n{text}")
    return match.group(1).strip()


class Display:
    """A private Xvfb server, closed by `with`, atexit or a signal.

    `display.name` is ":N"; `display.env` is the environment for X clients.
    """

    def __init__(self, width: int = DEFAULT_SCREEN[0],
                 height: int = DEFAULT_SCREEN[1], depth: int = 24,
                 log_path: Path | None = None,
                 timeout: float | None = None) -> None:
        for tool in ("Xvfb", "xdotool", "xclip", "xwininfo", "import"):
            if shutil.which(tool) is None:
                raise AssertionError(f"required tool {tool!r} is not installed")
        _install_cleanup()
        self.width, self.height = width, height
        self.log_path = log_path
        self.proc: subprocess.Popen | None = None
        self.name = ""
        self._helpers: list[subprocess.Popen] = []
        _live.append(self)
        read_fd, write_fd = os.pipe()
        log = open(log_path, "wb") if log_path else subprocess.DEVNULL
        try:
            # -noreset: otherwise the server resets whenever its last client
            # leaves, and every short-lived xdotool/xclip call pays for it.
            # -dpi 96 keeps Qt at one device pixel per point.  -br: a black
            # root, so a window not yet painted reads as uniformly black
            # rather than as the default weave pattern.
            self.proc = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_fd),
                 "-screen", "0", f"{width}x{height}x{depth}",
                 "-dpi", "96", "-br", "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_fd,), stdin=subprocess.DEVNULL,
                stdout=log, stderr=log,
                preexec_fn=_die_with_parent(os.getpid()))
        finally:
            os.close(write_fd)
            if log_path:
                log.close()
        try:
            number = self._read_display_number(read_fd, timeout)
        finally:
            os.close(read_fd)
        self.name = f":{number}"
        self.env = dict(os.environ, DISPLAY=self.name)
        self.env.pop("XAUTHORITY", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        root = re.search(r"Window id: (0x[0-9a-fA-F]+)",
                         self.run("xwininfo", "-root").stdout)
        if not root:
            self.close()
            raise AssertionError("xwininfo -root gave no window id")
        self.root = int(root.group(1), 16)

    def _read_display_number(self, fd: int, timeout: float | None) -> int:
        # Xvfb writes the number once it accepts connections: no readiness
        # polling of the socket is needed.
        data = b""
        deadline = time.monotonic() + scaled(timeout)
        while not data.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                self.close()
                raise AssertionError("Xvfb did not report a display number "
                                     f"within {scaled(timeout):.1f} s")
            ready, _, _ = select.select([fd], [], [], min(remaining, 0.5))
            if ready:
                chunk = os.read(fd, 64)
                if not chunk:   # pipe closed: the server died
                    break
                data += chunk
        if not data.strip().isdigit():
            status = self.proc.poll() if self.proc else None
            self.close()
            raise AssertionError(
                f"Xvfb failed to start (exit status {status}); "
                f"see {self.log_path or 'its stderr'}")
        return int(data.strip())

    def run(self, *cmd: str, input: str | None = None, check: bool = True,
            timeout: float | None = None) -> subprocess.CompletedProcess:
        """Run one X client on this display and return its result."""
        try:
            result = subprocess.run(
                list(cmd), env=self.env, input=input, capture_output=True,
                text=True, errors="replace", timeout=scaled(timeout))
        except subprocess.TimeoutExpired as exc:
            raise AssertionError(f"{' '.join(cmd)} hung for "
                                 f"{scaled(timeout):.1f} s") from exc
        if check and result.returncode != 0:
            raise AssertionError(
                f"{' '.join(cmd)} failed with status {result.returncode}: "
                f"{result.stderr.strip()}")
        return result

    def spawn(self, *cmd: str, **kwargs) -> subprocess.Popen:
        """Start a long-lived X client; it is killed when the display closes."""
        proc = subprocess.Popen(list(cmd), env=self.env,
                                preexec_fn=_die_with_parent(os.getpid()),
                                **kwargs)
        self._helpers.append(proc)
        return proc

    def reap(self) -> None:
        """Forget helpers that have exited (no zombies pile up)."""
        self._helpers = [p for p in self._helpers if p.poll() is None]

    # -- windows --------------------------------------------------------

    def window_info(self, wid: int) -> Window | None:
        """The window's state, or None once it no longer exists."""
        result = self.run("xwininfo", "-id", str(wid), check=False)
        if result.returncode != 0:
            return None
        text = result.stdout
        match = _XWININFO_ID.search(text)
        title = match.group(2) if match else None
        return Window(
            wid=wid, title=title,
            x=int(_xwininfo_field(text, "Absolute upper-left X")),
            y=int(_xwininfo_field(text, "Absolute upper-left Y")),
            width=int(_xwininfo_field(text, "Width")),
            height=int(_xwininfo_field(text, "Height")),
            viewable=_xwininfo_field(text, "Map State") == "IsViewable",
            override_redirect=_xwininfo_field(
                text, "Override Redirect State") == "yes")

    def visible_toplevels(self) -> list[int]:
        """Ids of the mapped children of the root window, in stacking order."""
        result = self.run("xdotool", "search", "--onlyvisible",
                          "--maxdepth", "1", "--name", "", check=False)
        return [int(w) for w in result.stdout.split()
                if w.isdigit() and int(w) != self.root]

    def focused_window(self) -> int | None:
        """The X input focus window, or None for PointerRoot/None."""
        result = self.run("xdotool", "getwindowfocus", "-f", check=False)
        out = result.stdout.strip()
        return int(out) if result.returncode == 0 and out.isdigit() else None

    def focus(self, wid: int) -> None:
        """Give `wid` the X input focus and wait until the server reports it."""
        self.run("xdotool", "windowfocus", "--sync", str(wid))

    # -- lifetime --------------------------------------------------------

    def close(self) -> None:
        for proc in self._helpers:
            _stop_process(proc, scaled(2))
        self._helpers.clear()
        if self.proc is not None:
            _stop_process(self.proc, scaled(5))
        if self in _live:
            _live.remove(self)

    def __enter__(self) -> "Display":
        return self

    def __exit__(self, *exc) -> None:
        self.close()


# ----------------------------------------------------------------- image --

class Image:
    """RGB pixels of a grabbed window, row-major, 3 bytes a pixel."""

    def __init__(self, width: int, height: int, rgb: bytes) -> None:
        if len(rgb) != width * height * 3:
            raise AssertionError(f"grab gave {len(rgb)} bytes for "
                                 f"{width}x{height} pixels")
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x: int, y: int) -> tuple[int, int, int]:
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise AssertionError(f"pixel {x},{y} lies outside the "
                                 f"{self.width}x{self.height} image")
        i = (y * self.width + x) * 3
        return self.rgb[i], self.rgb[i + 1], self.rgb[i + 2]

    def uniform(self) -> bool:
        """True when every pixel has one colour (e.g. nothing painted yet)."""
        return self.rgb == self.rgb[:3] * (self.width * self.height)

    def changed_area(self, other: "Image") -> int:
        """Pixels in the bounding box of what differs from `other`."""
        if (self.width, self.height) != (other.width, other.height):
            return self.width * self.height
        if self.rgb == other.rgb:
            return 0
        stride = self.width * 3
        rows: list[int] = []
        left, right = self.width, -1
        for r in range(self.height):
            a = self.rgb[r * stride:(r + 1) * stride]
            b = other.rgb[r * stride:(r + 1) * stride]
            if a == b:
                continue
            rows.append(r)
            # XOR of the rows as big integers: its highest set bit marks the
            # first differing byte, its lowest the last one.
            x = int.from_bytes(a, "big") ^ int.from_bytes(b, "big")
            first = stride - (x.bit_length() + 7) // 8
            last = stride - 1 - ((x & -x).bit_length() - 1) // 8
            left, right = min(left, first // 3), max(right, last // 3)
        return (rows[-1] - rows[0] + 1) * (right - left + 1)

    def save_png(self, path: Path) -> None:
        """Write a PNG atomically (parallel runs never see half a file)."""
        stride = self.width * 3
        raw = b"".join(b"\x00" + self.rgb[r * stride:(r + 1) * stride]
                       for r in range(self.height))

        def chunk(kind: bytes, data: bytes) -> bytes:
            return (struct.pack(">I", len(data)) + kind + data
                    + struct.pack(">I", zlib.crc32(kind + data)))
        png = (b"\x89PNG\r\n\x1a\n"
               + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width,
                                            self.height, 8, 2, 0, 0, 0))
               + chunk(b"IDAT", zlib.compress(raw, 6))
               + chunk(b"IEND", b""))
        fd, tmp = tempfile.mkstemp(dir=path.parent, suffix=".png.tmp")
        with os.fdopen(fd, "wb") as f:
            f.write(png)
        os.chmod(tmp, 0o644)   # mkstemp's 0600 would hide it from others
        os.replace(tmp, path)


def hex_colour(rgb: tuple[int, int, int]) -> str:
    return "#%02X%02X%02X" % rgb


# ------------------------------------------------------------------- app --

_apps: list["App"] = []   # every App started, for the logs in main()


class App:
    """The program under test, running on `display` until closed.

    Construction returns once the main window (exact title `title`, size
    `size`) is mapped and holds the X input focus.  `wid` is its window id,
    `origin` its content's top-left corner in screen coordinates as last
    seen; every pointer action looks it up afresh before aiming.
    """

    def __init__(self, display: Display, args: argparse.Namespace | Path,
                 log_name: str | None = None, title: str = MAIN_TITLE,
                 size: tuple[int, int] = MAIN_SIZE,
                 extra_args: Iterable[str] = (),
                 extra_env: dict[str, str] | None = None,
                 unset_env: Iterable[str] = (),
                 timeout: float | None = None) -> None:
        if isinstance(args, argparse.Namespace):
            binary, out = args.binary, args.out
            stem = args.name
        else:
            binary, out, stem = Path(args), Path(tempfile.gettempdir()), "e2e"
        self.display = display
        self.out = out
        self.title, self.size = title, size
        self.log_path = out / f"{log_name or stem}.brivane.log"
        self.proc: subprocess.Popen | None = None
        self.wid = 0
        self.origin = (0, 0)
        self._clipboard_owners: list[subprocess.Popen] = []
        self._sentinels = 0
        self._runtime_dir = tempfile.mkdtemp(prefix="brivane-e2e-xdg-")
        os.chmod(self._runtime_dir, 0o700)
        _live.append(self)
        _apps.append(self)

        env = {k: v for k, v in display.env.items()
               if not k.startswith("QT_") and k not in (
                   "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER",
                   "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP")}
        env.update(XDG_RUNTIME_DIR=self._runtime_dir, QT_QPA_PLATFORM="xcb")
        if "QTWEBENGINE_DISABLE_SANDBOX" in os.environ:
            env["QTWEBENGINE_DISABLE_SANDBOX"] = \
                os.environ["QTWEBENGINE_DISABLE_SANDBOX"]
        env.update(extra_env or {})
        for name in unset_env:
            env.pop(name, None)
        with open(self.log_path, "wb") as log:
            self.proc = subprocess.Popen(
                [str(binary), *extra_args], env=env, cwd=self._runtime_dir,
                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                preexec_fn=_die_with_parent(os.getpid()))
        try:
            main = self._wait_main_window(timeout)
            self.wid = main.wid
            self.origin = (main.x, main.y)
            # No window manager activates new windows; without X focus Qt
            # never sees its window become active and drops key presses.
            self.display.focus(self.wid)
        except BaseException:
            self.close()
            raise

    # -- state ------------------------------------------------------------

    def _wait_main_window(self, timeout: float | None) -> Window:
        seen: list[Window] = []
        pattern = "^" + re.sub(r"([\\.^$|?*+()\[\]{}])", r"\\\1",
                               self.title) + "$"

        def probe() -> Window | None:
            self._check_alive("while starting")
            found = self.display.run("xdotool", "search", "--onlyvisible",
                                     "--name", pattern, check=False)
            seen.clear()
            for wid in found.stdout.split():
                info = self.display.window_info(int(wid))
                if info is None:
                    continue
                seen.append(info)
                # xdotool matches case-insensitively; the title must be exact.
                if (info.viewable and info.title == self.title
                        and (info.width, info.height) == self.size):
                    return info
            return None
        return wait_until(
            probe, lambda: f"a mapped {self.size[0]}x{self.size[1]} window "
                           f"titled {self.title!r} (saw {seen or 'none'})",
            timeout)

    def _check_alive(self, when: str) -> None:
        if self.proc is not None and self.proc.poll() is not None:
            raise AssertionError(
                f"the program exited {when} with status "
                f"{self.proc.returncode}")

    def running(self) -> bool:
        return self.proc is not None and self.proc.poll() is None

    def assert_running(self) -> None:
        self._check_alive("unexpectedly")

    def geometry(self) -> Window:
        """The main window's current state (position, size, title)."""
        info = self.display.window_info(self.wid)
        if info is None:
            raise AssertionError("the main window no longer exists")
        return info

    def log_text(self) -> str:
        try:
            return self.log_path.read_text(errors="replace")
        except OSError:
            return ""

    def log_tail(self, lines: int = 30) -> str:
        tail = self.log_text().splitlines()[-lines:]
        if not tail:
            return f"(program log {self.log_path} is empty)"
        return f"last lines of {self.log_path}:\n  " + "\n  ".join(tail)

    # -- input ------------------------------------------------------------

    def _screen(self, x: int, y: int) -> tuple[str, str]:
        # The window may still move after it was first seen mapped (its
        # opening step centres it), so aim from where it is now.
        info = self.geometry()
        self.origin = (info.x, info.y)
        return str(info.x + x), str(info.y + y)

    def _pointer_to(self, x: int, y: int) -> None:
        # xdotool's --sync waits for the pointer to move, which never happens
        # when it is already there: only ask it to wait for a real move.
        sx, sy = self._screen(x, y)
        here = self.display.run("xdotool", "getmouselocation", "--shell").stdout
        at = dict(line.split("=", 1) for line in here.split() if "=" in line)
        if (at.get("X"), at.get("Y")) != (sx, sy):
            self.display.run("xdotool", "mousemove", "--sync", sx, sy)

    def move(self, x: int, y: int) -> None:
        """Move the pointer to window coordinates x, y."""
        self.assert_running()
        self._pointer_to(x, y)

    def click(self, x: int, y: int, button: int = 1) -> None:
        """Move to window coordinates x, y and click there.

        Two clicks on one spot within Qt's double-click interval reach the
        program as a press, then a double-click; widgets treat both as presses.
        """
        self.assert_running()
        self._pointer_to(x, y)
        self.display.run("xdotool", "click", str(button))

    def focus_field(self, x: int, y: int) -> None:
        """Click into a text field so that typed keys go to it."""
        self.click(x, y)

    def type_text(self, text: str, delay_ms: int = 8) -> None:
        """Type `text` into the focused widget, one key event per character."""
        self.assert_running()
        self.display.run("xdotool", "type", "--delay", str(delay_ms),
                         "--", text)

    def key(self, *names: str) -> None:
        """Press keys by X keysym name: "Return", "Tab", "ctrl+a", ..."""
        self.assert_running()
        self.display.run("xdotool", "key", "--delay", "8", "--", *names)

    # -- clipboard --------------------------------------------------------

    def clipboard(self) -> str | None:
        """The CLIPBOARD selection as text, or None if nobody offers text
        (or its owner is too busy to answer within two seconds)."""
        try:
            result = self.display.run("xclip", "-selection", "clipboard",
                                      "-o", "-t", "UTF8_STRING", check=False,
                                      timeout=2)
        except AssertionError:   # the owner did not answer: ask again later
            return None
        return result.stdout if result.returncode == 0 else None

    def clear_clipboard(self) -> str:
        """Put a unique sentinel on the clipboard and return it.

        Later copies by the program replace it, so a test can tell a fresh
        copy from an old one even when both hold the same text.  The sentinel
        is served by a foreground xclip that this harness owns: it exits when
        the program takes the selection, and is killed at cleanup otherwise.
        """
        # Owners that lost the selection have exited: reap them.
        self._clipboard_owners = [p for p in self._clipboard_owners
                                  if p.poll() is None]
        self.display.reap()
        self._sentinels += 1
        sentinel = f"<e2e clipboard sentinel {os.getpid()}.{self._sentinels}>"
        owner = self.display.spawn(
            "xclip", "-selection", "clipboard", "-i", "-quiet",
            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        owner.stdin.write(sentinel.encode())
        owner.stdin.close()
        self._clipboard_owners.append(owner)
        wait_until(lambda: self.clipboard() == sentinel,
                   "the clipboard sentinel to be in place")
        return sentinel

    def wait_clipboard_change(self, old: str | None,
                              timeout: float | None = None) -> str | None:
        """Poll until the clipboard differs from `old`; return the new text."""
        last = [old]

        def probe() -> bool:
            last[0] = self.clipboard()
            return last[0] != old
        wait_until(probe, lambda: f"the clipboard to change from {old!r}",
                   timeout)
        return last[0]

    def expect_clipboard(self, value: str, timeout: float | None = None) -> None:
        """Poll until the clipboard holds exactly `value`."""
        last: list[str | None] = [None]

        def probe() -> bool:
            self.assert_running()
            last[0] = self.clipboard()
            return last[0] == value
        wait_until(probe, lambda: f"clipboard {value!r} "
                                  f"(last seen {last[0]!r})", timeout)

    def expect_copy(self, x: int, y: int, value: str) -> None:
        """Click window coordinates x, y and expect exactly `value` copied.

        The clipboard is cleared first, so an earlier copy cannot pass."""
        self.clear_clipboard()
        self.click(x, y)
        self.expect_clipboard(value)

    # -- other windows ----------------------------------------------------

    def windows(self) -> list[Window]:
        """Visible top-level windows other than tooltips and popups."""
        infos = [self.display.window_info(w)
                 for w in self.display.visible_toplevels()]
        return [i for i in infos
                if i is not None and i.viewable and not i.override_redirect]

    def popups(self) -> list[Window]:
        """Visible override-redirect windows: tooltips and popup menus."""
        infos = [self.display.window_info(w)
                 for w in self.display.visible_toplevels()]
        return [i for i in infos
                if i is not None and i.viewable and i.override_redirect]

    def expect_tooltip_at(self, x: int, y: int,
                          timeout: float | None = None) -> Window:
        """Wait for a tooltip whose top-left corner is at screen x, y."""
        seen: list[Window] = []

        def probe() -> Window | None:
            seen[:] = self.popups()
            return next((w for w in seen if (w.x, w.y) == (x, y)), None)
        return wait_until(probe, lambda: f"a tooltip at {x},{y} (popups: "
                                         f"{[(w.x, w.y) for w in seen]})",
                          timeout)

    def pointer(self) -> tuple[int, int]:
        """The pointer's screen position."""
        out = self.display.run("xdotool", "getmouselocation", "--shell").stdout
        at = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(at["X"]), int(at["Y"])

    def wait_for_window(self, title: str | None = None,
                        timeout: float | None = None,
                        ignore: Iterable[int] = ()) -> Window:
        """Wait for a visible top-level window other than the main window.

        Message boxes, dialogs and secondary windows qualify; tooltips and
        popup menus (override-redirect) do not.  `title` demands an exact
        title; `ignore` lists window ids that were already open before.
        """
        skip = {self.wid, *ignore}
        seen: list[Window] = []

        def probe() -> Window | None:
            self.assert_running()
            seen[:] = [w for w in self.windows() if w.wid not in skip]
            for w in seen:
                if title is None or w.title == title:
                    return w
            return None
        wanted = "a new window" + (f" titled {title!r}" if title else "")
        return wait_until(probe, lambda: f"{wanted} (other windows: "
                                         f"{[w.title for w in seen]})", timeout)

    def wait_window_gone(self, wid: int, timeout: float | None = None) -> None:
        """Wait until window `wid` is unmapped or destroyed."""
        def probe() -> bool:
            info = self.display.window_info(wid)
            return info is None or not info.viewable
        wait_until(probe, f"window {wid:#x} to close", timeout)

    def expect_no_window(self) -> None:
        """Fail if any window besides the main one is open right now."""
        others = [w for w in self.windows() if w.wid != self.wid]
        if others:
            raise AssertionError(f"unexpected windows open: {others}")

    def dismiss_message_box(self, title: str | None = None,
                            key: str = "Return",
                            timeout: float | None = None) -> Window:
        """Wait for a message box, press `key` in it, wait until it closes.

        Returns the box as it was while open (title, geometry), and gives the
        X focus back to the main window, as a window manager would.
        """
        box = self.wait_for_window(title=title, timeout=timeout)
        self.display.focus(box.wid)
        self.display.run("xdotool", "key", "--", key)
        self.wait_window_gone(box.wid, timeout)
        self.assert_running()
        if self.display.focused_window() != self.wid:
            self.display.focus(self.wid)
        return box

    # -- pictures ---------------------------------------------------------

    def grab(self, wid: int | None = None) -> Image:
        """The current pixels of the main window (or of window `wid`)."""
        info = self.geometry() if wid is None else self.display.window_info(wid)
        if info is None:
            raise AssertionError(f"window {wid:#x} does not exist")
        raw = subprocess.run(
            ["import", "-silent", "-window", str(info.wid), "-depth", "8",
             "rgb:-"], env=self.display.env, capture_output=True,
            timeout=scaled(None))
        if raw.returncode != 0:
            raise AssertionError("import failed: "
                                 + raw.stderr.decode(errors="replace").strip())
        return Image(info.width, info.height, raw.stdout)

    def _settle(self, wid: int | None, timeout: float | None,
                changed_fraction: float) -> tuple[Image, bool]:
        """Grab until two grabs in a row differ by at most `changed_fraction`
        of the window's area (a running animation such as the progress
        wheel never stops changing).  Returns the last grab and whether it
        settled before the deadline."""
        deadline = time.monotonic() + scaled(timeout)
        before = self.grab(wid)
        while True:
            last_chance = time.monotonic() >= deadline
            now = self.grab(wid)
            limit = changed_fraction * now.width * now.height
            if now.changed_area(before) <= limit:
                return now, True
            if last_chance:
                return now, False
            before = now
            time.sleep(POLL_INTERVAL)

    def grab_settled(self, wid: int | None = None,
                     timeout: float | None = None,
                     changed_fraction: float = 0.01) -> Image:
        """Grab once the picture has stopped changing, apart from changes
        within `changed_fraction` of the area; AssertionError if it never
        does."""
        image, settled = self._settle(wid, timeout, changed_fraction)
        if not settled:
            raise AssertionError(f"the picture kept changing for "
                                 f"{scaled(timeout):.1f} s")
        return image

    def screenshot(self, name: str, wid: int | None = None,
                   timeout: float | None = 2.0) -> Path:
        """Save the main window's picture (or window `wid`'s) as
        <out>/<name>.png, once it has settled or `timeout` has passed.

        It is a record for people, not a check: a picture still changing at
        the deadline is saved anyway, with a note on stderr.  The window must
        lie wholly on the screen (X cannot read the rest).
        """
        path = self.out / f"{name}.png"
        image, settled = self._settle(wid, timeout, 0.01)
        if not settled:
            print(f"note: {name}.png was saved while the picture was still "
                  f"changing", file=sys.stderr)
        image.save_png(path)
        return path

    def pixel(self, x: int, y: int, wid: int | None = None) -> tuple[int, int, int]:
        """The colour at window coordinates x, y of the main window (or of
        window `wid`) right now."""
        return self.grab(wid).pixel(x, y)

    def wait_pixel(self, x: int, y: int, rgb: tuple[int, int, int],
                   timeout: float | None = None, wid: int | None = None) -> None:
        """Poll until the pixel at window coordinates x, y of the main window
        (or of window `wid`) has colour rgb."""
        last = [rgb]

        def probe() -> bool:
            last[0] = self.pixel(x, y, wid)
            return last[0] == rgb
        wait_until(probe, lambda: f"pixel {x},{y} to be {hex_colour(rgb)} "
                                  f"(last seen {hex_colour(last[0])})",
                   timeout)

    # -- ending -----------------------------------------------------------

    def wait_exit(self, timeout: float | None = None) -> int:
        """Wait for the program to exit by itself; return its exit status."""
        assert self.proc is not None
        wait_until(lambda: self.proc.poll() is not None,
                   "the program to exit", timeout)
        return self.proc.returncode

    def quit_via_button(self, timeout: float | None = None) -> int:
        """Click "Quit" and return the exit status once the program ends."""
        self.click(*QUIT_BUTTON)
        return self.wait_exit(timeout)

    def terminate(self, timeout: float | None = None) -> int:
        """End the program with SIGTERM (SIGKILL if it lingers); return the
        exit status, negative for a signal as in subprocess."""
        assert self.proc is not None
        return _stop_process(self.proc, scaled(timeout if timeout else 5))

    def close(self) -> None:
        for owner in self._clipboard_owners:
            _stop_process(owner, scaled(2))
        self._clipboard_owners.clear()
        if self.proc is not None:
            _stop_process(self.proc, scaled(5))
        shutil.rmtree(self._runtime_dir, ignore_errors=True)
        if self in _live:
            _live.remove(self)

    def __enter__(self) -> "App":
        return self

    def __exit__(self, *exc) -> None:
        self.close()


# ------------------------------------------------------------------ main --

class Skip(Exception):
    """Raised by a check that cannot run here; the message says why."""


def main(check: Callable[[argparse.Namespace], None],
         argv: Sequence[str] | None = None) -> None:
    """Run one test function and exit 0 on success, 1 with a report if not,
    SKIP_STATUS if it raised Skip."""
    args = parse_args(argv)
    started = time.monotonic()
    try:
        check(args)
    except Skip as skip:
        _cleanup_all()
        print(f"SKIP {args.name}: {skip}")
        sys.exit(SKIP_STATUS)
    except Exception as exc:  # noqa: BLE001 - every failure is reported
        print(f"FAIL {args.name}: {exc}", file=sys.stderr)
        if not isinstance(exc, AssertionError):
            traceback.print_exc()
        for app in _apps:
            print(app.log_tail(), file=sys.stderr)
        _cleanup_all()
        sys.exit(1)
    _cleanup_all()
    print(f"PASS {args.name} ({time.monotonic() - started:.2f} s)")
    sys.exit(0)
