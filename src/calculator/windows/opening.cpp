#include "windows/opening.h"

#include "main_window/principal.h"

#include <QCoreApplication>

namespace {
// What the user is told when the page's window could not be shown or had to
// be ended; empty when all went well, or when nobody is left to tell.
QString failureMessage(const HelperOutcome& outcome)
{
    using End = HelperOutcome::End;
    const QString notHere = QStringLiteral("This page cannot be shown here: ");
    const QString neverAnswered = notHere + QStringLiteral("the web view stopped answering.");
    const QString stoppedAnswering = QStringLiteral("The web page stopped answering, so its window was closed.");
    if (outcome.said.contains(QString::fromLatin1(helper_channel::kRefusedAsRoot)))
        return notHere + QStringLiteral("the web view does not run under the administrator (root) account.");
    switch (outcome.end) {
    case End::Closed:
    case End::Abandoned:
        return {};
    case End::FailedToStart:
        return notHere + QStringLiteral("the web view program could not be started.");
    case End::Crashed:
        return notHere + QStringLiteral("the web view stopped unexpectedly.");
    case End::NeverShown:
        return neverAnswered;
    case End::StoppedAnswering:
        return stoppedAnswering;
    case End::LeftChannel:
        return outcome.shown ? stoppedAnswering : neverAnswered;
    case End::SaidTooMuch:
        return notHere + QStringLiteral("the web view misbehaved.");
    case End::Exited:
        break;
    }
    // The system's loader ends a program with 127 when a library is missing.
    if (outcome.exitCode == 127)
        return notHere + QStringLiteral("a library that the web view needs is missing.");
    if (outcome.exitCode != 0)
        return notHere + QStringLiteral("the web view stopped unexpectedly.");
    if (!outcome.shown)
        return notHere + QStringLiteral("the web view ended without showing it.");
    return {};
}
} // namespace

Rect mainWindowRect()
{
    Principal& principal = Instance<Principal>();
    Rect main;
    main.Width = principal.width();
    main.Height = principal.height();
    main.Left = principal.x();
    main.Top = principal.y();
    return main;
}

void showWebPageOverMainWindow(WebPage page)
{
    const Rect main = mainWindowRect();
    const QString program = QCoreApplication::applicationDirPath() + QLatin1Char('/')
                            + QString::fromLatin1(helper_channel::kProgram);
    const QStringList arguments{
        QString::fromLatin1(helper_channel::kPage), QString::fromLatin1(webPageName(page)),
        QString::fromLatin1(helper_channel::kOver),
        QStringLiteral("%1,%2,%3,%4").arg(main.Left).arg(main.Top).arg(main.Width).arg(main.Height)};
    const HelperOutcome outcome = services().runModalHelper(program, arguments, Instance<Principal>());

    // The helper may only hand its own page to the browser, never an address
    // of its choosing, and only as its window closes.
    const QString address = ::address(webPageAddress(page));
    if (outcome.end == HelperOutcome::End::Closed
        && outcome.said.contains(QString::fromLatin1(helper_channel::kBrowser) + QLatin1Char(' ') + address)) {
        services().openUrl(address);
        return;
    }
    const QString message = failureMessage(outcome);
    if (!message.isEmpty())
        services().messageBox(message);
}
