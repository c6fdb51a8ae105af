#pragma once
// "Calculate", the note-family selectors and the two off-window family buttons.

class Principal;
class HandlerTable;

void defineTempoHandlers(Principal& w, HandlerTable& handlers);
