/*
 * Finds a family's note-duration label by joining a note word with the family's suffix, and reads
 * its text back as a number, using the kFamilies table indexed by Family. Also holds the pre-delay
 * check marking and the colour reset shared by the tempo and reverb code.
 */
#include "tempo/families.h"

#include "main_window/principal.h"
#include "numbers/numbertext.h"
#include "platform/pictures.h"

namespace {
// Rows must follow the Family enum values 0, 1 and 2, since familyData indexes by int(family).
const FamilyData kFamilies[] = {
    {"_MS_", "BTNNORMAL", &Pictures::BTN_NORMAL_SOFT, &Pictures::BTN_NORMAL_MOVE, &Pictures::BTN_NORMAL_PRESS,
     "MousemoveTXT", "SUB1", 0, 1, "Release4COPIA"},
    {"_MS_D", "BTNDOTTED", &Pictures::BTNDottedSOFT, &Pictures::BTNDottedMOVE, &Pictures::BTNDottedPRESS,
     "MousemoveDTXT", "SUB2", 1, 2, "Release4DVarTXT"},
    {"_MS_T", "BTNTRIPLET", &Pictures::BTNTRIPLETSOFT, &Pictures::BTNTRIPLETMOVE, &Pictures::BTNTRIPLETPRESS,
     "MousemoveTTXT", "SUB3", 2, 3, "Release4TVarTXT"},
};

const char* const kPreDelayChecks[] = {"CheckVeryFast", "CheckVeryFast2", "CheckVeryFast3",
                                       "Check_Half",    "Check_Slow",     "Check_VerySlow"};
} // namespace

const FamilyData& familyData(Family family) { return kFamilies[int(family)]; }

Label& noteLabel(Principal& w, Family family, const char* note)
{
    // For example "Negra" with the dotted suffix names Negra_MS_D.
    return w.control<Label>(QString::fromLatin1(note) + QString::fromLatin1(familyData(family).suffix));
}

QString noteText(Principal& w, Family family, const char* note) { return noteLabel(w, family, note).text(); }

Currency noteValue(Principal& w, Family family, const char* note)
{
    return Currency::fromDouble(textToNumber(noteText(w, family, note)));
}

Currency noteTimes(Principal& w, Family family, const char* note, double factor)
{
    return Currency::fromDouble(textToNumber(noteText(w, family, note)) * factor);
}

void markPreDelayCheck(Principal& w, const char* check)
{
    for (const char* name : kPreDelayChecks) {
        const bool on = qstrcmp(name, check) == 0;
        // A check name not in the list leaves all six showing CheckOFF.
        w.control<Canvas>(QString::fromLatin1(name)).setBackdrop(on ? Pictures::CheckON() : Pictures::CheckOFF());
    }
}

// ORs in a full alpha byte so the 24-bit colour constants come out opaque.
QColor rgbColour(unsigned rgb) { return QColor::fromRgb(QRgb(rgb) | 0xFF000000u); }

void resetNoDataColours(Principal& w)
{
    for (Label* label : {&w.Corchea_Reverb_1(), &w.Sala_Reverb_1(), &w.Sala_Reverb_2()})
        label->setTextColour(rgbColour(colours::kDecay));
}
