// What the web-page helper accepts before it shows anything: its channel must
// be a stream socket whose other end is its parent's, under its own user, and
// its request must be one the calculator makes, every number within range.

#include "web_page/channel.h"
#include "web_page/request.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {
// A command line as the helper gets it.
class Arguments {
public:
    explicit Arguments(const QStringList& words)
    {
        for (const QString& word : words)
            kept_.push_back(word.toStdString());
        for (const std::string& word : kept_)
            pointers_.push_back(word.c_str());
    }
    int argc() const { return int(pointers_.size()); }
    const char* const* argv() const { return pointers_.data(); }
    char** mutableArgv() { return const_cast<char**>(pointers_.data()); }

private:
    std::vector<std::string> kept_;
    std::vector<const char*> pointers_;
};

QStringList request(const QStringList& after)
{
    return QStringList{"brivane-web", "--channel", "9"} + after;
}

const QString kPage = QStringLiteral("--page");
const QString kOver = QStringLiteral("--over");
const QString kTransient = QStringLiteral("--transient-for");

// What HelperChannel::inherited() says of `fd` in a child of this process,
// which is then the child's parent, run as `uid` when that is not -1:
// 0 when it took the channel, and keeps it from the programs it starts; 1
// when it refused it.
int inheritedInChild(int fd, const char* number, uid_t uid = uid_t(-1))
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (uid != uid_t(-1) && ::setresuid(uid, uid, uid) != 0)
            ::_exit(3);
        char channel[] = "--channel";
        char program[] = "brivane-web";
        std::string value(number);
        char* argv[] = {program, channel, value.data(), nullptr};
        const int taken = HelperChannel::inherited(3, argv);
        ::_exit(taken == fd && (::fcntl(fd, F_GETFD) & FD_CLOEXEC) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace

class TestWebHelper : public QObject {
    Q_OBJECT

private slots:
    void theRequest_data()
    {
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("understood");
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<qint64>>("over");
        QTest::addColumn<quint32>("transientFor");
        const QList<qint64> main{100, 50, 660, 800};
        const int donate = int(WebPage::Donate);
        QTest::newRow("page and place") << QStringList{kPage, "Donate", kOver, "100,50,660,800"} << true << donate << main
                              << quint32(0);
        QTest::newRow("in either order, with a window") << QStringList{kTransient, "4194311", kOver, "-5,-7,660,800", kPage,
                                                             "MiWeb"}
                                              << true << int(WebPage::MiWeb) << QList<qint64>{-5, -7, 660, 800}
                                              << quint32(4194311);
        QTest::newRow("at the far edges") << QStringList{kPage, "Youtube", kOver, "-1000000,1000000,0,1000000", kTransient,
                                               "4294967295"}
                                << true << int(WebPage::Youtube) << QList<qint64>{-1000000, 1000000, 0, 1000000}
                                << quint32(4294967295u);
        const QStringList refused[] = {
            {},
            {kPage, "Donate"},
            {kOver, "100,50,660,800"},
            {kPage, "Settings", kOver, "100,50,660,800"},
            {kPage, "Donate", kOver},
            {kPage, "Donate", kOver, "100,50,660,800", "--verbose"},
            {kPage, "Donate", kOver, "100,50,660,800", "--verbose", "1"},
            // Malformed places.
            {kPage, "Donate", kOver, ""},
            {kPage, "Donate", kOver, "100,50,660"},
            {kPage, "Donate", kOver, "100,50,660,800,1"},
            {kPage, "Donate", kOver, "100,50,660,800,"},
            {kPage, "Donate", kOver, "100,,660,800"},
            {kPage, "Donate", kOver, "100,50,660,800x"},
            {kPage, "Donate", kOver, " 100,50,660,800"},
            {kPage, "Donate", kOver, "+100,50,660,800"},
            {kPage, "Donate", kOver, "1e3,50,660,800"},
            {kPage, "Donate", kOver, "0x64,50,660,800"},
            {kPage, "Donate", kOver, "a,b,c,d"},
            // Places out of range.
            {kPage, "Donate", kOver, "1000001,50,660,800"},
            {kPage, "Donate", kOver, "100,-1000001,660,800"},
            {kPage, "Donate", kOver, "100,50,99999999999999999999,800"},
            // Malformed and out-of-range windows.
            {kPage, "Donate", kOver, "100,50,660,800", kTransient, ""},
            {kPage, "Donate", kOver, "100,50,660,800", kTransient, "12a"},
            {kPage, "Donate", kOver, "100,50,660,800", kTransient, "-5"},
            {kPage, "Donate", kOver, "100,50,660,800", kTransient, "+5"},
            {kPage, "Donate", kOver, "100,50,660,800", kTransient, " 5"},
            {kPage, "Donate", kOver, "100,50,660,800", kTransient, "0x10"},
            {kPage, "Donate", kOver, "100,50,660,800", kTransient, "0"},
            {kPage, "Donate", kOver, "100,50,660,800", kTransient, "4294967296"},
            {kPage, "Donate", kOver, "100,50,660,800", kTransient, "99999999999999999999999"},
        };
        for (const QStringList& after : refused)
            QTest::addRow("refused: %s", qPrintable(after.join(QLatin1Char(' '))))
                << after << false << 0 << QList<qint64>() << quint32(0);
    }

    void theRequest()
    {
        QFETCH(QStringList, after);
        QFETCH(bool, understood);
        QFETCH(int, page);
        QFETCH(QList<qint64>, over);
        QFETCH(quint32, transientFor);
        Arguments args(request(after));
        HelperRequest read;
        read.transientFor = 77;  // untouched by a request that is refused
        QCOMPARE(parseHelperRequest(args.argc(), args.argv(), read), understood);
        if (!understood) {
            QCOMPARE(read.transientFor, quint32(77));
            return;
        }
        QCOMPARE(int(read.page), page);
        QCOMPARE((QList<qint64>{read.over.Left, read.over.Top, read.over.Width, read.over.Height}), over);
        QCOMPARE(read.transientFor, transientFor);
    }

    // Only a stream socket handed down by the parent, with the parent's
    // own user at the other end, is a channel.
    void theChannel()
    {
        int pair[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        const QByteArray number = QByteArray::number(pair[1]);

        // In a child, whose parent holds the other end: taken, and not
        // handed on to what the helper starts.
        QCOMPARE(inheritedInChild(pair[1], number), 0);

        // Here, where the other end is this process's own, not its parent's.
        Arguments here(QStringList{"brivane-web", "--channel", QString::fromLatin1(number)});
        QCOMPARE(HelperChannel::inherited(here.argc(), here.mutableArgv()), -1);

        // Not a number, or a standard stream, or nothing open there.
        for (const char* wrong : {"", "x", "5x", "-1", "2", "99999999999", "1000"})
            QVERIFY2(inheritedInChild(pair[1], wrong) == 1, wrong);

        // Not a stream socket: a pipe, and a datagram socket.
        int pipeEnds[2];
        QCOMPARE(::pipe(pipeEnds), 0);
        QCOMPARE(inheritedInChild(pipeEnds[0], QByteArray::number(pipeEnds[0])), 1);
        int datagrams[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_DGRAM, 0, datagrams), 0);
        QCOMPARE(inheritedInChild(datagrams[1], QByteArray::number(datagrams[1])), 1);
        for (int fd : {pipeEnds[0], pipeEnds[1], datagrams[0], datagrams[1]})
            ::close(fd);

        ::close(pair[0]);
        ::close(pair[1]);
    }

    // The parent's end, held under another user: refused.
    void aChannelFromAnotherUser()
    {
        if (::geteuid() != 0)
            QSKIP("only the administrator can run a child under another user here");
        int pair[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        QCOMPARE(inheritedInChild(pair[1], QByteArray::number(pair[1]), 65534), 1);
        ::close(pair[0]);
        ::close(pair[1]);
    }
};

QTEST_MAIN(TestWebHelper)

#include "test_web_helper.moc"
