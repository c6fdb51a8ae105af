/*
 * Two embedded panels on a white background, each built from a one-row table that places a single
 * transparent canvas. FondoCOMP's canvas shows the FondoTABComp picture nearly edge to edge.
 * Reverb's canvas has no picture and sits inset, and Reverb also takes no keyboard focus.
 */
#include "main_window/small_panels.h"

#include "platform/pictures.h"

// ---- FondoCOMP ---------------------------------------------------------------------

FondoCOMP::FondoCOMP() = default;

void FondoCOMP::Layout()
{
    setBackgroundColour(QColor(0xFF, 0xFF, 0xFF));
    applyPanelLayout(*this, QRect(0, 0, 416, 302), false);
}

void FondoCOMP::CreateControls()
{
    static const ControlRow rows[] = {
        {.order = 2, .name = "Canvas1", .kind = Kind::Canvas, .left = 2, .top = 3, .width = 413, .height = 294,
         .transparent = true, .picture = &Pictures::FondoTABComp, .tabStop = false},
    };
    // The handler table is empty, so buildControl binds no events to the canvas.
    const HandlerTable none;
    for (const ControlRow& row : rows)
        buildControl(*this, row, none);
}

// ---- Reverb ------------------------------------------------------------------------

Reverb::Reverb() = default;

void Reverb::Layout()
{
    setBackgroundColour(QColor(0xFF, 0xFF, 0xFF));
    applyPanelLayout(*this, QRect(0, 0, 580, 287), true);
    setFocusPolicy(Qt::NoFocus);
}

void Reverb::CreateControls()
{
    // The canvas is inset 20 pixels on every side: 20 + 540 + 20 = 580 wide and 20 + 247 + 20 =
    // 287 high, which is the panel's size.
    static const ControlRow rows[] = {
        {.order = 2, .name = "Canvas1", .kind = Kind::Canvas, .left = 20, .top = 20, .width = 540, .height = 247,
         .transparent = true, .tabStop = false},
    };
    const HandlerTable none;
    for (const ControlRow& row : rows)
        buildControl(*this, row, none);
}
