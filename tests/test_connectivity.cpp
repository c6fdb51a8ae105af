// The connectivity check over a real HTTP connection: the button's handler
// with the program's own HTTP client against a server on the loopback
// interface that this test runs. Message boxes and modal windows stay fake.

#include "program_test.h"
#include "app/globals.h"
#include "fake_services.h"
#include "main_window/principal.h"
#include "page_protocol/addresses.h"
#include "windows/update_notice.h"
#include "windows/windows.h"

#include <QtTest>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

namespace {
const QString kHttpError = QStringLiteral("Error: La solicitud HTTP no fue exitosa.");

// A one-page HTTP server. It answers every request with `reply`, or, with an
// empty reply, accepts the connection and says nothing; with `trickle` it
// sends the head of a long answer and then one byte every 100 ms, forever.
// `onRequest` lets a test act at the moment a request has come in, before
// it is answered.
class LoopbackServer : public QObject {
public:
    QByteArray reply;
    bool trickle = false;
    QStringList requestLines;
    std::function<void()> onRequest;

    LoopbackServer()
    {
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                serve(socket);
        });
        QVERIFY(server_.listen(QHostAddress::LocalHost));
    }
    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }

private:
    void serve(QTcpSocket* socket)
    {
        socket->setParent(this);
        auto* received = new QByteArray;
        QObject::connect(socket, &QObject::destroyed, [received] { delete received; });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
            received->append(socket->readAll());
            if (!received->contains("\r\n\r\n"))
                return;
            requestLines << QString::fromLatin1(received->left(received->indexOf("\r\n")));
            received->clear();
            if (onRequest)
                onRequest();
            if (trickle) {
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
                auto* drip = new QTimer(socket);
                QObject::connect(drip, &QTimer::timeout, socket, [socket] { socket->write("x"); });
                drip->start(100);
            } else if (!reply.isEmpty()) {
                socket->write(reply);
                socket->disconnectFromHost();
            }
        });
    }

    QTcpServer server_;
};

QByteArray answer(const char* statusLine, const char* headers = "")
{
    return QByteArray("HTTP/1.1 ") + statusLine + "\r\nContent-Length: 0\r\nConnection: close\r\n" + headers
           + "\r\n";
}

// The fake desktop with the program's real HTTP client; the time limit can
// be shortened so that the waiting cases stay quick.
class RealHttpDesktop : public FakeServices {
public:
    int limitSeconds = kConnectivityTimeoutSeconds;
    int httpGet(const QString& url, int timeoutSeconds) override
    {
        httpRequests << url;
        httpTimeoutSeconds = timeoutSeconds;
        return QtDesktopServices().httpGet(url, limitSeconds);
    }
};
} // namespace

class TestConnectivity : public QObject {
    Q_OBJECT
    RealHttpDesktop desktop;
    Principal* w = nullptr;

    void pressConnectivityButton()
    {
        w->Button6().setFocus();
        QTest::keyClick(&w->Button6(), Qt::Key_Space);
    }

private slots:
    void initTestCase()
    {
        w = &Instance<Principal>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    void init()
    {
        desktop.messages.clear();
        desktop.modalWindows.clear();
        desktop.httpRequests.clear();
        desktop.limitSeconds = kConnectivityTimeoutSeconds;
    }

    void cleanup()
    {
        if (Window* notice = window_registry::findOpen(UPDATE::kClassName))
            notice->closeWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void theServersAnswer_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("notice");
        QTest::newRow("200, empty body") << answer("200 OK") << true;
        QTest::newRow("200 with a body") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello") << true;
        QTest::newRow("204") << answer("204 No Content") << false;
        QTest::newRow("404") << answer("404 Not Found") << false;
        QTest::newRow("500") << answer("500 Internal Server Error") << false;
        QTest::newRow("301 is not followed") << answer("301 Moved Permanently", "Location: /moved\r\n") << false;
        QTest::newRow("302 is not followed") << answer("302 Found", "Location: /moved\r\n") << false;
    }
    void theServersAnswer()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, notice);
        LoopbackServer server;
        server.reply = reply;
        setAddressForTesting(Address::ConnectivityCheck, server.url(QStringLiteral("/check")));

        pressConnectivityButton();

        QCOMPARE(server.requestLines, QStringList{"GET /check HTTP/1.1"});
        QCOMPARE(desktop.httpTimeoutSeconds, 5);
        if (notice) {
            QCOMPARE(desktop.modalWindows, QStringList{"UPDATE"});
            QVERIFY(desktop.messages.isEmpty());
        } else {
            QCOMPARE(desktop.messages, QStringList{kHttpError});
            QVERIFY(desktop.modalWindows.isEmpty());
        }
    }

    void aRefusedConnectionIsAnError()
    {
        QString url;
        {
            LoopbackServer closed;
            url = closed.url(QStringLiteral("/check"));
        }
        setAddressForTesting(Address::ConnectivityCheck, url);
        pressConnectivityButton();
        QCOMPARE(desktop.messages, QStringList{kHttpError});
        QVERIFY(desktop.modalWindows.isEmpty());
    }

    // The limit bounds the whole request: silence and a never-ending trickle
    // of bytes both end in the error once it has passed.
    void theTimeLimitEndsTheWait_data()
    {
        QTest::addColumn<bool>("trickle");
        QTest::newRow("silent server") << false;
        QTest::newRow("trickling server") << true;
    }
    void theTimeLimitEndsTheWait()
    {
        QFETCH(bool, trickle);
        LoopbackServer server;
        server.trickle = trickle;
        setAddressForTesting(Address::ConnectivityCheck, server.url(QStringLiteral("/check")));
        desktop.limitSeconds = 1;

        QElapsedTimer clock;
        clock.start();
        pressConnectivityButton();
        const qint64 waited = clock.elapsed();

        QCOMPARE(server.requestLines.size(), 1);
        QCOMPARE(desktop.messages, QStringList{kHttpError});
        QVERIFY(desktop.modalWindows.isEmpty());
        // Never early: a coarse timer may fire 5 % before its time.
        QVERIFY2(waited >= 1000 && waited < 4000, qPrintable(QStringLiteral("waited %1 ms").arg(waited)));
    }

    // Clicks and keys given while the check waits are dropped, not kept for later.
    void inputWhileWaitingIsIgnored()
    {
        LoopbackServer server;
        setAddressForTesting(Address::ConnectivityCheck, server.url(QStringLiteral("/check")));
        desktop.limitSeconds = 1;
        w->YourTEMPO().setText(QStringLiteral("120"));
        QSignalSpy calculate(&w->Calcular(), &QPushButton::clicked);
        bool givenWhileWaiting = false;
        // The request has reached the server, which never answers: the check
        // is surely waiting now.
        server.onRequest = [this, &givenWhileWaiting] {
            givenWhileWaiting = desktop.messages.isEmpty();
            QTest::mouseClick(&w->Calcular(), Qt::LeftButton);
            QTest::keyClick(&w->YourTEMPO(), Qt::Key_9);
        };
        pressConnectivityButton();
        // Input that came only after the wait would prove nothing.
        QVERIFY(givenWhileWaiting);
        QCoreApplication::processEvents();
        QCOMPARE(desktop.messages, QStringList{kHttpError});
        QCOMPARE(calculate.count(), 0);
        QCOMPARE(w->YourTEMPO().text(), QStringLiteral("120"));
        QCOMPARE(w->Negra_MS_().text(), QStringLiteral("0"));
    }
};

BRIVANE_TEST_MAIN(TestConnectivity)

#include "test_connectivity.moc"
