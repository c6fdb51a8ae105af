"""The program writes no files, whatever the libraries it loads would do.

The calculator runs under strace, which follows it and every process it
starts (the web-page helper and the web engine's processes), and writes down
each call that creates, opens for writing, renames or removes a file.  Over
a run that types a tempo, opens and closes each web-page window and quits,
none of them may touch anything outside /dev (with /dev/shm), /proc, /sys
and the runtime folder.  A GL driver's shader cache, for one, would be found
under the home folder that the password file names, which an empty HOME
does not show.
"""

import argparse
import re
import shutil
import tempfile
from pathlib import Path

import harness
from test_web_pages import PAGES, close_page, enter_tempo, open_page, quit_leaving_nothing, WHOLE_NOTE

TRACED = ("open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,"
          "unlink,unlinkat,rmdir,link,linkat,symlink,symlinkat,truncate,mknod,mknodat")
WRITING_FLAGS = re.compile(r"\bO_(WRONLY|RDWR|CREAT|TRUNC)\b")
CALL = re.compile(r"^(?P<call>\w+)\((?P<args>.*)\)\s+=\s+(?P<ret>.*)$")
# A path argument; with -y a descriptor argument shows its path as 3</dir>.
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')
DIRFD = re.compile(r"^\d+<(?P<path>[^>]*)>")
RETURNED_PATH = re.compile(r"^\d+<(?P<path>[^>]*)>")


def written_paths(line: str) -> list[str]:
    """The paths a successful traced call created, wrote, renamed or removed."""
    match = CALL.match(line)
    if not match:
        return []
    call, args, ret = match["call"], match["args"], match["ret"]
    if call in ("open", "openat", "openat2"):
        if not WRITING_FLAGS.search(args):
            return []
        returned = RETURNED_PATH.match(ret)
        if returned:
            return [returned["path"]]
    paths = QUOTED.findall(args)
    if call.endswith("at") or call == "renameat2":
        base = DIRFD.match(args)
        if base:
            paths = [p if p.startswith("/") else f"{base['path']}/{p}" for p in paths]
    if call in ("link", "linkat", "symlink", "symlinkat"):
        paths = paths[-1:]  # the new name; the old one is only read
    return paths


def check(args) -> None:
    strace = shutil.which("strace")
    assert strace, "strace is missing; ./dev installs it"
    traces = Path(tempfile.mkdtemp(prefix="brivane-e2e-trace-"))
    with harness.Display() as display:
        traced = argparse.Namespace(**{**vars(args), "binary": Path(strace)})
        with harness.App(display, traced, log_name="writes-no-files",
                         extra_args=["-f", "-ff", "-qq", "-z", "-y", "--seccomp-bpf",
                                     "-e", f"trace={TRACED}", "-o", str(traces / "call"),
                                     str(args.binary)]) as app:
            allowed = ("/dev/", "/proc/", "/sys/", app._runtime_dir + "/")
            enter_tempo(app, "120")
            app.expect_copy(*WHOLE_NOTE, "2000")
            for title, button in PAGES:
                close_page(app, open_page(app, button, title))
            quit_leaving_nothing(app)
    written = []
    for trace in sorted(traces.glob("call.*")):
        for line in trace.read_text(errors="replace").splitlines():
            for path in written_paths(line):
                if not path.startswith(allowed) and path not in (a.rstrip("/") for a in allowed):
                    written.append(f"{trace.suffix[1:]}: {line}")
    assert list(traces.glob("call.*")), "strace wrote down nothing"
    shutil.rmtree(traces, ignore_errors=True)
    assert not written, "files written:\n  " + "\n  ".join(written[:40])


if __name__ == "__main__":
    harness.main(check)
