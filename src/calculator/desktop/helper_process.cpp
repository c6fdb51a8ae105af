#include "desktop/helper_process.h"

#include "desktop/input_blocker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <memory>
#include <optional>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// How much a helper may still have said once it has ended; a helper that
// left something behind to talk on its channel is not listened to forever.
constexpr qsizetype kMaxDrain = 64 * 1024;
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
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// The wait cursor over all of this program's windows, for as long as it lives.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// One run of a helper program, from its start until it and everything it
// left in its process group are gone. The wait for it is only the first
// part of that: it ends as soon as the user has the windows back, and the
// run may go on in the background while the helper ends.
class HelperRun : public QObject {
public:
    explicit HelperRun(const HelperLimits& limits);
    ~HelperRun() override;
    HelperRun(const HelperRun&) = delete;
    HelperRun& operator=(const HelperRun&) = delete;

    // Starts the helper and waits, as runHelperModally() tells.
    HelperOutcome run(const QString& program, const QStringList& arguments, QWidget& over);
    bool isOver() const { return state_ == State::Over; }
    // Ends whatever is left of the helper at once: this program is quitting.
    void endNow();

private:
    enum class State {
        ToShow,   // started; its window has not shown yet
        Shown,    // its window is on the screen
        Silent,   // its channel has ended, but it has not: it has endWithinMs to
        Closing,  // it said that its window is closing, and is left to end by itself
        Ending,   // its process group was killed; it has yet to be reaped
        Over,     // it has been reaped, and the rest of its group killed
    };

    // Whether its words are still read.
    bool listening() const { return state_ == State::ToShow || state_ == State::Shown; }
    void onReadable();
    // Reads what has arrived, up to `most` bytes; false once the helper's end
    // of the channel has closed.
    bool readChannel(qsizetype most);
    void hearRest();
    void hear(const QByteArray& line);
    void keep(const QByteArray& words);
    void channelEnded();
    void attention();
    void onFinished();
    void onEndLimit();
    void closing();
    void endGroup(HelperOutcome::End why);
    void killGroup();
    void stopWaiting();

    HelperLimits limits_;
    HelperOutcome outcome_;
    State state_ = State::ToShow;
    bool waitOver_ = false;
    bool destroying_ = false;
    QProcess helper_;
    pid_t group_ = 0;
    Descriptor ours_;
    std::unique_ptr<QSocketNotifier> notifier_;  // after ours_: it goes first
    LineSplitter lines_;
    qint64 heard_ = 0;
    QTimer showLimit_;
    QTimer answerLimit_;
    QTimer endLimit_;
    std::optional<BusyCursor> busy_;
    InputBlocker* blocker_ = nullptr;
    QEventLoop* loop_ = nullptr;
};

HelperRun::HelperRun(const HelperLimits& limits) : limits_(limits)
{
    // A coarse timer may fire up to 5 % early.
    for (QTimer* limit : {&showLimit_, &answerLimit_, &endLimit_}) {
        limit->setSingleShot(true);
        limit->setTimerType(Qt::PreciseTimer);
    }
    connect(&showLimit_, &QTimer::timeout, this, [this] {
        if (state_ == State::ToShow)
            endGroup(HelperOutcome::End::NeverShown);
    });
    connect(&answerLimit_, &QTimer::timeout, this, [this] {
        if (state_ == State::Shown)
            endGroup(HelperOutcome::End::StoppedAnswering);
    });
    connect(&endLimit_, &QTimer::timeout, this, &HelperRun::onEndLimit);
    connect(&helper_, &QProcess::finished, this, &HelperRun::onFinished);
}

HelperRun::~HelperRun()
{
    destroying_ = true;
    endNow();
}

