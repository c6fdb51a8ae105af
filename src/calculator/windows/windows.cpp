/*
 * Registers the main window's handlers, each under a control name plus its event suffix:
 * pointing-hand cursors on the header buttons, the logo's link and tooltip, the credit labels, the
 * windows and web pages the buttons open, quitting, and a connectivity check that opens the update
 * notice.
 */
#include "windows/windows.h"

#include "desktop/services.h"
#include "main_window/principal.h"
#include "page_protocol/addresses.h"
#include "windows/about.h"
#include "windows/credits.h"
#include "windows/opening.h"
#include "windows/update_notice.h"

#include <QCoreApplication>

namespace {
// One GET of a fixed public page; only the status 200 counts as reaching it.
void checkConnectivity()
{
    const int status = services().httpGet(address(Address::ConnectivityCheck), kConnectivityTimeoutSeconds);
    // Any other status, whatever its cause, shows the error message instead of the notice.
    if (status == 200)
        services().showModal(Instance<UPDATE>());
    else
        services().messageBox(QStringLiteral("Error: La solicitud HTTP no fue exitosa."));
}
} // namespace

void defineWindowHandlers(Principal&, HandlerTable& h)
{
    // No handler sets the arrow back: a control's cursor shows only while
    // the pointer is over it.
    for (const char* button : {"Calcular", "Button1", "Button2", "Button3", "Salir", "Btn_Donate2"})
        h.mouseMove(QString::fromLatin1(button) + QStringLiteral("_MouseMove"), pointingHand);

    h.mouseDown(QStringLiteral("Logo_MouseDown"), openAuthorSite);
    // Every move over the logo shows the tooltip again 20 pixels below the pointer, so it follows
    // the pointer until the exit handler hides it.
    h.mouseMove(QStringLiteral("Logo_MouseMove"), [](Control& c, int, int) {
        c.setMouseCursor(Cursor::PointingHand);
        const QPoint pointer = services().pointerPosition();
        services().showTooltip(QPoint(pointer.x(), pointer.y() + 20), QStringLiteral("Go...!!"));
    });
    h.mouseExit(QStringLiteral("Logo_MouseExit"), [](Control&) { services().hideTooltip(); });

    h.mouseDown(QStringLiteral("Label1_MouseDown"), showShortCredit);
    h.mouseDown(QStringLiteral("Label25_MouseDown"), showCopyrightCredit);
    h.mouseDown(QStringLiteral("Label24_MouseDown"), openAuthorSite);

    // About opens centred over the main window; the three web buttons below instead start the
    // helper for their page and wait until it has ended.
    h.pressed(QStringLiteral("Button1_Pressed"), [](PushButton&) { showOverMainWindow<About>(); });
    h.pressed(QStringLiteral("Button2_Pressed"), [](PushButton&) { showWebPageOverMainWindow(WebPage::Youtube); });
    h.pressed(QStringLiteral("Button3_Pressed"), [](PushButton&) { showWebPageOverMainWindow(WebPage::MiWeb); });
    h.pressed(QStringLiteral("Btn_Donate2_Pressed"), [](PushButton&) { showWebPageOverMainWindow(WebPage::Donate); });
    // Exit code 0 ends the application's event loop as an ordinary quit.
    h.pressed(QStringLiteral("Salir_Pressed"), [](PushButton&) { QCoreApplication::exit(0); });

    h.pressed(QStringLiteral("Button6_Pressed"), [](PushButton&) { checkConnectivity(); });
}
