#pragma once
// The six reverb pre-delay modes. Each recomputes the eight reverb decays of
// the selected note family with its own note of that family as the pre-delay;
// the modes differ only in data: their check, that note, and the rules of the
// three rows that can show "NO DATA!".

#include "tempo/families.h"

class Principal;
class HandlerTable;

struct PreDelayMode;

// "Very Fast", the mode that "Calculate" and the note-family selectors apply.
const PreDelayMode& veryFastMode();

// Writes the eight decay labels of the family under the mode's rules.
void writeDecays(Principal& w, Family family, const PreDelayMode& mode);

void definePreDelayHandlers(Principal& w, HandlerTable& handlers);
