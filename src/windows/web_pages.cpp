/*
 * Maps each web page to its name and address, and shows a page by running the helper program over
 * the main window. Afterwards it either hands the page's own address to the browser or tells the
 * user why the page could not be shown.
 */
#include "windows/web_pages.h"

#include "main_window/principal.h"
#include "platform/services.h"
#include "windows/opening.h"

#include <QCoreApplication>

namespace {
struct PageEntry {
    WebPage page;
    const char* name;
    Address address;
};

// One entry per page; the names are what the helper receives after --page and matches back with
// webPageNamed().
constexpr PageEntry kPages[] = {
    {WebPage::Youtube, "Youtube", Address::VideoChannel},
    {WebPage::Donate, "Donate", Address::DonationPage},
    {WebPage::MiWeb, "MiWeb", Address::AuthorSiteSecure},
};

const PageEntry& entry(WebPage page)
{
    for (const PageEntry& e : kPages)
        if (e.page == page)
            return e;
    // A value missing from the table falls back to the first entry, Youtube's.
    return kPages[0];
}

// Why the page could not be shown, in the user's words; empty when it was.
QString whyNotShown(const HelperOutcome& outcome)
{
    // Checked before the exit code, because a helper that refuses to run as root exits with status
    // 3, which would otherwise read as a crash.
    if (outcome.said.contains(QString::fromLatin1(web_helper::kRefusedAsRoot)))
        return QStringLiteral("the web view does not run under the administrator (root) account.");
    switch (outcome.end) {
    case HelperOutcome::End::FailedToStart:
        return QStringLiteral("the web view program could not be started.");
    case HelperOutcome::End::Crashed:
        return QStringLiteral("the web view stopped unexpectedly.");
    case HelperOutcome::End::Exited:
        break;
    }
    // The system's loader ends a program with 127 when a library is missing.
    if (outcome.exitCode == 127)
        return QStringLiteral("a library that the web view needs is missing.");
    // Any other non-zero status, 127 already having been handled.
    if (outcome.exitCode != 0)
        return QStringLiteral("the web view stopped unexpectedly.");
    // An empty reason means a clean exit, such as the user closing the window, so no message is
    // shown.
    return {};
}
} // namespace

// webPageName and webPageNamed round-trip: each name maps back to the page it came from.
const char* webPageName(WebPage page) { return entry(page).name; }

// The match is exact and case-sensitive, and an unknown name leaves page unchanged.
bool webPageNamed(const QString& name, WebPage& page)
{
    for (const PageEntry& e : kPages) {
        if (name == QLatin1String(e.name)) {
            page = e.page;
            return true;
        }
    }
    return false;
}

Address webPageAddress(WebPage page) { return entry(page).address; }

void showWebPageOverMainWindow(WebPage page)
{
    const Rect main = mainWindowRect();
    const QString program = QCoreApplication::applicationDirPath() + QLatin1Char('/')
                            + QString::fromLatin1(web_helper::kProgram);
    // The --over value is written as left,top,width,height, for example 100,50,800,600, which is
    // the order the helper's parser reads.
    const QStringList arguments{
        QString::fromLatin1(web_helper::kPage), QString::fromLatin1(webPageName(page)),
        QString::fromLatin1(web_helper::kOver),
        QStringLiteral("%1,%2,%3,%4").arg(main.Left).arg(main.Top).arg(main.Width).arg(main.Height)};
    const HelperOutcome outcome = services().runModalHelper(program, arguments, Instance<Principal>());

    // The helper may only hand its own page to the browser, never an address
    // of its choosing.
    const QString address = ::address(webPageAddress(page));
    // Only the exact line "browser" followed by this page's own address is honoured. A different
    // address falls through to the failure check.
    if (outcome.said.contains(QString::fromLatin1(web_helper::kBrowser) + QLatin1Char(' ') + address)) {
        services().openUrl(address);
        return;
    }
    const QString why = whyNotShown(outcome);
    if (!why.isEmpty())
        services().messageBox(QStringLiteral("This page cannot be shown here: ") + why);
}
