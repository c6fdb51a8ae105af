/*
 * Builds the note frequency panel from a table of control rows and binds its events through a
 * handler table that the constructor fills. Each handler is keyed by control name plus event.
 * Clicking a member of the note, octave or numbering-system group redraws that group's check
 * pictures and writes its value into the shared VariablesGlobales fields NOTA, NOTA2, OCTAVA or
 * Radio_Sistema. The note and octave handlers then call Calcular_Frecuencia, which multiplies the
 * chosen base by OCTAVA, rounds up to the hundredth, stores FRECUENCIA and writes it into the
 * readout. The readout copies its number when clicked and changes colour while hovered.
 */
#include "panels/frequencies/frequencies.h"

#include "app/globals.h"
#include "numbers/numbertext.h"
#include "platform/pictures.h"
#include "result_labels/copyable.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

// ---- the three choices: members in group order, each with what it stands for ----

struct Note {
    // Control name of the check canvas; showChosen looks the canvas up by it, and named() appends
    // the event to it to form the handler key.
    const char* check;
    Currency hz;  // in octave 1 of scientific pitch notation
};

// Four decimals exactly: the doubles nearest to some of these lie just below
// them, and only the conversion to the nearest ten-thousandth restores the
// last digit the high octaves depend on.
const std::array<Note, 12>& notes()
{
    // Built once, on the first call. The array index is the group position that showChosen and the
    // mouse-down handlers use, and index 0 (A, 55) is what setInitialState mirrors.
    static const std::array<Note, 12> table = {{
        {"Check_NOTA_A", Currency::fromInt(55)},
        {"Check_NOTA_AS", Currency::fromDouble(58.2705)},
        {"Check_NOTA_B", Currency::fromDouble(61.7354)},
        {"Check_NOTA_C", Currency::fromDouble(32.7032)},
        {"Check_NOTA_CS", Currency::fromDouble(34.6478)},
        {"Check_NOTA_D", Currency::fromDouble(36.7081)},
        {"Check_NOTA_DS", Currency::fromDouble(38.8909)},
        {"Check_NOTA_E", Currency::fromDouble(41.2034)},
        {"Check_NOTA_F", Currency::fromDouble(43.6535)},
        {"Check_NOTA_FS", Currency::fromDouble(46.2493)},
        {"Check_NOTA_G", Currency::fromDouble(48.9994)},
        {"Check_NOTA_GS", Currency::fromDouble(51.9131)},
    }};
    return table;
}

struct Octave {
    const char* check;
    std::int64_t multiplier;  // 2 to the power of the octave number
};

// Index 0, multiplier 1, is the octave setInitialState starts from. A multiplier goes into OCTAVA
// as a whole Currency, so base times OCTAVA is exact before it is rounded up.
constexpr std::array<Octave, 9> kOctaves = {{
    {"Check_Octave_0", 1},
    {"Check_Octave_1", 2},
    {"Check_Octave_2", 4},
    {"Check_Octave_3", 8},
    {"Check_Octave_4", 16},
    {"Check_Octave_5", 32},
    {"Check_Octave_6", 64},
    {"Check_Octave_7", 128},
    {"Check_Octave_8", 256},
}};

struct NumberingSystem {
    const char* check;
    // Stored in Radio_Sistema: 1 computes from NOTA, 2 from NOTA2, which is half of NOTA.
    std::int64_t number;
};

constexpr std::array<NumberingSystem, 2> kSystems = {{
    {"Radio_Sistema_1", 1},
    {"Radio_Sistema_2", 2},
}};

// A picture radio group: the chosen member shows CheckON and every other
// CheckOFF, all written in group order, the chosen one in its turn.
template <class Member, std::size_t N>
void showChosen(Frequencies& panel, const std::array<Member, N>& group, std::size_t chosen)
{
    // Every member is written, not only the old and new choice, so no record of the previous
    // choice is needed.
    for (std::size_t i = 0; i < N; ++i)
        panel.control<Canvas>(QString::fromLatin1(group[i].check))
            .setBackdrop(i == chosen ? Pictures::CheckON() : Pictures::CheckOFF());
}

// Currency division rounds the fifth decimal half away from zero. For 58.2705 the raw numerator
// 5827050000 / 20000 is 291352 with remainder 10000, which rounds up to 29.1353.
Currency half(Currency value) { return value / Currency::fromInt(2); }

// The rest colour matches the readout's starting text colour in kRows, so leaving the readout
// restores its first look.
constexpr QRgb kReadoutRest = 0xFFFF9200;
constexpr QRgb kReadoutHover = 0xFF009900;

