#pragma once
// The helper's side of the one page window it shows for the calculator. It
// says when the window is on the screen, and says that it is closing before
// it goes, so that the calculator is the user's again at once; it brings the
// window back to the front when the calculator asks; and it tells the helper
// when nothing is left for it to do.

#include "web_page/channel.h"

#include <QObject>
#include <QPointer>

class QWindow;
class WebPageWindow;

class PageSession : public QObject {
    Q_OBJECT
public:
    // Built before the window is first shown.
    PageSession(WebPageWindow& window, HelperChannel& channel);

signals:
    // The window has closed, or the calculator has gone: the helper ends.
    void over();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sayClosing();
    void bringBack();

    QPointer<WebPageWindow> window_;
    HelperChannel& channel_;
    QPointer<QWindow> handle_;
};
