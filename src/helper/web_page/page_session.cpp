#include "web_page/page_session.h"

#include "web_page/web_page_window.h"

#include <QEvent>
#include <QWindow>

PageSession::PageSession(WebPageWindow& window, HelperChannel& channel) : window_(&window), channel_(channel)
{
    window.winId();
    handle_ = window.windowHandle();
    handle_->installEventFilter(this);
    connect(&window, &Window::closing, this, &PageSession::sayClosing);
    connect(&window, &Window::closed, this, &PageSession::over);
    connect(&channel, &HelperChannel::raiseRequested, this, [this] {
        bringBack();
        channel_.say(QString::fromLatin1(helper_channel::kRaised));
    });
    // Queued, so that an end heard before the event loop runs still ends it.
    connect(&channel, &HelperChannel::callerGone, this, &PageSession::over, Qt::QueuedConnection);
}

bool PageSession::eventFilter(QObject*, QEvent* event)
{
    // The calculator waits for the window to show until it is exposed.
    if (event->type() == QEvent::Expose && handle_ && handle_->isExposed()) {
        handle_->removeEventFilter(this);
        channel_.say(QString::fromLatin1(helper_channel::kShown));
    }
    return false;
}

void PageSession::sayClosing()
{
    QString word = QString::fromLatin1(helper_channel::kClosing);
    // The browser is asked only once the window is gone; the calculator asks
    // it, so it learns of it with the closing.
    const QString browser = window_ ? window_->handedToBrowser() : QString();
    if (!browser.isEmpty())
        word += QLatin1Char(' ') + QString::fromLatin1(helper_channel::kBrowser) + QLatin1Char(' ') + browser;
    channel_.say(word);
}

void PageSession::bringBack()
{
    if (!window_ || window_->isClosed())
        return;
    // Raising alone leaves a minimised or hidden window where it is.
    if (window_->isMinimized() || !window_->isVisible())
        window_->showNormal();
    window_->raise();
    window_->activateWindow();
}
