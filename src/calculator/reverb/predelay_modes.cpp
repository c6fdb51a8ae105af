/*
 * Implements the pre-delay modes as rows of the kModes table, applied by one shared writer.
 * Pressing a mode's check or caption marks its check and resets the colours of the three rows that
 * can show "NO DATA!". If ReverbFiguras names a family, it then rewrites that family's decay
 * labels from its note labels, less the mode's pre-delay note. Every input is read back from label
 * texts, so results follow the last Calculate or family selection; the tempo code also calls
 * writeDecays with veryFastMode.
 */
#include "reverb/predelay_modes.h"

#include "app/globals.h"
#include "main_window/principal.h"
#include "numbers/numbertext.h"

#include <optional>

namespace {
enum class Rule {
    NoteMinusP,         // the note, less the pre-delay
    NotePlus20MinusP,   // the note and 20, less the pre-delay
    HalfNote,           // half the note, no pre-delay
    QuarterNote,        // a quarter of the note, no pre-delay
    NoData,             // "NO DATA!" in orange
};

struct Row {
    Rule rule;
    // Left null only for NoData rows, which never read it.
    const char* note = nullptr;
};

// The three rows that differ between modes, for one group of families.
struct RoomRows {
    Row corchea;  // Corchea_Reverb_1
    Row sala1;    // Sala_Reverb_1
    Row sala2;    // Sala_Reverb_2
};
} // namespace

// Kept outside the anonymous namespace because the header declares it; normal serves
// Family::Normal and dottedOrTriplet serves both other families.
struct PreDelayMode {
    const char* check;
    const char* caption;
    const char* preDelayNote;
    RoomRows normal;
    RoomRows dottedOrTriplet;
};

namespace {
constexpr Row minusP(const char* note) { return {Rule::NoteMinusP, note}; }

// Dotted and triplet rooms under the fast modes add 20 to the 32nd note.
const RoomRows kFastNormal{minusP("Corchea"), minusP("Fusa"), minusP("SemiCor")};
const RoomRows kFastOther{minusP("Corchea"), {Rule::NotePlus20MinusP, "Fusa"}, minusP("SemiCor")};
// Under Half the eighth note less the pre-delay stands in Sala_Reverb_2 for
// every family: the same row with 20 added to the pre-delay's own note would
// show 20 whatever the tempo.
const RoomRows kHalf{minusP("Corchea"), minusP("SemiCor"), minusP("Corchea")};
// Under Slow the normal family shows "NO DATA!" in Sala_Reverb_1, while dotted and triplet show a
// quarter of their eighth note.
const RoomRows kSlowNormal{minusP("Corchea"), {Rule::NoData}, {Rule::HalfNote, "Corchea"}};
const RoomRows kSlowOther{minusP("Corchea"), {Rule::QuarterNote, "Corchea"}, {Rule::HalfNote, "Corchea"}};
const RoomRows kVerySlow{{Rule::NoData}, {Rule::NoData}, {Rule::NoData}};

// veryFastMode returns the first row, so Very Fast must stay first.
const PreDelayMode kModes[] = {
    {"CheckVeryFast", "PreDelay_VeryFast_Label", "Extra1", kFastNormal, kFastOther},
    {"CheckVeryFast2", "PreDelay_Fast_I", "Garra", kFastNormal, kFastOther},
    {"CheckVeryFast3", "PreDelay_Fast_II", "SemiFusa", kFastNormal, kFastOther},
    {"Check_Half", "PreDelay_Half_Label", "Fusa", kHalf, kHalf},
    {"Check_Slow", "PreDelay_Slow_Label", "SemiCor", kSlowNormal, kSlowOther},
    {"Check_VerySlow", "PreDelay_VeySlow_Label1", "Corchea", kVerySlow, kVerySlow},
};

// Matches ReverbFiguras against each family's number; any other value gives nullopt, and applyMode
// then writes no decays.
std::optional<Family> familyInReverbFiguras()
{
    const Currency figures = VariablesGlobales::ReverbFiguras;
    for (Family f : {Family::Normal, Family::Dotted, Family::Triplet})
        if (figures == Currency::fromInt(familyData(f).number))
            return f;
    return std::nullopt;
}

// Example with the eighth note at 250: HalfNote writes 125 and QuarterNote 62.5. NotePlus20MinusP
// with a 32nd of 62.5 and a P of 7.5 writes 75.
void writeRow(Principal& w, Label& label, Family family, const Row& row, Currency P)
{
    const Currency two = Currency::fromInt(2);
    switch (row.rule) {
    case Rule::NoteMinusP:
        label.setText(numberToText(noteValue(w, family, row.note) - P));
        return;
    case Rule::NotePlus20MinusP:
        label.setText(numberToText((Currency::fromInt(20) + noteValue(w, family, row.note)) - P));
        return;
    case Rule::HalfNote:
        label.setText(numberToText(noteValue(w, family, row.note) / two));
        return;
    case Rule::QuarterNote:
        label.setText(numberToText(noteValue(w, family, row.note) / two / two));
        return;
    case Rule::NoData:
        label.setText(QStringLiteral("NO DATA!"));
        // The orange stays until resetNoDataColours runs, which each caller of writeDecays here
        // and in the tempo code does first.
        label.setTextColour(rgbColour(colours::kNoData));
        return;
    }
}

bool applyMode(Principal& w, const PreDelayMode& mode)
{
    // The check is marked and the colours reset even when no family is selected.
    markPreDelayCheck(w, mode.check);
    resetNoDataColours(w);
    if (const std::optional<Family> family = familyInReverbFiguras())
        writeDecays(w, *family, mode);
    return false;
}
} // namespace

