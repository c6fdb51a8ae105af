// A helper program run modally, with small shell scripts standing in for the
// web-page helper: the wait is over the moment it says its window is
// closing, and it then ends in the background; what it says is heard and
// bounded; one that misbehaves in any way is ended with all it started; the
// cursor is busy until its window shows, and our windows take no input
// meanwhile, drops and input-method commits among it.

#include "desktop/helper_process.h"
#include "desktop/input_blocker.h"

#include <QtTest>

#include <QCursor>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <memory>
#include <optional>

namespace {
// The channel's descriptor is the script's second argument. A child started
// with start_child does not hold the channel, as the web engine's processes
// do not. Where a script waits for a word, or goes on talking, it gives up
// after a while of its own, so that a fault shows as a wrong outcome, not as
// a test that hangs.
constexpr const char* kPrelude = "#!/bin/bash\nfd=$2\nsay() { echo \"$1\" >&\"$fd\"; }\n"
                                 "start_child() { sleep 60 {fd}>&- & say \"child $!\"; }\n";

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

// The pids a script reported as "<what> PID".
QList<qint64> reported(const HelperOutcome& outcome, const QString& what)
{
    QList<qint64> pids;
    for (const QString& line : outcome.said)
        if (line.startsWith(what + QLatin1Char(' ')))
            pids << line.mid(what.size() + 1).toLongLong();
    return pids;
}

bool allGone(const QList<qint64>& pids)
{
    for (qint64 pid : pids)
        if (!gone(pid))
            return false;
    return true;
}

Qt::CursorShape cursorShape()
{
    return QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::CustomCursor;
}

// Runs `action` once, as soon as the busy cursor has gone during a run: what
// a user sees before clicking on the helper's window, or on ours.
class WhenShown {
public:
    explicit WhenShown(std::function<void()> action)
    {
        poll_.setInterval(5);
        // It ticks only in the wait's own loop, as nothing else runs one.
        QObject::connect(&poll_, &QTimer::timeout, [this, action] {
            if (QGuiApplication::overrideCursor())
                return;
            poll_.stop();
            action();
        });
        poll_.start();
    }

private:
    QTimer poll_;
};
} // namespace

class TestHelperProcess : public QObject {
    Q_OBJECT
    QTemporaryDir scripts;
    QWidget over;
    QLineEdit* field = nullptr;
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

    void click() { QTest::mouseClick(&over, Qt::LeftButton, Qt::NoModifier, QPoint(150, 80)); }

private slots:
    void initTestCase()
    {
        QVERIFY(scripts.isValid());
        over.resize(200, 100);
        field = new QLineEdit(&over);
        field->setGeometry(0, 0, 100, 30);
        over.show();
        QVERIFY(QTest::qWaitForWindowExposed(&over));
    }

    void init() { field->setText(QStringLiteral("120")); }

    void whatTheHelperSaysIsHeardButTheChannelsOwnWords()
    {
        const HelperOutcome outcome = runHelperModally(
            script("say shown\nsay 'a word'\nsay raised\nprintf 'last words' >&\"$fd\"\nexit 0\n"), {}, over);
        QCOMPARE(int(outcome.end), int(HelperOutcome::End::Exited));
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY(outcome.shown);
        QCOMPARE(outcome.said, QStringList({"a word", "last words"}));
    }

    void theArgumentsFollowTheChannel()
    {
        const HelperOutcome outcome = runHelperModally(
            script("[ \"$1\" = --channel ] && [ -S /proc/self/fd/$fd ] && say \"args ${*:3}\"\n"),
            {QStringLiteral("--page"), QStringLiteral("Donate")}, over);
        QCOMPARE(outcome.said, QStringList{"args --page Donate"});
    }

