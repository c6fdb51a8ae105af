// A helper program run modally, with small shell scripts standing in for the
// web-page helper: what it says is heard and bounded, one that never shows
// its window or stops answering is ended with all it started, the cursor is
// busy until its window shows, and our windows take no input meanwhile, drops
// among it.

#include "platform/helper_process.h"
#include "platform/input_blocker.h"

#include <QtTest>

#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>

#include <csignal>
#include <optional>

namespace {
// The channel's descriptor is the script's second argument.
constexpr const char* kPrelude = "#!/bin/bash\nfd=$2\nsay() { echo \"$1\" >&\"$fd\"; }\n";

// A process that is gone, or a zombie that nobody has reaped yet.
bool gone(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close >= 0 && text.mid(close + 2, 1) == "Z";
}
} // namespace

class TestHelperProcess : public QObject {
    Q_OBJECT
    QTemporaryDir scripts;
    QWidget over;
    int scriptCount = 0;

    QString script(const QByteArray& body)
    {
        const QString path = scripts.filePath(QStringLiteral("helper-%1").arg(++scriptCount));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        file.write(QByteArray(kPrelude) + body);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    // Clicks on our window `afterMs` into the run, as a user would while the
    // helper's window is open.
    void clickAfter(int afterMs)
    {
        QTimer::singleShot(afterMs, &over, [this] { QTest::mouseClick(&over, Qt::LeftButton); });
    }

    // The pids a script reported as "child PID".
    static QList<qint64> children(const HelperOutcome& outcome)
    {
        QList<qint64> pids;
        for (const QString& line : outcome.said)
            if (line.startsWith(QLatin1String("child ")))
                pids << line.mid(6).toLongLong();
        return pids;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(scripts.isValid());
        over.resize(200, 100);
        over.show();
        QVERIFY(QTest::qWaitForWindowExposed(&over));
    }

    void whatTheHelperSaysIsHeardButTheChannelsOwnWords()
    {
        const HelperOutcome outcome = runHelperModally(
            script("say shown\nsay 'browser https://example.org/'\nprintf 'last words' >&\"$fd\"\nexit 0\n"), {},
            over);
        QCOMPARE(int(outcome.end), int(HelperOutcome::End::Exited));
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.said, QStringList({"browser https://example.org/", "last words"}));
    }

    void theArgumentsFollowTheChannel()
    {
        const HelperOutcome outcome = runHelperModally(
            script("[ \"$1\" = --channel ] && [ -S /proc/self/fd/$fd ] && say \"args ${*:3}\"\n"),
            {QStringLiteral("--page"), QStringLiteral("Donate")}, over);
        QCOMPARE(outcome.said, QStringList{"args --page Donate"});
    }

