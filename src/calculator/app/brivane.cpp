#include "app/brivane.h"

#include <QPointer>

// The face the labels draw numbers in; it is compiled into a static library,
// whose resources register only when asked to.
static void registerFonts() { Q_INIT_RESOURCE(fonts); }

Brivane::Brivane(int& argc, char** argv) : QApplication(argc, argv) { registerFonts(); }

void Brivane::setVersionData(const VersionData& data)
{
    version_ = data;
    setOrganizationName(data.company);
    setApplicationName(data.productName);
    setApplicationVersion(QStringLiteral("%1.%2.%3").arg(data.major).arg(data.minor).arg(data.bug));
}

Brivane::VersionData Brivane::programVersion()
{
    return {1, 4, 0, 0, 3, QStringLiteral("Orvellan Audio"), QStringLiteral("1.4"), QStringLiteral("Brivane PRO")};
}

OFFmenu::OFFmenu() {}

OFFmenu& OFFmenu::Instance()
{
    // The main window that shows the menu bar owns it as a child widget; the
    // guard only keeps a stale pointer from being handed out at exit.
    static QPointer<OFFmenu> menu;
    if (!menu)
        menu = new OFFmenu();
    return *menu;
}