    void aMissingProgramFailsToStart()
    {
        const HelperOutcome outcome = runHelperModally(scripts.filePath(QStringLiteral("none")), {}, over);
        QCOMPARE(int(outcome.end), int(HelperOutcome::End::FailedToStart));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The wait is over when the helper says that its window is closing,
    // though it takes its time to end: our windows are ours again, and what
    // it asked to be done next comes with the outcome. It is ended, with all
    // it started, once it has had its time.
    void closingEndsTheWaitAndTheHelperEndsInTheBackground()
    {
        const HelperOutcome outcome = runHelperModally(
            script("start_child\nsay \"pid $$\"\nsay shown\nsay 'closing browser https://example.org/'\nsleep 60\n"),
            {}, over, {5000, 2000, 600});
        QCOMPARE(int(outcome.end), int(HelperOutcome::End::Closed));
        QVERIFY(outcome.shown);
        QCOMPARE(outcome.said.mid(2), QStringList{"browser https://example.org/"});
        const QList<qint64> pids = reported(outcome, "pid") + reported(outcome, "child");
        QCOMPARE(pids.size(), 2);
        // It sleeps for a minute: it still runs, and we take input.
        QVERIFY(!allGone(pids));
        QVERIFY(!QGuiApplication::overrideCursor());
        QTest::keyClick(field, Qt::Key_9);
        QCOMPARE(field->text(), QStringLiteral("1209"));
        QTRY_VERIFY_WITH_TIMEOUT(allGone(pids), 10000);
    }

    // Another page opens while the last one's helper is still ending, and
    // that helper is still let end by itself.
    void aNewHelperRunsWhileTheLastOneEnds()
    {
        const HelperOutcome first = runHelperModally(script("say \"pid $$\"\nsay shown\nsay closing\nsleep 60\n"), {},
                                                     over, {10000, 2000, 60000});
        QCOMPARE(int(first.end), int(HelperOutcome::End::Closed));
        const QList<qint64> firstPid = reported(first, "pid");
        QCOMPARE(firstPid.size(), 1);

        const HelperOutcome second = runHelperModally(script("say shown\nsay closing\n"), {}, over);
        QCOMPARE(int(second.end), int(HelperOutcome::End::Closed));
        // Well within its minute to end.
        QVERIFY(!gone(firstPid.first()));
        ::kill(pid_t(firstPid.first()), SIGTERM);
        QTRY_VERIFY(gone(firstPid.first()));
    }

    // However a helper misbehaves, the wait ends, what it says is why, and
    // nothing it started is left running.
    void aHelperThatMisbehavesIsEndedWithAllItStarted_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("click");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("shown");
        using End = HelperOutcome::End;
        QTest::newRow("never shows its window")
            << QByteArray("start_child\nsleep 60\n") << false << int(End::NeverShown) << false;
        QTest::newRow("stops answering once shown")
            << QByteArray("start_child\nsay shown\nsleep 60\n") << true << int(End::StoppedAnswering) << true;
        QTest::newRow("stopped by a signal once shown")
            << QByteArray("start_child\nsay shown\nkill -STOP $$\n") << true << int(End::StoppedAnswering) << true;
        QTest::newRow("talks, but never answers")
            << QByteArray("start_child\nsay shown\nfor i in $(seq 400); do say tick; sleep 0.05; done\n") << true
            << int(End::StoppedAnswering) << true;
        QTest::newRow("leaves its channel and runs on")
            << QByteArray("start_child\nsay shown\nexec {fd}>&-\nsleep 60\n") << false << int(End::LeftChannel)
            << true;
        QTest::newRow("exits, leaving a child")
            << QByteArray("start_child\nsay shown\nexit 0\n") << false << int(End::Exited) << true;
        QTest::newRow("crashes, leaving a child")
            << QByteArray("start_child\nsay shown\nkill -KILL $$\n") << false << int(End::Crashed) << true;
        QTest::newRow("floods its channel")
            << QByteArray("start_child\nsay shown\nyes flood | head -c 5000000 >&\"$fd\"\n") << false
            << int(End::SaidTooMuch) << true;
        QTest::newRow("one endless line")
            << QByteArray("start_child\nhead -c 20000000 /dev/zero | tr '\\0' x >&\"$fd\"\nsleep 60\n") << false
            << int(End::SaidTooMuch) << false;
    }