HelperOutcome HelperRun::run(const QString& program, const QStringList& arguments, QWidget& over)
{
    busy_.emplace();
    QElapsedTimer sinceAsked;
    sinceAsked.start();
    auto failedToStart = [this] {
        outcome_.end = HelperOutcome::End::FailedToStart;
        state_ = State::Over;
        busy_.reset();
        return outcome_;
    };

    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return failedToStart();
    ours_.reset(ends[0]);
    Descriptor theirs(ends[1]);
    ::fcntl(ours_.get(), F_SETFL, ::fcntl(ours_.get(), F_GETFL) | O_NONBLOCK);

    helper_.setProgram(program);
    QStringList args{QString::fromLatin1(helper_channel::kChannel), QString::number(theirs.get())};
    args += arguments;
    // A window manager then keeps the helper's window in front of ours.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        args << QString::fromLatin1(helper_channel::kTransientFor) << QString::number(over.window()->winId());
    helper_.setArguments(args);
    // Nothing the helper prints is held here: its output and errors go
    // straight to ours, and it reads nothing of our input.
    helper_.setProcessChannelMode(QProcess::ForwardedChannels);
    helper_.setStandardInputFile(QProcess::nullDevice());
    const int childEnd = theirs.get();
    helper_.setChildProcessModifier([childEnd] {
        // The one descriptor the helper inherits beyond the standard ones.
        ::fcntl(childEnd, F_SETFD, 0);
        // A group of its own, so that everything it starts can be ended with it.
        ::setpgid(0, 0);
        // However this program ends, even killed, its helper ends with it.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    });

    helper_.start();
    if (!helper_.waitForStarted(limits_.showWithinMs))
        return failedToStart();
    // Only the helper holds its end now: when it goes, so does the channel.
    theirs.reset();
    group_ = pid_t(helper_.processId());

    notifier_ = std::make_unique<QSocketNotifier>(ours_.get(), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &HelperRun::onReadable);
    showLimit_.start(int(qMax<qint64>(0, limits_.showWithinMs - sinceAsked.elapsed())));

    QEventLoop loop;
    {
        InputBlocker blocker([this] { attention(); });
        blocker_ = &blocker;
        loop_ = &loop;
        if (!waitOver_)
            loop.exec();
        loop_ = nullptr;
        blocker_ = nullptr;
    }
    if (!waitOver_) {
        // The loop ended for a reason of its own: this program is quitting,
        // and no event loop will run to see the helper end.
        endGroup(HelperOutcome::End::Abandoned);
        endNow();
    }
    busy_.reset();
    return outcome_;
}

void HelperRun::endNow()
{
    if (state_ == State::Over)
        return;
    killGroup();
    // Reaping it runs onFinished(), which makes the run over.
    if (helper_.state() != QProcess::NotRunning)
        helper_.waitForFinished(limits_.endWithinMs);
    state_ = State::Over;
}

void HelperRun::onReadable()
{
    if (listening() && !readChannel(kReadPerTurn))
        channelEnded();
}

bool HelperRun::readChannel(qsizetype most)
{
    char buffer[kChunk];
    while (most > 0 && listening()) {
        const ssize_t got = ::read(ours_.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        if (got <= 0)
            return false;
        most -= got;
        heard_ += got;
        if (heard_ > kMaxHelperSays) {
            endGroup(HelperOutcome::End::SaidTooMuch);
            return true;
        }
        for (const QByteArray& line : lines_.add(buffer, got)) {
            hear(line.trimmed());
            if (!listening())
                break;
        }
    }
    return true;
}

// A last line without its line end still counts.
void HelperRun::hearRest()
{
    const QByteArray rest = lines_.takeRest().trimmed();
    if (listening() && !rest.isEmpty())
        hear(rest);
}

void HelperRun::hear(const QByteArray& line)
{
    using namespace helper_channel;
    if (line == kShown) {
        if (state_ == State::ToShow) {
            state_ = State::Shown;
            outcome_.shown = true;
            showLimit_.stop();
            busy_.reset();
        }
    } else if (line == kRaised) {
        answerLimit_.stop();
    } else if (line == kClosing || line.startsWith(QByteArray(kClosing) + ' ')) {
        // What it asks to be done once its window is gone follows the word.
        keep(line.mid(qstrlen(kClosing) + 1));
        closing();
    } else {
        keep(line);
    }
}

void HelperRun::keep(const QByteArray& words)
{
    if (!words.isEmpty() && outcome_.said.size() < helper_channel::kMaxLines)
        outcome_.said << QString::fromUtf8(words);
}

void HelperRun::channelEnded()
{
    notifier_->setEnabled(false);
    hearRest();
    if (!listening())
        return;
    // Nothing it says reaches us any more: it cannot answer, nor say that
    // its window closes. It is given the time a helper takes to end.
    state_ = State::Silent;
    showLimit_.stop();
    answerLimit_.stop();
    endLimit_.start(limits_.endWithinMs);
}

void HelperRun::attention()
{
    // Words that came before this input count first: when they say that the
    // window is closing, the input is the user's own again, and takes effect.
    onReadable();
    if (waitOver_)
        return;
    if (state_ == State::ToShow || state_ == State::Shown) {
        sayOn(ours_.get(), helper_channel::kRaise);
        if (state_ == State::Shown && !answerLimit_.isActive())
            answerLimit_.start(limits_.answerWithinMs);
    }
}

void HelperRun::closing()
{
    outcome_.end = HelperOutcome::End::Closed;
    state_ = State::Closing;
    notifier_->setEnabled(false);
    stopWaiting();
    endLimit_.start(limits_.endWithinMs);
}

void HelperRun::onFinished()
{
    if (state_ == State::ToShow || state_ == State::Shown || state_ == State::Silent) {
        // Its last words may still wait on the channel.
        if (listening()) {
            readChannel(kMaxDrain);
            hearRest();
        }
        if (state_ != State::Closing && state_ != State::Ending) {
            outcome_.end = helper_.exitStatus() == QProcess::CrashExit ? HelperOutcome::End::Crashed
                                                                         : HelperOutcome::End::Exited;
            outcome_.exitCode = helper_.exitCode();
        }
    }
    // Anything it left behind in its group goes with it.
    killGroup();
    state_ = State::Over;
    endLimit_.stop();
    stopWaiting();
    // Nobody waits for a run that is over in the background: it goes.
    if (parent() && !destroying_)
        deleteLater();
}

void HelperRun::onEndLimit()
{
    switch (state_) {
    case State::Silent:
        endGroup(HelperOutcome::End::LeftChannel);
        break;
    case State::Closing:
        // The user closed its window: there is nothing to tell them.
        killGroup();
        state_ = State::Ending;
        break;
    case State::Ending:
        // Killed, and still not gone: it can take no more from us, so the
        // user need not wait for it either.
        stopWaiting();
        break;
    default:
        break;
    }
}

void HelperRun::endGroup(HelperOutcome::End why)
{
    outcome_.end = why;
    state_ = State::Ending;
    showLimit_.stop();
    answerLimit_.stop();
    if (notifier_)
        notifier_->setEnabled(false);
    killGroup();
    endLimit_.start(limits_.endWithinMs);
}

void HelperRun::killGroup()
{
    // The group's id is the helper's pid. Until the helper is reaped, and
    // after that for as long as anything it left in the group lives, the id
    // names that group and no other; it could name another only after every
    // member is gone and the kernel's pids have come round, which is why the
    // rest of the group is killed the moment the helper is reaped, and never
    // once the run is over.
    if (state_ != State::Over && group_ > 0)
        ::kill(-group_, SIGKILL);
}

void HelperRun::stopWaiting()
{
    if (waitOver_)
        return;
    waitOver_ = true;
    busy_.reset();
    showLimit_.stop();
    answerLimit_.stop();
    if (blocker_)
        blocker_->letThrough();
    if (loop_)
        loop_->quit();
}

// The runs that go on in the background once nobody waits for them. Each
// goes when its helper has ended; whatever is left when this program quits
// is ended then.
class BackgroundRuns : public QObject {
public:
    static void adopt(HelperRun* run)
    {
        QPointer<BackgroundRuns>& runs = current();
        if (!runs) {
            runs = new BackgroundRuns;
            // Whichever comes first: the end of the main loop, or the
            // application going without one having run.
            connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, runs, &BackgroundRuns::endAll);
            qAddPostRoutine(endAllLeft);
        }
        run->setParent(runs);
    }

private:
    BackgroundRuns() : QObject(QCoreApplication::instance()) {}
    static QPointer<BackgroundRuns>& current()
    {
        static QPointer<BackgroundRuns> runs;
        return runs;
    }
    static void endAllLeft()
    {
        if (current())
            current()->endAll();
    }
    void endAll()
    {
        for (HelperRun* run : findChildren<HelperRun*>(Qt::FindDirectChildrenOnly))
            delete run;  // which ends what is left of it
    }
};
} // namespace

HelperOutcome runHelperModally(const QString& program, const QStringList& arguments, QWidget& over,
                               const HelperLimits& limits)
{
    auto run = std::make_unique<HelperRun>(limits);
    const HelperOutcome outcome = run->run(program, arguments, over);
    if (!run->isOver())
        BackgroundRuns::adopt(run.release());
    return outcome;
}
