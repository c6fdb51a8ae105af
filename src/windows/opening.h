#pragma once
// Opening a secondary window over the main window: the window is centred over
// the main window, wherever its own opening step put it, and shown modally.

#include "main_window/principal.h"
#include "platform/services.h"
#include "platform/window.h"

#include <QPoint>
#include <QSize>
#include <cstdint>

// A window's place and size, kept while another window is being built.
struct Rect {
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::int64_t Width = 0;
    std::int64_t Height = 0;
};

// Centred over `main`: main width x 0.5 + main left - own width x 0.5 in
// doubles, truncated toward zero and not kept on the screen; top likewise.
QPoint centredOver(const Rect& main, const QSize& own);

// Takes W's single instance (building it, and running its opening step, when
// none is open), places it over the main window and shows it modally; returns
// when it has been closed.
template <class W>
void showOverMainWindow()
{
    // The main window is measured before the other window exists.
    Principal& principal = Instance<Principal>();
    Rect main;
    main.Width = principal.width();
    main.Height = principal.height();
    main.Left = principal.x();
    main.Top = principal.y();

    W& window = Instance<W>();
    window.move(centredOver(main, window.size()));
    services().showModal(window);
}
