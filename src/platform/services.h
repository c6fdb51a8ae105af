#pragma once
// What the program asks of the desktop beyond its own windows. Widget tests
// install a recording fake, so no test opens a real dialog or browser or
// reaches the network.

#include "platform/helper_process.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class QLabel;
class QWidget;

class Window;

class DesktopServices {
public:
    virtual ~DesktopServices() = default;

    // Plain text on the system clipboard, replacing what it held.
    virtual void setClipboardText(const QString& text) = 0;
    // A tooltip at a screen position, hidden automatically.
    virtual void showTooltip(const QPoint& screenPos, const QString& text) = 0;
    virtual void hideTooltip() = 0;
    // The pointer, in screen coordinates.
    virtual QPoint pointerPosition() = 0;
    // A modal message; returns once the user has dismissed it.
    virtual void messageBox(const QString& text) = 0;
    // Hands the address to the user's default browser.
    virtual void openUrl(const QString& url) = 0;
    // One GET, bounded as a whole by the timeout, redirects not followed.
    // The HTTP status code, or 0 when no answer came (refused, failed, timed out).
    virtual int httpGet(const QString& url, int timeoutSeconds) = 0;
    // Available width and height of the first screen.
    virtual QSize availableScreenSize() = 0;
    // Shows the window modally; returns once it is closed.
    virtual void showModal(Window& window) = 0;
    // Runs a helper program that shows a window of its own, modal over
    // `over`, as runHelperModally() tells.
    virtual HelperOutcome runModalHelper(const QString& program, const QStringList& arguments, QWidget& over) = 0;
};

DesktopServices& services();
// Installs the implementation; the program installs the Qt one at start-up.
void installServices(DesktopServices* implementation);

// The real desktop, through Qt.
class QtDesktopServices : public DesktopServices {
public:
    QtDesktopServices();
    ~QtDesktopServices() override;

    void setClipboardText(const QString& text) override;
    void showTooltip(const QPoint& screenPos, const QString& text) override;
    void hideTooltip() override;
    QPoint pointerPosition() override;
    void messageBox(const QString& text) override;
    void openUrl(const QString& url) override;
    int httpGet(const QString& url, int timeoutSeconds) override;
    QSize availableScreenSize() override;
    void showModal(Window& window) override;
    HelperOutcome runModalHelper(const QString& program, const QStringList& arguments, QWidget& over) override;

private:
    // Qt's own tooltip moves away from the point it is given and stays put
    // when shown again with the same text; this one stands where it is asked.
    std::unique_ptr<QLabel> tooltip_;
    std::unique_ptr<class QTimer> tooltipTimer_;
};
