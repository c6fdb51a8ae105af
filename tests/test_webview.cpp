// A web-page window with the real web engine, showing pages that this test
// serves on the loopback interface: loading, following a link, "Reload",
// the editing keys, refused downloads and "View in Browser".
//
// As root, Chromium refuses its sandbox; only this test turns it off then,
// never the program.

#include "app/brivane.h"
#include "app/globals.h"
#include "fake_services.h"
#include "web_page/web_page_window.h"
#include "page_protocol/addresses.h"

#include <QtTest>

#include <QClipboard>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <unistd.h>

namespace {
// Every wait in this file uses this bound, including the one inside plainText, so a failing check
// can take up to 30 seconds to report.
constexpr int kPatience = 30000;  // ms; the engine's first start is slow on a loaded machine

// Serves three paths: the window's page with two large links, the page the
// first link leads to, and a file offered as a download.
class PageServer : public QObject {
public:
    // Request paths in the order the server read them, one entry per complete request; tests clear
    // it before an action and compare it afterwards to count the page fetches.
    QStringList paths;
    // Built from the process id, so the name differs from one process to the next;
    // downloadsAreRefused checks that no file of this name is in the download directory before and
    // after its click.
    QByteArray downloadName;

    PageServer()
    {
        // One newConnection signal can stand for several queued connections, so the loop drains
        // every pending socket.
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                serve(socket);
        });
        // No port is given, so the system picks a free one; url() reads it back from serverPort().
        QVERIFY(server_.listen(QHostAddress::LocalHost));
        downloadName = "brivane-test-" + QByteArray::number(qint64(::getpid())) + ".bin";
    }
    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }

private:
    // Any path other than these two returns an empty body, which serve() answers with 404 unless
    // the path is the download.
    QByteArray page(const QByteArray& path) const
    {
        // With body margin 0, the paragraph fills page y 0 to 40, the first link 40 to 240 and the
        // second 240 to 440; the clicks at y 140 and y 340 rely on these heights.
        if (path == "/site")
            return "<html><body style='margin:0'>"
                   "<p style='margin:0;height:40px'>Brivane test page</p>"
                   "<a href='/next' style='display:block;height:200px;background:#8f8'>next page</a>"
                   "<a href='/" + downloadName + "' style='display:block;height:200px;background:#88f'>file</a>"
                   "</body></html>";
        if (path == "/next")
            return "<html><body><p>Next page</p></body></html>";
        return {};
    }

    void serve(QTcpSocket* socket)
    {
        socket->setParent(this);
        // readyRead can fire with only part of a request; peek leaves the bytes buffered until the
        // blank line that ends the header arrives, and only then does readAll drop them.
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            const QByteArray request = socket->peek(socket->bytesAvailable());
            if (!request.contains("\r\n\r\n"))
                return;
            socket->readAll();
            // The request line "GET /site HTTP/1.1" splits on spaces into three parts, and part 1
            // is "/site"; with no space, value(1) is empty, and the answer is a 404.
            const QByteArray path = request.split(' ').value(1);
            paths << QString::fromLatin1(path);
            QByteArray body = page(path);
            QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n";
            // The attachment disposition with a binary type makes the engine treat this 4096-byte
            // answer as a download rather than as a page.
            if (path == "/" + downloadName) {
                body = QByteArray(4096, 'x');
                head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                       "Content-Disposition: attachment; filename=\"" + downloadName + "\"\r\n";
            } else if (body.isEmpty()) {
                // The 404 keeps the empty body, so Content-Length below is 0.
                head = "HTTP/1.1 404 Not Found\r\n";
            }
            // Content-Length and "Connection: close" mark where the answer ends;
            // disconnectFromHost closes only after the pending bytes are written.
            socket->write(head + "Content-Length: " + QByteArray::number(body.size())
                          + "\r\nConnection: close\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    }

    QTcpServer server_;
};

QString plainText(QWebEngineView& view)
{
    QString text;
    bool done = false;
    // toPlainText answers asynchronously; the callback fills the captured locals, and qWaitFor
    // runs the event loop until it has.
    view.page()->toPlainText([&](const QString& t) {
        text = t;
        done = true;
    });
    // On timeout the result is empty, so a caller's contains() check fails instead of matching
    // stale text.
    if (!QTest::qWaitFor([&] { return done; }, kPatience))
        return {};
    return text;
}
} // namespace

