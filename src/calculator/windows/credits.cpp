/*
 * Builds the two fixed credit strings and the mouse handlers that show them, open the maker's site
 * or set the pointing-hand cursor; each handler ignores the control and position it is given, and
 * each mouse-down one returns false.
 */
#include "windows/credits.h"

#include "desktop/services.h"
#include "page_protocol/addresses.h"
#include "platform/controls.h"

QString shortCredit() { return QStringLiteral("Orvellan Audio - Brivane v1.0.1"); }

QString copyrightCredit()
{
    return shortCredit() + QStringLiteral("\nCopyright \u00A9 2026 Orvellan Audio. All rights reserved.");
}

void pointingHand(Control& control, int, int) { control.setMouseCursor(Cursor::PointingHand); }

bool openAuthorSite(Control&, int, int)
{
    services().openUrl(address(Address::AuthorSite));
    return false;
}

bool showShortCredit(Control&, int, int)
{
    services().messageBox(shortCredit());
    return false;
}

bool showCopyrightCredit(Control&, int, int)
{
    services().messageBox(copyrightCredit());
    return false;
}
