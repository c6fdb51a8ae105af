#pragma once
// Opening a secondary window over the main window: the window is centred over
// the main window, wherever its own opening step put it, and shown modally.

#include "desktop/services.h"
#include "page_protocol/pages.h"
#include "platform/window.h"

// The main window's width, height, left and top, read in that order.
Rect mainWindowRect();

// Takes W's single instance (building it, and running its opening step, when
// none is open), places it over the main window and shows it modally; returns
// when it has been closed.
template <class W>
void showOverMainWindow()
{
    // The main window is measured before the other window exists.
    const Rect main = mainWindowRect();
    W& window = Instance<W>();
    window.move(centredOver(main, window.size()));
    services().showModal(window);
}

// Opens the page's window exactly over the main window and waits, modally,
// until it has closed; says in a message box why when it cannot be shown.
void showWebPageOverMainWindow(WebPage page);
