/*
 * Records each desktop request in public fields and in the ordered calls list, and answers with
 * preset values. Where a real dialog or helper would wait, it runs the test's optional hook
 * instead.
 */
#include "fake_services.h"
#include "platform/window.h"

// Construction installs this fake and destruction uninstalls it, so the fake serves calls only
// while it is alive.
FakeServices::FakeServices() { installServices(this); }
FakeServices::~FakeServices() { installServices(nullptr); }

void FakeServices::setClipboardText(const QString& text)
{
    clipboard = text;
    calls << QStringLiteral("clipboard: ") + text;
}

void FakeServices::showTooltip(const QPoint& screenPos, const QString& text)
{
    tooltipShown = true;
    tooltipPos = screenPos;
    tooltipText = text;
    calls << QStringLiteral("tooltip: %1 at %2,%3").arg(text).arg(screenPos.x()).arg(screenPos.y());
}

void FakeServices::hideTooltip()
{
    tooltipShown = false;
    calls << QStringLiteral("hide tooltip");
}

void FakeServices::messageBox(const QString& text)
{
    messages << text;
    calls << QStringLiteral("message: ") + text;
    // The hook runs after the message is recorded, so it already sees the message in messages and
    // calls.
    if (whileMessageShown)
        whileMessageShown(text);
}

void FakeServices::openUrl(const QString& url)
{
    openedUrls << url;
    calls << QStringLiteral("open: ") + url;
}

int FakeServices::httpGet(const QString& url, int timeoutSeconds)
{
    httpRequests << url;
    httpTimeoutSeconds = timeoutSeconds;
    calls << QStringLiteral("get: ") + url;
    return httpStatus;
}

void FakeServices::showModal(Window& window)
{
    modalWindows << window.objectName();
    calls << QStringLiteral("modal: ") + window.objectName();
    // The window is shown but never blocks; the call returns once the hook, if any, has run.
    window.show();
    if (whileModalShown)
        whileModalShown(window);
}

HelperOutcome FakeServices::runModalHelper(const QString& program, const QStringList& arguments, QWidget& over)
{
    helperProgram = program;
    helperArguments = arguments;
    helperOver = &over;
    calls << QStringLiteral("helper: ") + arguments.join(QLatin1Char(' '));
    if (whileHelperRuns)
        whileHelperRuns();
    // The result is the preset outcome, which by default reports that the user closed the shown
    // window.
    return helperOutcome;
}
