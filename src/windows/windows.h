#pragma once
// The header's links and buttons, the secondary windows and the connectivity
// check.

class Principal;
class HandlerTable;

void defineWindowHandlers(Principal& w, HandlerTable& handlers);
