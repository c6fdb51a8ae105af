/*
 * Gives each result label listed in kMembers the same copy-on-click behaviour by registering named
 * handlers in a HandlerTable. Each handler name is the label's name plus an event suffix such as
 * _MouseDown. The per-entry flags change when the tooltip appears, which colour the label returns
 * to on leaving, and how the cursor changes on click and release. A click copies from the label's
 * current text, so it yields whatever number was last written there.
 */
#include "result_labels/copyable.h"

#include "desktop/services.h"
#include "numbers/numbertext.h"
#include "platform/control_table.h"

namespace {
constexpr QRgb kHover = 0xFF009900;
constexpr QRgb kRest = 0xFF000099;
constexpr QRgb kHarmonicRest = 0xFFFF9200;

// One label's entry. The default member initialisers make a bare {"name"} entry show the tooltip
// on entering, return to kRest on leaving, and leave the cursor alone on click and release.
struct Member {
    const char* name;
    bool tooltipOnMove = false;     // else shown once, on entering
    QRgb leaveColour = kRest;
    bool copyCursorOnClick = false;
    bool arrowOnRelease = false;
};

// Only the four Armonico labels set copyCursorOnClick; Armonico1 alone also returns to
// kHarmonicRest and takes an arrow on release.
const Member kMembers[] = {
    {"Ataque1"}, {"Ataque2"}, {"Ataque3"}, {"Ataque4"},
    {"Release1"}, {"Release2"}, {"Release3"}, {"Release4"},
    {"Hold1"}, {"Hold2"}, {"Hold3"}, {"Hold4"},
    {"Redonda_Reverb_1"}, {"Corchea_Reverb_1"}, {"Negra_Reverb_1"}, {"Blanca_Reverb_1"},
    {"PreDelayFast2"}, {"PreDelayVeryFast"}, {"PreDelayFast1"},
    {"Cuadrada_Reverb_1"}, {"VeryLongReverb_1"}, {"Sala_Reverb_2"}, {"Sala_Reverb_1"},
    {"PreDelay_Half"}, {"PreDelay_Slow"}, {"PreDelay_VerySlow"},
    {"Rarly_DLY_2"}, {"Rarly_DLY_1"}, {"Rarly_DLY_3"}, {"Rarly_DLY_4"}, {"Rarly_DLY_5"}, {"Rarly_DLY_6"},
    {"Armonico4", false, kRest, true}, {"Armonico3", false, kRest, true}, {"Armonico2", false, kRest, true},
    {"Armonico1", false, kHarmonicRest, true, true},
    {"Redonda_MS_D"}, {"Blanca_MS_D"}, {"Redonda_MS_"}, {"Blanca_MS_"},
    {"Negra_MS_", true}, {"Corchea_MS_", true}, {"Extra1_MS_", true}, {"Extra2_MS_", true},
    {"Fusa_MS_", true}, {"Garra_MS_", true}, {"SemiCor_MS_", true}, {"SemiFusa_MS_", true},
    {"Negra_MS_D"}, {"SemiCor_MS_D"}, {"Fusa_MS_D"}, {"SemiFusa_MS_D"}, {"Garra_MS_D"}, {"Corchea_MS_D"},
    {"Extra1_MS_D"}, {"Extra2_MS_D"},
    {"Redonda_MS_T"}, {"Blanca_MS_T"}, {"Negra_MS_T"}, {"Corchea_MS_T"}, {"SemiCor_MS_T"}, {"Fusa_MS_T"},
    {"SemiFusa_MS_T"}, {"Garra_MS_T"}, {"Extra1_MS_T"}, {"Extra2_MS_T"},
};

// Every control named in kMembers must be a Label, since dynamic_cast to a reference throws
// std::bad_cast otherwise.
Label& asLabel(Control& c) { return dynamic_cast<Label&>(c); }
} // namespace

void showCopyTooltip()
{
    const QPoint pointer = services().pointerPosition();
    services().showTooltip(QPoint(pointer.x(), pointer.y() + 20), QStringLiteral("Click to copy!"));
}

void copyShownNumber(Label& label)
{
    services().setClipboardText(numberToText(Currency::fromDouble(textToNumber(label.text()))));
}

void defineCopyableHandlers(HandlerTable& h)
{
    for (const Member& m : kMembers) {
        const QString name = QString::fromLatin1(m.name);
        // m is captured by value, so each lambda keeps its own entry's flags after the loop moves
        // on.
        h.mouseDown(name + QStringLiteral("_MouseDown"), [m](Control& c, int, int) {
            if (m.copyCursorOnClick)
                c.setMouseCursor(Cursor::Copy);
            copyShownNumber(asLabel(c));
            return false;
        });
        h.mouseMove(name + QStringLiteral("_MouseMove"), [m](Control& c, int, int) {
            c.setMouseCursor(Cursor::PointingHand);
            if (m.tooltipOnMove)
                showCopyTooltip();
            asLabel(c).setTextColour(QColor::fromRgb(kHover));
        });
        // Members that show the tooltip on every move get no enter handler, so each label shows it
        // one way only.
        if (!m.tooltipOnMove)
            h.mouseEnter(name + QStringLiteral("_MouseEnter"), [](Control&) { showCopyTooltip(); });
        h.mouseExit(name + QStringLiteral("_MouseExit"), [m](Control& c) {
            services().hideTooltip();
            c.setMouseCursor(Cursor::Arrow);
            asLabel(c).setTextColour(QColor::fromRgb(m.leaveColour));
        });
        if (m.arrowOnRelease)
            h.mouseUp(name + QStringLiteral("_MouseUp"), [](Control& c, int, int) { c.setMouseCursor(Cursor::Arrow); });
    }
}
