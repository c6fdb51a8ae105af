#pragma once
// A helper program shows one window for the program that starts it, modal
// over that program's windows. The two talk through the helper's standard
// input and output, one line at a time: the helper reports on its output,
// and hears on its input when to bring its window to the front. When the
// starting program goes away, for whatever reason, the helper's input ends,
// and so does the helper.

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace helper_channel {
// Followed by the X window id of the window the helper's window belongs to.
constexpr const char* kTransientFor = "--transient-for";
// Sent to the helper: a click on a window it is modal over.
constexpr const char* kRaise = "raise\n";
// What one side keeps of the other's words, at the most.
constexpr int kMaxLine = 4096;
constexpr int kMaxLines = 64;
} // namespace helper_channel

// The helper's end of the channel.
class HelperChannel : public QObject {
    Q_OBJECT
public:
    // Whether this process was started by `program`, a program in the
    // helper's own folder; a helper started any other way refuses to run.
    static bool startedBy(const char* program);

    // Takes over the standard input and output: whatever else the process
    // would print on its output goes to its error output instead.
    HelperChannel();
    ~HelperChannel() override;
    HelperChannel(const HelperChannel&) = delete;
    HelperChannel& operator=(const HelperChannel&) = delete;

    // One line to the starting program; the line end is added.
    void say(const QString& line);

signals:
    void raiseRequested();
    // The starting program has gone: the helper has nobody left to show
    // its window for.
    void callerGone();

private:
    void readInput();

    int in_ = -1;
    int out_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QByteArray pending_;
};