constexpr unsigned kCheckEvents = OnMouseDown | OnMouseMove;

// Every check is a 16 by 17 transparent canvas on the background canvas. It starts with CheckOFF
// and takes only mouse down and mouse move events.
constexpr ControlRow check(int order, const char* name, int left, int top)
{
    return {.order = order, .name = name, .kind = Kind::Canvas, .parent = "Frecuencias_EQ",
            .left = left, .top = top, .width = 16, .height = 17, .transparent = true,
            .picture = &Pictures::CheckOFF, .tabStop = false, .events = kCheckEvents};
}

// Panel coordinates; the background canvas sits at 0, 0, so they are its own too.
const ControlRow kRows[] = {
    {.order = 1, .name = "Frecuencias_EQ", .kind = Kind::Canvas, .left = 0, .top = 0, .width = 607, .height = 308,
     .transparent = true, .picture = &Pictures::Frecuencias, .tabStop = false},
    // Naturals in one column, sharps in the next, each sharp between its two naturals.
    check(2, "Check_NOTA_A", 82, 100),
    check(3, "Check_NOTA_AS", 172, 122),
    check(4, "Check_NOTA_B", 82, 129),
    check(5, "Check_NOTA_C", 82, 158),
    check(6, "Check_NOTA_CS", 172, 151),
    check(7, "Check_NOTA_D", 82, 184),
    check(8, "Check_NOTA_DS", 172, 180),
    check(9, "Check_NOTA_E", 82, 211),
    check(10, "Check_NOTA_F", 82, 236),
    check(11, "Check_NOTA_FS", 172, 209),
    check(12, "Check_NOTA_G", 82, 262),
    check(13, "Check_NOTA_GS", 172, 235),
    check(14, "Check_Octave_0", 351, 110),
    check(15, "Check_Octave_1", 351, 137),
    check(16, "Check_Octave_2", 351, 163),
    check(17, "Check_Octave_3", 351, 190),
    check(18, "Check_Octave_4", 471, 100),
    check(19, "Check_Octave_5", 471, 128),
    check(20, "Check_Octave_6", 471, 155),
    check(21, "Check_Octave_7", 471, 183),
    check(22, "Check_Octave_8", 471, 210),
    check(23, "Radio_Sistema_1", 269, 252),
    check(24, "Radio_Sistema_2", 269, 271),
    {.order = 25, .name = "FRECUENCIA_NOTA", .kind = Kind::Label, .parent = "Frecuencias_EQ",
     .left = 412, .top = 257, .width = 117, .height = 20, .text = "FREQ", .fontSize = 20, .bold = true,
     .align = Align::Right, .transparent = true, .tooltip = "Click to copy!", .textColour = 0xFF9200,
     .events = OnMouseDown | OnMouseMove | OnMouseExit | OnMouseEnter},
};

} // namespace

Frequencies::Frequencies()
{
    // Known before the controls are built, so that building binds them by name.
    defineHandlers();
}

void Frequencies::Layout()
{
    setBackgroundColour(QColor(0xFF, 0xFF, 0xFF));
    applyPanelLayout(*this, QRect(0, 0, 598, 309), true);
    setFocusPolicy(Qt::NoFocus);
}

void Frequencies::CreateControls() { _CreateControls0(); }

void Frequencies::_CreateControls0()
{
    // Rows are built in array order, background first, against the handlers_ table the constructor
    // has already filled.
    for (const ControlRow& row : kRows)
        buildControl(*this, row, handlers_);
}