    void howItEnded_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("exits with a status") << QByteArray("say shown\nexit 3\n") << int(HelperOutcome::End::Exited) << 3;
        QTest::newRow("killed by a signal")
            << QByteArray("say shown\nkill -KILL $$\n") << int(HelperOutcome::End::Crashed) << 0;
    }

    void howItEnded()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, end);
        QFETCH(int, exitCode);
        const HelperOutcome outcome = runHelperModally(script(body), {}, over);
        QCOMPARE(int(outcome.end), end);
        if (outcome.end == HelperOutcome::End::Exited)
            QCOMPARE(outcome.exitCode, exitCode);
    }

    void aMissingProgramFailsToStart()
    {
        const HelperOutcome outcome = runHelperModally(scripts.filePath(QStringLiteral("none")), {}, over);
        QCOMPARE(int(outcome.end), int(HelperOutcome::End::FailedToStart));
    }

    // Not shown in time, or no answer once shown: the helper and whatever it
    // started are ended, and the wait is over soon after the limit.
    void aHelperThatHangsIsEndedWithAllItStarted_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("click");
        QTest::addColumn<int>("end");
        QTest::newRow("never shows its window")
            << QByteArray("sleep 60 & say \"child $!\"\nsleep 60\n") << false << int(HelperOutcome::End::NeverShown);
        QTest::newRow("stops answering once shown")
            << QByteArray("sleep 60 & say \"child $!\"\nsay shown\nsleep 60\n") << true
            << int(HelperOutcome::End::StoppedAnswering);
        QTest::newRow("stopped by a signal once shown")
            << QByteArray("sleep 60 & say \"child $!\"\nsay shown\nkill -STOP $$\n") << true
            << int(HelperOutcome::End::StoppedAnswering);
    }

    void aHelperThatHangsIsEndedWithAllItStarted()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, click);
        QFETCH(int, end);
        if (click)
            clickAfter(300);
        QElapsedTimer took;
        took.start();
        const HelperOutcome outcome = runHelperModally(script(body), {}, over, {600, 400});
        QCOMPARE(int(outcome.end), end);
        // The limit, plus the time it took to get there, plus a margin.
        QVERIFY2(took.elapsed() < 5000, qPrintable(QString::number(took.elapsed())));
        const QList<qint64> started = children(outcome);
        QCOMPARE(started.size(), 1);
        QTRY_VERIFY(gone(started.first()));
    }

    void anAnsweredRaiseKeepsItRunning()
    {
        // It answers the click, then takes longer than the answer limit to end.
        clickAfter(300);
        const HelperOutcome outcome = runHelperModally(
            script("say shown\nread -r -u \"$fd\" line\n[ \"$line\" = raise ] && say raised\nsleep 1\nsay done\n"), {},
            over, {5000, 400});
        QCOMPARE(int(outcome.end), int(HelperOutcome::End::Exited));
        QCOMPARE(outcome.said, QStringList{"done"});
    }

    void theCursorIsBusyUntilTheWindowShows()
    {
        std::optional<Qt::CursorShape> before, after;
        auto shape = [] { return QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape()
                                                                   : Qt::CustomCursor; };
        // The script shows its window a while after it starts, and then waits
        // a while before it ends.
        QTimer::singleShot(300, &over, [&] { before = shape(); });
        QTimer::singleShot(1200, &over, [&] { after = shape(); });
        runHelperModally(script("sleep 0.8\nsay shown\nsleep 0.8\n"), {}, over);
        QCOMPARE(before, std::optional(Qt::WaitCursor));
        QCOMPARE(after, std::optional(Qt::CustomCursor));  // no override left
        QVERIFY(!QGuiApplication::overrideCursor());

        // One that never shows leaves no busy cursor behind either.
        runHelperModally(script("exit 1\n"), {}, over);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void whatItSaysIsBounded_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("one endless line") << QByteArray("head -c 20000000 /dev/zero | tr '\\0' x >&\"$fd\"\nsay\n");
        QTest::newRow("many lines") << QByteArray("yes 'a line' | head -n 200000 >&\"$fd\"\n");
    }

    void whatItSaysIsBounded()
    {
        QFETCH(QByteArray, body);
        const HelperOutcome outcome = runHelperModally(script(body), {}, over);
        QCOMPARE(int(outcome.end), int(HelperOutcome::End::Exited));
        QVERIFY(!outcome.said.isEmpty());
        QVERIFY(outcome.said.size() <= helper_channel::kMaxLines);
        for (const QString& line : outcome.said)
            QVERIFY(line.size() <= helper_channel::kMaxLine);
    }

    // While something is waited for, text dragged from elsewhere is not let
    // in, and a drop changes nothing; without the wait it would be.
    void dropsAreRefusedWhileBlocked()
    {
        QLineEdit field;
        field.setText(QStringLiteral("120"));
        field.show();
        QMimeData text;
        text.setText(QStringLiteral("999"));
        const QPoint at = field.rect().center();
        auto dragIn = [&] {
            QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&field, &enter);
            return enter.isAccepted();
        };
        auto drop = [&] {
            QDropEvent dropped(QPointF(at), Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&field, &dropped);
        };
        {
            InputBlocker blocker;
            QVERIFY(!dragIn());
            drop();
            QCOMPARE(field.text(), QStringLiteral("120"));
        }
        QVERIFY(dragIn());
        drop();
        QVERIFY(field.text().contains(QStringLiteral("999")));
    }
};

QTEST_MAIN(TestHelperProcess)

#include "test_helper_process.moc"
