#include "platform/services.h"
#include "platform/input_blocker.h"
#include "platform/window.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QEventLoop>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QToolTip>
#include <QUrl>



namespace {
// The tooltip stands 20 points below the pointer, just where the next label
// may be clicked. Not every X server lets a click pass through a window that
// asks for it, so a click that lands on the tooltip hides it and goes on to
// the control under it.
class PointTooltip : public QLabel {
public:
    PointTooltip() : QLabel(nullptr, Qt::ToolTip | Qt::BypassGraphicsProxyWidget | Qt::WindowTransparentForInput) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        const QPointF global = event->globalPosition();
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

DesktopServices*& installed()
{
    static DesktopServices* current = nullptr;
    return current;
}
} // namespace

DesktopServices& services()
{
    static QtDesktopServices fallback;
    DesktopServices* current = installed();
    return current ? *current : fallback;
}

void installServices(DesktopServices* implementation) { installed() = implementation; }

void QtDesktopServices::setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

QtDesktopServices::QtDesktopServices() = default;
QtDesktopServices::~QtDesktopServices() = default;

void QtDesktopServices::showTooltip(const QPoint& screenPos, const QString& text)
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
        QObject::connect(tooltipTimer_.get(), &QTimer::timeout, tooltip_.get(), &QWidget::hide);
    }
    tooltip_->setText(text);
    tooltip_->adjustSize();
    // Kept on the screen it points into, as a tooltip should be.
    QPoint pos = screenPos;
    if (const QScreen* screen = QGuiApplication::screenAt(screenPos)) {
        const QRect area = screen->availableGeometry();
        pos.setX(qBound(area.left(), pos.x(), qMax(area.left(), area.right() + 1 - tooltip_->width())));
        pos.setY(qBound(area.top(), pos.y(), qMax(area.top(), area.bottom() + 1 - tooltip_->height())));
    }
    tooltip_->move(pos);
    tooltip_->show();
    tooltip_->raise();
    // Hidden by itself after a while, longer for longer texts.
    tooltipTimer_->start(10000 + 40 * qMax(0, int(text.size()) - 100));
}

void QtDesktopServices::hideTooltip()
{
    if (tooltip_)
        tooltip_->hide();
}

QPoint QtDesktopServices::pointerPosition() { return QCursor::pos(); }

void QtDesktopServices::messageBox(const QString& text)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void QtDesktopServices::openUrl(const QString& url) { QDesktopServices::openUrl(QUrl(url)); }

int QtDesktopServices::httpGet(const QString& url, int timeoutSeconds)
{
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url)};
    // A redirect is an answer of its own, not a way to some other page.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = manager.get(request);

    // The transfer timeout only notices silence; this bounds the whole request.
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    // A coarse timer may fire up to 5 % early or late.
    limit.setTimerType(Qt::PreciseTimer);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    limit.start(timeoutSeconds * 1000);
    // The window keeps painting while it waits, but takes no clicks or keys.
    if (!reply->isFinished()) {
        InputBlocker blocker;
        loop.exec();
    }

    int status = 0;
    if (reply->isFinished()) {
        const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // TLS failures and other transport errors carry no status: no answer.
        if (code.isValid() && reply->error() != QNetworkReply::SslHandshakeFailedError)
            status = code.toInt();
    } else {
        reply->abort();
    }
    delete reply;
    return status;
}

QSize QtDesktopServices::availableScreenSize()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return {};
    return screens.first()->availableGeometry().size();
}

void QtDesktopServices::showModal(Window& window)
{
    QPointer<Window> guard(&window);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    window.raise();
    window.activateWindow();
    QEventLoop loop;
    QObject::connect(&window, &Window::closed, &loop, &QEventLoop::quit);
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (guard && !guard->isClosed())
        loop.exec();
}

HelperOutcome QtDesktopServices::runModalHelper(const QString& program, const QStringList& arguments, QWidget& over)
{
    return runHelperModally(program, arguments, over);
}
