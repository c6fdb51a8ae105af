/*
 * Carries out the desktop's services through Qt and keeps the one replacement that may be
 * installed. basicDesktop hands out the installed implementation when there is one, and otherwise
 * a QtBasicDesktop made on first use; installing nullptr brings that one back. The tooltip label
 * and its timer are built on the first showTooltip and reused after that. showModal runs a nested
 * event loop until the window is closed or destroyed.
 */
#include "platform/desktop.h"
#include "platform/window.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

namespace {
// The tooltip stands 20 points below the pointer, just where the next label
// may be clicked. Not every X server lets a click pass through a window that
// asks for it, so a click that lands on the tooltip hides it and goes on to
// the control under it.
class PointTooltip : public QLabel {
public:
    // Made with no parent, so it is a top-level tooltip window that asks to let input pass
    // through.
    PointTooltip() : QLabel(nullptr, Qt::ToolTip | Qt::BypassGraphicsProxyWidget | Qt::WindowTransparentForInput) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        const QPointF global = event->globalPosition();
        // Hidden first, so that widgetAt finds the control under the tooltip rather than the
        // tooltip itself.
        hide();
        QWidget* under = QApplication::widgetAt(global.toPoint());
        if (!under)
            return;
        const QPointF local = under->mapFromGlobal(global);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, event->button(), event->buttons(),
                          event->modifiers());
        QApplication::sendEvent(under, &press);
        // The release would come to the hidden tooltip: finish the click here.
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, event->button(), Qt::NoButton,
                            event->modifiers());
        QApplication::sendEvent(under, &release);
    }
};

// Returned as a reference to the static pointer, so installBasicDesktop can assign to it and
// basicDesktop can read it.
BasicDesktop*& installed()
{
    static BasicDesktop* current = nullptr;
    return current;
}
} // namespace

BasicDesktop& basicDesktop()
{
    static QtBasicDesktop fallback;
    BasicDesktop* current = installed();
    return current ? *current : fallback;
}

void installBasicDesktop(BasicDesktop* implementation) { installed() = implementation; }

QtBasicDesktop::QtBasicDesktop() = default;
QtBasicDesktop::~QtBasicDesktop() = default;

void QtBasicDesktop::setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void QtBasicDesktop::showTooltip(const QPoint& screenPos, const QString& text)
{
    if (!tooltip_) {
        tooltip_ = std::make_unique<PointTooltip>();
        tooltip_->setForegroundRole(QPalette::ToolTipText);
        tooltip_->setBackgroundRole(QPalette::ToolTipBase);
        tooltip_->setPalette(QToolTip::palette());
        tooltip_->setFont(QToolTip::font());
        tooltip_->setAutoFillBackground(true);
        tooltip_->setFrameStyle(QFrame::Box | QFrame::Plain);
        tooltip_->setMargin(2);
        tooltip_->setTextFormat(Qt::PlainText);
        tooltipTimer_ = std::make_unique<QTimer>();
        tooltipTimer_->setSingleShot(true);
        // A timeout only hides the label; it stays alive for the next showTooltip.
        QObject::connect(tooltipTimer_.get(), &QTimer::timeout, tooltip_.get(), &QWidget::hide);
    }
    tooltip_->setText(text);
    tooltip_->adjustSize();
    // Kept on the screen it points into, as a tooltip should be.
    QPoint pos = screenPos;
    if (const QScreen* screen = QGuiApplication::screenAt(screenPos)) {
        const QRect area = screen->availableGeometry();
        // Clamped so the whole label fits inside the available area: with left 0, right 1919 and a
        // width of 200, x ends up between 0 and 1720. When the label is wider than the area, qMax
        // pins it to the left edge.
        pos.setX(qBound(area.left(), pos.x(), qMax(area.left(), area.right() + 1 - tooltip_->width())));
        pos.setY(qBound(area.top(), pos.y(), qMax(area.top(), area.bottom() + 1 - tooltip_->height())));
    }
    tooltip_->move(pos);
    tooltip_->show();
    tooltip_->raise();
    // Hidden by itself after a while, longer for longer texts.
    tooltipTimer_->start(10000 + 40 * qMax(0, int(text.size()) - 100));
}

void QtBasicDesktop::hideTooltip()
{
    if (tooltip_)
        tooltip_->hide();
}

QPoint QtBasicDesktop::pointerPosition() { return QCursor::pos(); }

void QtBasicDesktop::messageBox(const QString& text)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void QtBasicDesktop::openUrl(const QString& url) { QDesktopServices::openUrl(QUrl(url)); }

QSize QtBasicDesktop::availableScreenSize()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    // With no screen at all, an empty size is returned.
    if (screens.isEmpty())
        return {};
    return screens.first()->availableGeometry().size();
}

void QtBasicDesktop::showModal(Window& window)
{
    // The window may be closed or destroyed while it is shown or activated, before the loop runs.
    QPointer<Window> guard(&window);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    window.raise();
    window.activateWindow();
    QEventLoop loop;
    // Connected before the check below, so a close at any later moment ends the loop, whether the
    // window signals closed or is destroyed.
    QObject::connect(&window, &Window::closed, &loop, &QEventLoop::quit);
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    // When the window is already gone or closed, its signals have fired, and nothing would ever
    // quit the loop, so it is not entered.
    if (guard && !guard->isClosed())
        loop.exec();
}
