#include "app/brivane.h"
#include "app/globals.h"
#include "desktop/services.h"
#include "main_window/principal.h"

int main(int argc, char** argv)
{
    VariablesGlobales::Initialise();
    // High-resolution displays are always supported in Qt 6.

    // The program takes no arguments, and none reaches the platform either.
    (void)argc;
    int platformArgc = 1;
    Brivane app(platformArgc, argv);
    app.setVersionData(Brivane::programVersion());

    QtDesktopServices desktop;
    installServices(&desktop);

    Instance<Principal>();
    const int status = app.exec();
    installServices(nullptr);
    return status;
}
