"""Web pages still open after an upgrade or under another name.

A package upgrade writes each new file beside the old one and renames it
over it, while the calculator runs on from the replaced file.  The helper
knows its calculator by the channel the calculator hands it, not by a file
name, so "Youtube" and then "My Site" still show their pages afterwards; so
do the pages of a calculator started under another name.
"""

import argparse
import os
import shutil
import tempfile
from pathlib import Path

import harness
from test_web_pages import (DONATE_BUTTON, MY_SITE_BUTTON, YOUTUBE_BUTTON, close_page, enter_tempo,
                            open_page, quit_leaving_nothing)


def installed(args, name: str) -> tuple[Path, argparse.Namespace]:
    """The calculator as `name` in a folder of its own, its helper beside it."""
    folder = Path(tempfile.mkdtemp(prefix="brivane-e2e-install-"))
    shutil.copy2(args.binary, folder / name)
    shutil.copy2(args.binary.parent / "brivane-web", folder / "brivane-web")
    return folder, argparse.Namespace(**{**vars(args), "binary": folder / name})


def upgrade(folder: Path, built: Path) -> None:
    """Replace both programs as a package upgrade does."""
    for name, source in (("brivane", built / "brivane"), ("brivane-web", built / "brivane-web")):
        shutil.copy2(source, folder / f".{name}.new")
        os.rename(folder / f".{name}.new", folder / name)


def check(args) -> None:
    with harness.Display() as display:
        folder, copy = installed(args, "brivane")
        with harness.App(display, copy, log_name="web-after-upgrade") as app:
            upgrade(folder, args.binary.parent)
            exe = os.readlink(f"/proc/{app.proc.pid}/exe")
            assert exe.endswith(" (deleted)"), f"the running calculator is still {exe}"
            enter_tempo(app, "120")
            close_page(app, open_page(app, YOUTUBE_BUTTON, "Youtube Tutorials"))
            close_page(app, open_page(app, MY_SITE_BUTTON, "Web Site"))
            quit_leaving_nothing(app)
        shutil.rmtree(folder, ignore_errors=True)

        folder, copy = installed(args, "brivane-pro")
        with harness.App(display, copy, log_name="web-other-name") as app:
            enter_tempo(app, "120")
            close_page(app, open_page(app, DONATE_BUTTON, "Donate"))
            close_page(app, open_page(app, YOUTUBE_BUTTON, "Youtube Tutorials"))
            quit_leaving_nothing(app)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    harness.main(check)
