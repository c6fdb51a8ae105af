/*
 * Computes where a window stands when centred over the main window's rectangle.
 */
#include "windows/opening.h"

#include <cmath>

QPoint centredOver(const Rect& main, const QSize& own)
{
    // Example: main window 800 wide at left 100, own width 300: 400 + 100 - 150 = 350.
    const double left = double(main.Width) * 0.5 + double(main.Left) - double(own.width()) * 0.5;
    const double top = double(main.Height) * 0.5 + double(main.Top) - double(own.height()) * 0.5;
    return {int(std::trunc(left)), int(std::trunc(top))};
}