const PreDelayMode& veryFastMode() { return kModes[0]; }

// Example under Half with the normal family at 120 bpm: P is Fusa_MS_ at 62.5, so VeryLongReverb_1
// shows 8000 - 62.5 = 7937.5, Cuadrada_Reverb_1 shows 3937.5 and Redonda_Reverb_1 shows 1937.5.
void writeDecays(Principal& w, Family family, const PreDelayMode& mode)
{
    const Currency P = noteValue(w, family, mode.preDelayNote);
    // noteTimes multiplies the double before rounding to Currency, so the factor applies to the
    // unrounded value.
    w.VeryLongReverb_1().setText(numberToText(noteTimes(w, family, "Redonda", 4.0) - P));
    w.Cuadrada_Reverb_1().setText(numberToText(noteTimes(w, family, "Redonda", 2.0) - P));
    w.Redonda_Reverb_1().setText(numberToText(noteValue(w, family, "Redonda") - P));
    w.Blanca_Reverb_1().setText(numberToText(noteValue(w, family, "Blanca") - P));
    w.Negra_Reverb_1().setText(numberToText(noteValue(w, family, "Negra") - P));
    const RoomRows& rows = family == Family::Normal ? mode.normal : mode.dottedOrTriplet;
    writeRow(w, w.Corchea_Reverb_1(), family, rows.corchea, P);
    writeRow(w, w.Sala_Reverb_1(), family, rows.sala1, P);
    writeRow(w, w.Sala_Reverb_2(), family, rows.sala2, P);
}

void definePreDelayHandlers(Principal& w, HandlerTable& h)
{
    for (const PreDelayMode& mode : kModes) {
        for (const char* control : {mode.check, mode.caption}) {
            const QString name = QString::fromLatin1(control);
            h.mouseDown(name + QStringLiteral("_MouseDown"),
                        [&w, &mode](Control&, int, int) { return applyMode(w, mode); });
            h.mouseMove(name + QStringLiteral("_MouseMove"),
                        [](Control& c, int, int) { c.setMouseCursor(Cursor::PointingHand); });
        }
    }
}
