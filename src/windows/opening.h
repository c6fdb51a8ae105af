#pragma once
// Opening a secondary window over the main window: the window is centred over
// the main window, wherever its own opening step put it, and shown modally.

#include "platform/services.h"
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
