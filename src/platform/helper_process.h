#pragma once
// Running a helper program that shows a window of its own, modal over one of
// ours, through the channel of platform/helper_channel.h. A helper is a
// process we do not trust to behave: what it says is bounded, and one that
// does not show its window in time, or stops answering once it has, is ended
// together with every process it started.

#include "platform/helper_channel.h"

#include <QString>
#include <QStringList>

class QWidget;

// How a helper program that showed a window of its own came to its end.
struct HelperOutcome {
    enum class End {
        Exited,            // it ended by itself, with exitCode
        FailedToStart,     // it could not be started at all
        Crashed,           // a signal ended it
        NeverShown,        // its window did not show in time: it was ended
        StoppedAnswering,  // it stopped answering once shown: it was ended
    };
    End end = End::Exited;
    int exitCode = 0;
    // What it said on its channel, line by line, in order, but for the
    // channel's own words; bounded by helper_channel::kMaxLines and kMaxLine.
    QStringList said;
};

struct HelperLimits {
    int showWithinMs = helper_channel::kShowWithinMs;
    int answerWithinMs = helper_channel::kAnswerWithinMs;
};

// Starts `program` with the channel and `arguments` and waits until it ends.
// Meanwhile this program's windows take no input: a click, key or close
// request on them asks the helper to bring its window to the front. A busy
// cursor shows over them until the helper's window has shown.
HelperOutcome runHelperModally(const QString& program, const QStringList& arguments, QWidget& over,
                               const HelperLimits& limits = {});