class TestWebView : public QObject {
    Q_OBJECT
    FakeServices desktop;
    PageServer* server = nullptr;

    void press(QWidget& button) { QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center()); }

    // Opens "My Site" as the helper does and waits for its page.
    MiWeb* openMySite()
    {
        // The static_cast relies on openWebPage returning a MiWeb for WebPage::MiWeb; the
        // rectangle is the place it is asked to open at.
        auto* win = static_cast<MiWeb*>(&openWebPage(WebPage::MiWeb, Rect{100, 50, 660, 800}));
        win->show();
        // With no engine view the window cannot be checked, and a null return makes the caller's
        // QVERIFY fail before any dereference.
        if (!win->Video1().engineView())
            return nullptr;
        QWebEngineView& view = *win->Video1().engineView();
        // The wait needs all three conditions: the address set in initTestCase, a finished load
        // and the page's own text.
        if (!QTest::qWaitFor([&] { return view.url() == QUrl(server->url("/site")) && !view.page()->isLoading()
                                        && plainText(view).contains("Brivane test page"); },
                             kPatience))
            return nullptr;
        return win;
    }

private slots:
    void initTestCase()
    {
        server = new PageServer;
        // From here on, the window's own address leads to this server's "/site" page, which
        // openMySite waits for.
        setAddressForTesting(Address::AuthorSiteSecure, server->url(QStringLiteral("/site")));
    }

    void cleanupTestCase()
    {
        // Closes the window that the last test left open; the deferred deletes run before the
        // server is deleted.
        if (Window* open = window_registry::findOpen(MiWeb::kClassName))
            open->closeWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete server;
    }

    void followAndReload()
    {
        MiWeb* win = openMySite();
        QVERIFY(win);
        QWebEngineView& view = *win->Video1().engineView();
        // An off-the-record profile keeps its data in memory, so these tests leave no browsing
        // data on disk.
        QVERIFY(view.page()->profile()->isOffTheRecord());

        // A click on the first link leads on to the next page...
        QTest::mouseClick(view.focusProxy(), Qt::LeftButton, {}, QPoint(300, 140));
        // Page point (300, 140) lies in the first link, which spans y 40 to 240.
        QTRY_COMPARE_WITH_TIMEOUT(view.url(), QUrl(server->url("/next")), kPatience);
        QTRY_VERIFY_WITH_TIMEOUT(plainText(view).contains("Next page"), kPatience);

        // ... and "Reload" goes back to the window's own page, loaded anew.
        server->paths.clear();
        // With paths cleared just before, exactly one "/site" request proves that Reload loads the
        // window's address anew rather than reloading "/next".
        press(win->Reload());
        QTRY_COMPARE_WITH_TIMEOUT(view.url(), QUrl(server->url("/site")), kPatience);
        QTRY_VERIFY_WITH_TIMEOUT(plainText(view).contains("Brivane test page"), kPatience);
        QCOMPARE(server->paths, QStringList{"/site"});
    }

    void theEngineAnswersTheEditingKeys()
    {
        // Reuses the window left by the previous test; when this test runs alone, it opens one.
        MiWeb* win = window_registry::findOpen(MiWeb::kClassName) ? &Instance<MiWeb>() : openMySite();
        QVERIFY(win);
        QWebEngineView& view = *win->Video1().engineView();
        win->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(win));
        // Seeding the clipboard means only a copy made by the engine can put the page's text
        // there.
        QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
        QWidget* content = view.focusProxy();
        content->setFocus();
        // The keys go to focusProxy, the widget that takes input for the view; Ctrl+A selects the
        // whole page, and Ctrl+C copies it.
        QTest::keyClick(content, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(content, Qt::Key_C, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::clipboard()->text().contains("Brivane test page"), kPatience);
    }

    void downloadsAreRefused()
    {
        MiWeb* win = window_registry::findOpen(MiWeb::kClassName) ? &Instance<MiWeb>() : openMySite();
        QVERIFY(win);
        QWebEngineView& view = *win->Video1().engineView();
        // Holds the state each request has at the moment the signal reaches this slot.
        QList<QWebEngineDownloadRequest::DownloadState> seen;
        // Turns null if the request object is destroyed; the checks below test it before each use.
        QPointer<QWebEngineDownloadRequest> request;
        QObject listening;  // ends the connection with this test
        // The lambda captures locals by reference; the listening object ends the connection when
        // this function returns.
        QObject::connect(view.page()->profile(), &QWebEngineProfile::downloadRequested, &listening,
                         [&](QWebEngineDownloadRequest* download) {
                             seen << download->state();
                             request = download;
                         });
        const QString target = view.page()->profile()->downloadPath() + QLatin1Char('/')
                               + QString::fromLatin1(server->downloadName);
        QVERIFY(!QFile::exists(target));

        // Page point (300, 340) lies in the second link, which spans y 240 to 440.
        QTest::mouseClick(view.focusProxy(), Qt::LeftButton, {}, QPoint(300, 340));
        QTRY_VERIFY_WITH_TIMEOUT(!seen.isEmpty(), kPatience);
        // The request is already cancelled when this slot sees it.
        QCOMPARE(seen.first(), QWebEngineDownloadRequest::DownloadCancelled);
        // The engine is done with the download once it is finished: an
        // accepted one finishes only after its file is written in full.
        QVERIFY(request);
        // Waiting for the end proves the refusal lasts: a download that was accepted would finish
        // only once its file is complete.
        QTRY_VERIFY_WITH_TIMEOUT(request && request->isFinished(), kPatience);
        QCOMPARE(request->state(), QWebEngineDownloadRequest::DownloadCancelled);
        QVERIFY(!QFile::exists(target));
        // The attachment answer leaves the page where it was.
        QCOMPARE(view.url(), QUrl(server->url("/site")));
    }

    void viewInBrowserClosesTheWindowAndItsViewer()
    {
        MiWeb* win = window_registry::findOpen(MiWeb::kClassName) ? &Instance<MiWeb>() : openMySite();
        QVERIFY(win);
        // Guarded pointers let the checks below see whether the view and its profile are
        // destroyed.
        QPointer<QWebEngineView> view = win->Video1().engineView();
        QPointer<QWebEngineProfile> profile = view->page()->profile();
        desktop.openedUrls.clear();
        // Button5 is "View in Browser"; the fake desktop records the address it is asked to open
        // instead of opening it.
        press(win->Button5());
        QCOMPARE(desktop.openedUrls, QStringList{server->url("/site")});
        // Runs the pending deleteLater calls, so objects the window scheduled for deletion are
        // gone before the null checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(view.isNull());
        QVERIFY(profile.isNull());

        // Opened again, the window loads its page from the start.
        server->paths.clear();
        QVERIFY(openMySite());
        // The first request after reopening is "/site", so the new window fetched its page instead
        // of reusing the old view.
        QCOMPARE(server->paths.first(), QStringLiteral("/site"));
    }
};

int main(int argc, char** argv)
{
    // An already set QTQUICK-free variable is left as it is; only a root process without it gets
    // "1".
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    VariablesGlobales::Initialise();
    // Qt WebEngine needs shared OpenGL contexts, and this attribute takes effect only when it is
    // set before the application object is created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Brivane app(argc, argv);
    app.setVersionData(Brivane::programVersion());
    TestWebView test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_webview.moc"
