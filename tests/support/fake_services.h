#pragma once
// A desktop that records what the program asked of it and answers at once:
// no real dialog, browser or network in widget tests.

#include "desktop/services.h"

#include <QHash>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class FakeServices : public DesktopServices {
public:
    FakeServices();   // installs itself
    ~FakeServices() override;  // uninstalls itself

    void setClipboardText(const QString& text) override;
    void showTooltip(const QPoint& screenPos, const QString& text) override;
    void hideTooltip() override;
    QPoint pointerPosition() override { return pointer; }
    void messageBox(const QString& text) override;
    void openUrl(const QString& url) override;
    int httpGet(const QString& url, int timeoutSeconds) override;
    QSize availableScreenSize() override { return screen; }
    void showModal(Window& window) override;
    HelperOutcome runModalHelper(const QString& program, const QStringList& arguments, QWidget& over) override;

    // Every call in order, as "kind: detail", for tests of what came first.
    QStringList calls;

    QString clipboard;
    bool tooltipShown = false;
    QPoint tooltipPos;
    QString tooltipText;
    QStringList messages;
    QStringList openedUrls;
    QStringList httpRequests;
    int httpTimeoutSeconds = 0;
    QStringList modalWindows;  // their class names' windowTitle or objectName
    QString helperProgram;     // the last helper started, and its arguments
    QStringList helperArguments;
    QWidget* helperOver = nullptr;

    QPoint pointer{0, 0};
    QSize screen{1440, 875};
    int httpStatus = 200;
    // Runs while the message box "is open", to look at the window then.
    std::function<void(const QString&)> whileMessageShown;
    std::function<void(Window&)> whileModalShown;
    // How a helper run ends; by default the user closed its window.
    static HelperOutcome closedByTheUser()
    {
        HelperOutcome closed;
        closed.end = HelperOutcome::End::Closed;
        closed.shown = true;
        return closed;
    }
    HelperOutcome helperOutcome = closedByTheUser();
    std::function<void()> whileHelperRuns;
};
