#pragma once
// "Calculate", the note-family selectors and the two off-window family buttons.

class Principal;
class HandlerTable;

void defineTempoHandlers(Principal& w, HandlerTable& handlers);

// The eight reverb decays of a family, each its note minus the pre-delay
// (the family's 1/256 note); dotted and triplet rooms add 20 to the 32nd note.
void writeFamilyDecays(Principal& w, int familyIndex);
