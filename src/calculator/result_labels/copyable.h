#pragma once
// The behaviour every result label shares: "Click to copy!" under the pointer,
// green while hovered, and a click puts the shown number on the clipboard.

class HandlerTable;
class Label;

// Puts the number a label shows on the clipboard: its leading number to the
// nearest ten-thousandth, as plain text; 0 for a text without a number.
void copyShownNumber(Label& label);

// Shows "Click to copy!" 20 points below the pointer.
void showCopyTooltip();

void defineCopyableHandlers(HandlerTable& handlers);
