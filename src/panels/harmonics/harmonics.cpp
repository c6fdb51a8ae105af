/*
 * Harmonics panel with no controls yet: make builds one and runs construct, and Layout gives it
 * white and a 598 by 309 panel rectangle.
 */
#include "panels/harmonics/harmonics.h"

#include "main_window/small_panels.h"

Harmonics::Harmonics() = default;

EmbeddedPanel* Harmonics::make()
{
    auto* panel = new Harmonics;
    panel->construct();
    return panel;
}

void Harmonics::Layout()
{
    setBackgroundColour(QColor(0xFF, 0xFF, 0xFF));
    applyPanelLayout(*this, QRect(0, 0, 598, 309), true);
}

void Harmonics::CreateControls() {}

void Harmonics::setInitialState(Principal&) {}
