#include "windows/credits.h"

QString shortCredit() { return QStringLiteral("Orvellan Audio - Brivane v1.0.1"); }

QString copyrightCredit()
{
    return shortCredit() + QStringLiteral("\nCopyright \u00A9 2026 Orvellan Audio. All rights reserved.");
}
