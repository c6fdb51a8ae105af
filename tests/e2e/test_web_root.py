"""A web-page window asked for under the administrator (root) account.

The web engine will not start its sandbox as root, and the program never
turns the sandbox off.  Run as root without the test-only switch, "Youtube"
shows a message instead of its window, and the calculator goes on: after the
message a click on a result still copies it, and "Quit" ends it with status 0.

Only root can show this; under any other account the script reports a skip.
"""

import os

import harness
from test_web_pages import YOUTUBE_BUTTON, enter_tempo, expect_message_and_survive


def check(args) -> None:
    if os.geteuid() != 0:
        raise harness.Skip("not root: the refusal of the web engine's sandbox cannot be shown here")
    with harness.Display() as display, \
            harness.App(display, args, log_name="web-pages-as-root",
                        unset_env=["QTWEBENGINE_DISABLE_SANDBOX", "QTWEBENGINE_CHROMIUM_FLAGS"]) as app:
        enter_tempo(app, "120")
        app.click(*YOUTUBE_BUTTON)
        expect_message_and_survive(app, "web-page-refused-as-root")
        assert all(w.title != "Youtube Tutorials" for w in app.windows()), \
            "the web-page window opened as root"
        assert app.quit_via_button() == 0


if __name__ == "__main__":
    harness.main(check)
