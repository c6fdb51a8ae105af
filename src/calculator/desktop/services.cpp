#include "desktop/services.h"
#include "desktop/input_blocker.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

// The calculator's desktop is the basic desktop installed, when it is one
// of the calculator's; there is one place that holds it.
DesktopServices& services()
{
    if (auto* installed = dynamic_cast<DesktopServices*>(&basicDesktop()))
        return *installed;
    static QtDesktopServices fallback;
    return fallback;
}

void installServices(DesktopServices* implementation) { installBasicDesktop(implementation); }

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

HelperOutcome QtDesktopServices::runModalHelper(const QString& program, const QStringList& arguments, QWidget& over)
{
    return runHelperModally(program, arguments, over);
}