    void aHelperThatMisbehavesIsEndedWithAllItStarted()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, click);
        QFETCH(int, end);
        QFETCH(bool, shown);
        QElapsedTimer sinceClick;
        std::optional<WhenShown> clickWhenShown;
        if (click)
            clickWhenShown.emplace([&] {
                sinceClick.start();
                this->click();
            });
        const HelperOutcome outcome = runHelperModally(script(body), {}, over, {3000, 400, 1000});
        QCOMPARE(int(outcome.end), end);
        QCOMPARE(outcome.shown, shown);
        // An unanswered click ends it soon after the answer limit; the rest of
        // the margin is for a loaded machine.
        if (click)
            QVERIFY2(sinceClick.isValid() && sinceClick.elapsed() < 4000, qPrintable(QString::number(sinceClick.elapsed())));
        const QList<qint64> started = reported(outcome, "child");
        QCOMPARE(started.size(), 1);
        QTRY_VERIFY(gone(started.first()));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // A helper that ends without ever showing its window, whatever its status.
    void exitingUnshownIsNotAClose()
    {
        const HelperOutcome outcome = runHelperModally(script("exit 0\n"), {}, over);
        QCOMPARE(int(outcome.end), int(HelperOutcome::End::Exited));
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY(!outcome.shown);
        QVERIFY(outcome.said.isEmpty());
    }

    void anAnsweredRaiseKeepsItRunning()
    {
        // It answers the click, then takes longer than the answer limit to end.
        WhenShown clickWhenShown([this] { click(); });
        const HelperOutcome outcome = runHelperModally(
            script("say shown\nread -t 20 -r -u \"$fd\" line\n[ \"$line\" = raise ] && say raised\nsleep 1.5\nsay done\n"),
            {}, over, {5000, 1000});
        QCOMPARE(int(outcome.end), int(HelperOutcome::End::Exited));
        QCOMPARE(outcome.said, QStringList{"done"});
    }

    // The helper holds back its window until it is asked for it, and then
    // waits to be asked again before it ends.
    void theCursorIsBusyUntilTheWindowShows()
    {
        std::optional<Qt::CursorShape> beforeShown, afterShown;
        QTimer::singleShot(0, &over, [&] {
            beforeShown = cursorShape();
            click();
        });
        WhenShown afterwards([&] {
            afterShown = cursorShape();
            click();
        });
        const HelperOutcome outcome
            = runHelperModally(script("read -t 20 -r -u \"$fd\" line\nsay shown\nread -t 20 -r -u \"$fd\" line\nsay bye\n"), {},
                               over);
        QCOMPARE(outcome.said, QStringList{"bye"});
        QCOMPARE(beforeShown, std::optional(Qt::WaitCursor));
        QCOMPARE(afterShown, std::optional(Qt::CustomCursor));  // no override left
        QVERIFY(!QGuiApplication::overrideCursor());

        // One that never shows leaves no busy cursor behind either.
        runHelperModally(script("exit 1\n"), {}, over);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Within the bound on all it may say, what is kept of it is bounded too.
    void whatItSaysIsBounded_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("one long line") << QByteArray("head -c 100000 /dev/zero | tr '\\0' x >&\"$fd\"\nsay\n");
        QTest::newRow("many lines") << QByteArray("yes 'a line' | head -n 20000 >&\"$fd\"\n");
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

    // While a helper's window is open, a commit from an input method is
    // refused like a key, and asks the helper for its window; once the wait
    // is over, the same commit is let in.
    void anInputMethodCommitChangesNothingWhileAPageIsOpen()
    {
        auto commit = [this] {
            QInputMethodEvent event;
            event.setCommitString(QStringLiteral("9"));
            QCoreApplication::sendEvent(field, &event);
        };
        field->setFocus();
        field->setCursorPosition(3);
        WhenShown commitWhenShown(commit);
        const HelperOutcome outcome = runHelperModally(
            script("say shown\nread -t 20 -r -u \"$fd\" line\n[ \"$line\" = raise ] && say closing\n"), {}, over);
        QCOMPARE(int(outcome.end), int(HelperOutcome::End::Closed));
        QCOMPARE(field->text(), QStringLiteral("120"));
        commit();
        QCOMPARE(field->text(), QStringLiteral("1209"));
    }

    // While something is waited for, text dragged from elsewhere is not let
    // in, and a drop changes nothing; without the wait it would be.
    void dropsAreRefusedWhileBlocked()
    {
        QMimeData text;
        text.setText(QStringLiteral("999"));
        const QPoint at = field->rect().center();
        auto dragIn = [&] {
            QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(field, &enter);
            return enter.isAccepted();
        };
        auto drop = [&] {
            QDropEvent dropped(QPointF(at), Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(field, &dropped);
        };
        {
            InputBlocker blocker;
            QVERIFY(!dragIn());
            drop();
            QCOMPARE(field->text(), QStringLiteral("120"));
        }
        QVERIFY(dragIn());
        drop();
        QVERIFY(field->text().contains(QStringLiteral("999")));
    }

    // Last: once the application has been told to quit, no event loop runs
    // again in this program.
    void quittingDuringTheWaitEndsTheHelperWithAllItStarted()
    {
        WhenShown quitWhenShown([] { QCoreApplication::exit(0); });
        const HelperOutcome outcome
            = runHelperModally(script("start_child\nsay \"pid $$\"\nsay shown\nsleep 60\n"), {}, over);
        QCOMPARE(int(outcome.end), int(HelperOutcome::End::Abandoned));
        const QList<qint64> pids = reported(outcome, "pid") + reported(outcome, "child");
        QCOMPARE(pids.size(), 2);
        // Killed before the wait returned: no event loop will run again to
        // see to it later.
        QTRY_VERIFY(allGone(pids));
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

QTEST_MAIN(TestHelperProcess)

#include "test_helper_process.moc"
