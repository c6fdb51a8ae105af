#pragma once
// A helper program shows one window for the program that starts it, modal
// over that program's windows. The two talk one line at a time over a
// connected socket that the starting program creates and hands down as an
// inherited descriptor: the helper reports on it, and hears on it when to
// bring its window to the front. The helper runs only while it holds that
// channel, so it needs no name or path to know who started it; when the
// starting program goes away, for whatever reason, the channel ends, and so
// does the helper.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <utility>

class QSocketNotifier;

namespace helper_channel {
// The first argument of a helper, followed by the number of the inherited
// descriptor that carries its channel.
constexpr const char* kChannel = "--channel";
// Followed by the X window id of the window the helper's window belongs to.
constexpr const char* kTransientFor = "--transient-for";
// Sent to the helper: someone clicked or typed on a window it is modal over.
constexpr const char* kRaise = "raise";
// Said by the helper: its window is on the screen.
constexpr const char* kShown = "shown";
// Said by the helper in answer to kRaise: it is still there.
constexpr const char* kRaised = "raised";
// Said by the helper just before its window goes, because the user closed
// it: from then on nobody waits for it.
constexpr const char* kClosing = "closing";
// What one side keeps of the other's words, at the most: a longer line is
// cut, further lines are dropped.
constexpr int kMaxLine = 512;
constexpr int kMaxLines = 8;
// All that a helper may say over its whole run. It needs a few short lines;
// one that says more is not behaving and is ended.
constexpr qint64 kMaxSaid = 1024 * 1024;
// How long the starting program waits for the helper's window to show, and
// for an answer to kRaise once it has shown.
constexpr int kShowWithinMs = 10000;
constexpr int kAnswerWithinMs = 2000;
// How long a helper may take to end once it has said it is closing, or once
// its channel has ended, and once it has been told to end.
constexpr int kEndWithinMs = 5000;
} // namespace helper_channel

// Splits what arrives on a channel into lines, holding at most kMaxLine bytes
// of a line that has not ended yet, whatever the other side sends.
class LineSplitter {
public:
    // The lines that `bytes` completes, without their line ends; a line that
    // grew past kMaxLine is cut there.
    QList<QByteArray> add(const char* bytes, qsizetype size);
    // What came after the last line end, which is then forgotten: the
    // other side has gone, and its last line had no end.
    QByteArray takeRest()
    {
        overlong_ = false;
        return std::exchange(pending_, {});
    }

private:
    QByteArray pending_;
    bool overlong_ = false;  // the line being read was cut: skip to its end
};

// Writes the whole line and its line end to the descriptor; false when the
// other side is gone or cannot take it now. Never raises SIGPIPE.
bool sayOn(int descriptor, const QByteArray& line);

// The helper's end of the channel.
class HelperChannel : public QObject {
    Q_OBJECT
public:
    // The channel descriptor named by the arguments `--channel N` (the first
    // two): a connected local socket whose other end belongs to this process's
    // parent. -1 for a process started any other way, which must not run.
    static int inherited(int argc, char** argv);

    // Takes over the descriptor; needs the application object.
    explicit HelperChannel(int descriptor);
    ~HelperChannel() override;
    HelperChannel(const HelperChannel&) = delete;
    HelperChannel& operator=(const HelperChannel&) = delete;

    // One line to the starting program; the line end is added.
    void say(const QString& line);
    // Whether the starting program has gone already.
    bool callerIsGone() const { return gone_; }

signals:
    void raiseRequested();
    // The starting program has gone: the helper has nobody left to show
    // its window for.
    void callerGone();

private:
    void readInput();

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    LineSplitter lines_;
    bool gone_ = false;
};
