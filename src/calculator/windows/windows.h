#pragma once
// The header's links and buttons, the secondary windows and the connectivity
// check.

class Principal;
class HandlerTable;

// How long the connectivity check waits for the whole answer.
constexpr int kConnectivityTimeoutSeconds = 5;

void defineWindowHandlers(Principal& w, HandlerTable& handlers);