void Frequencies::defineHandlers()
{
    // Shared MouseMove handler for every member of the three groups.
    const auto pointingHand = [](Control& c, int, int) { c.setMouseCursor(Cursor::PointingHand); };
    // Forms the key that buildControl finds a handler by, such as Check_NOTA_A_MouseDown.
    const auto named = [](const char* check, const char* event) {
        return QString::fromLatin1(check) + QLatin1Char('_') + QLatin1String(event);
    };

    for (std::size_t i = 0; i < notes().size(); ++i) {
        // i is captured by value, so each handler keeps its own row after the loop has ended.
        handlers_.mouseDown(named(notes()[i].check, "MouseDown"), [this, i](Control&, int, int) {
            showChosen(*this, notes(), i);
            VariablesGlobales::NOTA = notes()[i].hz;
            // NOTA2 is refreshed together with NOTA, so system 2 never reads half of an older
            // note.
            VariablesGlobales::NOTA2 = half(VariablesGlobales::NOTA);
            Calcular_Frecuencia();
            return false;
        });
        handlers_.mouseMove(named(notes()[i].check, "MouseMove"), pointingHand);
    }

    for (std::size_t i = 0; i < kOctaves.size(); ++i) {
        handlers_.mouseDown(named(kOctaves[i].check, "MouseDown"), [this, i](Control&, int, int) {
            showChosen(*this, kOctaves, i);
            // A whole-number OCTAVA keeps the product exact. B at octave 8 is 61.7354 × 256 =
            // 15804.2624, which is shown as 15804.27.
            VariablesGlobales::OCTAVA = Currency::fromInt(kOctaves[i].multiplier);
            Calcular_Frecuencia();
            return false;
        });
        handlers_.mouseMove(named(kOctaves[i].check, "MouseMove"), pointingHand);
    }

    // The system just chosen is the one computed in: no check of the number.
    for (std::size_t i = 0; i < kSystems.size(); ++i) {
        handlers_.mouseDown(named(kSystems[i].check, "MouseDown"), [this, i](Control&, int, int) {
            showChosen(*this, kSystems, i);
            VariablesGlobales::Radio_Sistema = kSystems[i].number;
            // Shows the frequency without calling Calcular_Frecuencia. The result is the same,
            // since Radio_Sistema was just set to this number.
            showFrequencyOf(kSystems[i].number == 1 ? VariablesGlobales::NOTA : VariablesGlobales::NOTA2);
            return false;
        });
        handlers_.mouseMove(named(kSystems[i].check, "MouseMove"), pointingHand);
    }

    handlers_.mouseDown(QStringLiteral("FRECUENCIA_NOTA_MouseDown"), [](Control& c, int, int) {
        // dynamic_cast to a reference throws std::bad_cast on a control that is not a Label. This
        // handler is bound only to the Label readout.
        copyShownNumber(dynamic_cast<Label&>(c));
        return false;
    });
    handlers_.mouseMove(QStringLiteral("FRECUENCIA_NOTA_MouseMove"), [](Control& c, int, int) {
        c.setMouseCursor(Cursor::PointingHand);
        dynamic_cast<Label&>(c).setTextColour(QColor::fromRgb(kReadoutHover));
    });
    handlers_.mouseExit(QStringLiteral("FRECUENCIA_NOTA_MouseExit"), [](Control& c) {
        c.setMouseCursor(Cursor::Arrow);
        dynamic_cast<Label&>(c).setTextColour(QColor::fromRgb(kReadoutRest));
    });
    // The readout's own tooltip text shows on entering; nothing else changes then.
    handlers_.mouseEnter(QStringLiteral("FRECUENCIA_NOTA_MouseEnter"), [](Control&) {});
}

void Frequencies::showFrequencyOf(Currency base)
{
    // Worked case: note A, system 2 and octave 1 give NOTA2 = 27.5, and 27.5 × 2 = 55. Rounding up
    // leaves 55 unchanged, shown as "55".
    VariablesGlobales::FRECUENCIA = base * VariablesGlobales::OCTAVA;
    VariablesGlobales::FRECUENCIA = roundUpHundredths(VariablesGlobales::FRECUENCIA);
    FRECUENCIA_NOTA().setText(numberToText(VariablesGlobales::FRECUENCIA));
}

void Frequencies::Calcular_Frecuencia()
{
    // Two independent tests: when Radio_Sistema is 1 or 2, exactly one of them runs.
    if (VariablesGlobales::Radio_Sistema == 1)
        showFrequencyOf(VariablesGlobales::NOTA);
    if (VariablesGlobales::Radio_Sistema == 2)
        showFrequencyOf(VariablesGlobales::NOTA2);
}

void Frequencies::setInitialState()
{
    // Only the pictures are set here and no handler runs, so the globals set below must match
    // these first members by hand.
    showChosen(*this, notes(), 0);
    showChosen(*this, kOctaves, 0);
    showChosen(*this, kSystems, 0);

    VariablesGlobales::Radio_Sistema = 1;
    VariablesGlobales::NOTA = Currency::fromInt(55);
    VariablesGlobales::NOTA2 = half(VariablesGlobales::NOTA);
    VariablesGlobales::OCTAVA = Currency::fromInt(1);
    // System 1 is in force, so the base is NOTA: 55 × 1 = 55, shown as "55".
    showFrequencyOf(VariablesGlobales::NOTA);
}
