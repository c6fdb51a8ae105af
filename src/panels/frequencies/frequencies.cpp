/*
 * Note frequency panel with no controls yet: make builds one and runs construct, and Layout gives
 * it a white background and a 598 by 309 panel rectangle.
 */
#include "panels/frequencies/frequencies.h"

#include "main_window/small_panels.h"

Frequencies::Frequencies() = default;

EmbeddedPanel* Frequencies::make()
{
    auto* panel = new Frequencies;
    panel->construct();
    return panel;
}

void Frequencies::Layout()
{
    setBackgroundColour(QColor(0xFF, 0xFF, 0xFF));
    applyPanelLayout(*this, QRect(0, 0, 598, 309), true);
}

void Frequencies::CreateControls() {}

void Frequencies::setInitialState() {}
