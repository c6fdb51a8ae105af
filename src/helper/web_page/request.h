#pragma once
// What the calculator asks of its web-page helper, read from the helper's
// command line: after the channel's two arguments, the page, where the main
// window stands and, on X, the main window's id. Anything else, and any value
// out of its range, is not a request the calculator makes.

#include "page_protocol/pages.h"
#include "platform/window.h"

#include <QtGlobal>

struct HelperRequest {
    WebPage page = WebPage::Youtube;
    Rect over;                // the main window
    quint32 transientFor = 0; // its X window id; 0: none
};

// The request in the arguments from argv[3] on; false when they are not one.
bool parseHelperRequest(int argc, const char* const* argv, HelperRequest& request);
// "left,top,width,height": four whole numbers, each within a million of zero,
// so that no placement worked out from them can leave an int.
bool parseWindowRect(const char* text, Rect& rect);
// An X window id: a decimal number from 1 to 4294967295.
bool parseWindowId(const char* text, quint32& id);
