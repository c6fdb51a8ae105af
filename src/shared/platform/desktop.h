#pragma once
// What both programs ask of the desktop beyond their own windows: the
// clipboard, tooltips, the pointer, message boxes, the browser, the screen
// and modal windows. All of it goes through the one implementation
// installed, which another can stand in for, so that nothing reaches a real
// dialog or browser.

#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>

class QLabel;
class QTimer;

class Window;

class BasicDesktop {
public:
    virtual ~BasicDesktop() = default;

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
    // Available width and height of the first screen.
    virtual QSize availableScreenSize() = 0;
    // Shows the window modally; returns once it is closed.
    virtual void showModal(Window& window) = 0;
};

// The desktop installed, or the real one when none is.
BasicDesktop& basicDesktop();
void installBasicDesktop(BasicDesktop* implementation);

// The real desktop, through Qt. A virtual base, so that a program's own
// wider desktop can take these from it.
class QtBasicDesktop : public virtual BasicDesktop {
public:
    QtBasicDesktop();
    ~QtBasicDesktop() override;

    void setClipboardText(const QString& text) override;
    void showTooltip(const QPoint& screenPos, const QString& text) override;
    void hideTooltip() override;
    QPoint pointerPosition() override;
    void messageBox(const QString& text) override;
    void openUrl(const QString& url) override;
    QSize availableScreenSize() override;
    void showModal(Window& window) override;

private:
    // Qt's own tooltip moves away from the point it is given and stays put
    // when shown again with the same text; this one stands where it is asked.
    std::unique_ptr<QLabel> tooltip_;
    std::unique_ptr<QTimer> tooltipTimer_;
};
