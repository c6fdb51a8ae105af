#pragma once
// The two credit messages that the maker's and the product's name show, in
// the main window and in the about box. Their version is fixed: it is not the
// program's version.

#include <QString>

class Control;

QString shortCredit();
// The short credit followed by the copyright notice.
QString copyrightCredit();

// Handlers the main window's header and the about box share.
void pointingHand(Control& control, int x, int y);
bool openAuthorSite(Control& control, int x, int y);
bool showShortCredit(Control& control, int x, int y);
bool showCopyrightCredit(Control& control, int x, int y);
