#include "platform/helper_process.h"

#include "platform/input_blocker.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// How much a helper may still have said once it has ended; a helper that
// left something behind to talk on its channel is not listened to forever.
constexpr qsizetype kMaxDrain = 64 * 1024;
// How long a helper that was ended may take to be gone.
constexpr int kEndWithinMs = 5000;
// What one read takes from the channel, and what one turn of the event loop
// reads at the most, so that a helper that floods it cannot hold up our
// windows.
constexpr qsizetype kChunk = 4096;
constexpr qsizetype kReadPerTurn = 64 * 1024;

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void reset()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// The wait cursor over all of this program's windows, until released.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { release(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    void release()
    {
        if (on_)
            QGuiApplication::restoreOverrideCursor();
        on_ = false;
    }

private:
    bool on_ = true;
};
} // namespace

HelperOutcome runHelperModally(const QString& program, const QStringList& arguments, QWidget& over,
                               const HelperLimits& limits)
{
    using helper_channel::kMaxLines;
    HelperOutcome outcome;
    BusyCursor busy;
    QElapsedTimer sinceAsked;
    sinceAsked.start();

    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        outcome.end = HelperOutcome::End::FailedToStart;
        return outcome;
    }
    Descriptor ours(ends[0]);
    Descriptor theirs(ends[1]);
    ::fcntl(ours.get(), F_SETFL, ::fcntl(ours.get(), F_GETFL) | O_NONBLOCK);

    QProcess helper;
    helper.setProgram(program);
    QStringList args{QString::fromLatin1(helper_channel::kChannel), QString::number(theirs.get())};
    args += arguments;
    // A window manager then keeps the helper's window in front of ours.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        args << QString::fromLatin1(helper_channel::kTransientFor) << QString::number(over.window()->winId());
    helper.setArguments(args);
    // Nothing the helper prints is held here: its output and errors go
    // straight to ours, and it reads nothing of our input.
    helper.setProcessChannelMode(QProcess::ForwardedChannels);
    helper.setStandardInputFile(QProcess::nullDevice());
    const int childEnd = theirs.get();
    helper.setChildProcessModifier([childEnd] {
        // The one descriptor the helper inherits beyond the standard ones.
        ::fcntl(childEnd, F_SETFD, 0);
        // A group of its own, so that everything it starts can be ended with it.
        ::setpgid(0, 0);
        // However this program ends, even killed, its helper ends with it.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    });

    helper.start();
    if (!helper.waitForStarted(limits.showWithinMs)) {
        outcome.end = HelperOutcome::End::FailedToStart;
        return outcome;
    }
    // Only the helper holds its end now: when it goes, so does the channel.
    theirs.reset();
    const pid_t group = pid_t(helper.processId());

    QEventLoop loop;
    bool shown = false;
    bool endedByUs = false;
    QTimer showLimit;
    QTimer answerLimit;
    // A coarse timer may fire up to 5 % early.
    for (QTimer* limit : {&showLimit, &answerLimit}) {
        limit->setSingleShot(true);
        limit->setTimerType(Qt::PreciseTimer);
    }
    auto end = [&](HelperOutcome::End why) {
        if (endedByUs)
            return;
        endedByUs = true;
        outcome.end = why;
        // Only while the helper has not been reaped does its group id still
        // name its group and nobody else's.
        if (helper.state() != QProcess::NotRunning && group > 0)
            ::kill(-group, SIGKILL);
        loop.quit();
    };
    QObject::connect(&showLimit, &QTimer::timeout, &loop, [&] { end(HelperOutcome::End::NeverShown); });
    QObject::connect(&answerLimit, &QTimer::timeout, &loop, [&] { end(HelperOutcome::End::StoppedAnswering); });

    auto hear = [&](const QByteArray& line) {
        // Any word shows that the helper is still there.
        answerLimit.stop();
        if (line == helper_channel::kShown) {
            if (!shown) {
                shown = true;
                showLimit.stop();
                busy.release();
            }
        } else if (line != helper_channel::kRaised && outcome.said.size() < kMaxLines) {
            outcome.said << QString::fromUtf8(line);
        }
    };
    LineSplitter lines;
    // Reads what has arrived, up to `most` bytes; false once the helper's
    // end of the channel has closed.
    auto readChannel = [&](qsizetype most) {
        char buffer[kChunk];
        while (most > 0) {
            const ssize_t got = ::read(ours.get(), buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
            most -= got;
            for (const QByteArray& line : lines.add(buffer, got))
                hear(line.trimmed());
        }
        return true;
    };
    QSocketNotifier notifier(ours.get(), QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
        if (!readChannel(kReadPerTurn))
            notifier.setEnabled(false);
    });
    QObject::connect(&helper, &QProcess::finished, &loop, &QEventLoop::quit);

    showLimit.start(int(qMax<qint64>(0, limits.showWithinMs - sinceAsked.elapsed())));
    {
        InputBlocker blocker([&] {
            sayOn(ours.get(), helper_channel::kRaise);
            if (shown && !answerLimit.isActive())
                answerLimit.start(limits.answerWithinMs);
        });
        if (helper.state() != QProcess::NotRunning)
            loop.exec();
    }
    notifier.setEnabled(false);

    if (endedByUs) {
        helper.waitForFinished(kEndWithinMs);
        return outcome;
    }
    // Its last words may still wait on the channel; a last line without its
    // line end still counts.
    readChannel(kMaxDrain);
    const QByteArray rest = lines.rest().trimmed();
    if (!rest.isEmpty())
        hear(rest);
    outcome.end = helper.exitStatus() == QProcess::CrashExit ? HelperOutcome::End::Crashed : HelperOutcome::End::Exited;
    outcome.exitCode = helper.exitCode();
    return outcome;
}
