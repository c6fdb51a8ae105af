/*
 * Defines window handlers; this definition adds nothing to the table.
 */
#include "windows/windows.h"

void defineWindowHandlers(Principal&, HandlerTable&) {}
