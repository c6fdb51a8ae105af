#pragma once
// Running a helper program that shows a window of its own, modal over one of
// ours, through the channel of page_protocol/helper_channel.h. A helper is a
// process we do not trust to behave: what it says is bounded, one that does
// not show its window in time, stops answering once it has, or says more
// than any helper needs is ended, and however it ends, whatever is left of
// its process group is ended with it.

#include "page_protocol/helper_channel.h"

#include <QString>
#include <QStringList>

class QWidget;

// How the wait for a helper program that showed a window of its own ended.
struct HelperOutcome {
    enum class End {
        Closed,            // it said that the user closed its window; it ends by itself, unwatched
        Exited,            // it ended by itself, with exitCode, without saying so first
        FailedToStart,     // it could not be started at all
        Crashed,           // a signal ended it
        NeverShown,        // its window did not show in time: it was ended
        StoppedAnswering,  // it did not answer in time once its window showed: it was ended
        LeftChannel,       // it ended its channel, but not itself, in time: it was ended
        SaidTooMuch,       // it said more than any helper needs: it was ended
        Abandoned,         // this program stopped waiting for it, as it is quitting: it was ended
    };
    End end = End::Exited;
    int exitCode = 0;
    // Whether its window was on the screen at some time.
    bool shown = false;
    // What it said on its channel, line by line, in order, but for the
    // channel's own words; bounded by helper_channel::kMaxLines and kMaxLine.
    // What it said after kClosing, as its window closed, is here too.
    QStringList said;
};

// How long the calculator waits for a helper's window to show; for an
// answer to a raise once it has shown; and for the helper to end once it has
// said that its window is closing, once its channel has ended, or once it
// has been told to end.
struct HelperLimits {
    int showWithinMs = 10000;
    int answerWithinMs = 2000;
    int endWithinMs = 5000;
};

// All that a helper may say over its whole run. It needs a few short lines;
// one that says more is not behaving and is ended.
constexpr qint64 kMaxHelperSays = 1024 * 1024;

// Starts `program` with the channel and `arguments` and waits until its
// window has closed or it has ended. Meanwhile this program's windows take no
// input: a click, key, pen press, input-method commit or close request on
// them asks the helper to bring its window to the front. A busy cursor shows
// over them until the helper's window has shown.
//
// A helper whose window the user closed goes on ending in the background,
// while this program takes input again; one that has not ended within
// limits.endWithinMs is ended. When this program quits, every helper still
// ending is ended too.
HelperOutcome runHelperModally(const QString& program, const QStringList& arguments, QWidget& over,
                               const HelperLimits& limits = {});

