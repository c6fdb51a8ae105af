#pragma once
// The three note families and the note-duration labels they own. Values pass
// between handlers as the texts of these labels.

#include "numbers/currency.h"
#include "platform/picture.h"

#include <QColor>
#include <QString>

class Principal;
class Label;

enum class Family { Normal = 0, Dotted = 1, Triplet = 2 };

struct FamilyData {
    const char* suffix;        // of its note-duration labels
    const char* selector;      // picture button
    PicturePtr (*resting)();
    PicturePtr (*hover)();
    PicturePtr (*pressed)();
    const char* flag;          // hidden label, "1" while selected
    const char* marker;        // separator above its selector
    int page;                  // of the page panel
    int number;                // in ReverbFiguras
    const char* releaseSum;    // hidden label carrying its release sum
};

const FamilyData& familyData(Family family);
// The family's label of a note word ("Redonda", "Extra1", ...).
Label& noteLabel(Principal& w, Family family, const char* note);
QString noteText(Principal& w, Family family, const char* note);
// The note's shown value as Currency (nearest ten-thousandth).
Currency noteValue(Principal& w, Family family, const char* note);
// The note's shown value times a factor, multiplied as a double first.
Currency noteTimes(Principal& w, Family family, const char* note, double factor);

// Marks one pre-delay mode's check, all others unmarked.
void markPreDelayCheck(Principal& w, const char* check);

namespace colours {
inline constexpr unsigned kBlack = 0x000000;
inline constexpr unsigned kError = 0xFF0015;
inline constexpr unsigned kDecay = 0x0124B5;   // the three labels that can show "NO DATA!"
inline constexpr unsigned kNoData = 0xFF6D00;
} // namespace colours

QColor rgbColour(unsigned rgb);
// The three labels that can show "NO DATA!" return to their number colour.
void resetNoDataColours(Principal& w);
