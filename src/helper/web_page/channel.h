#pragma once
// The helper's end of its channel to the calculator (see
// page_protocol/helper_channel.h).

#include "page_protocol/helper_channel.h"

#include <QObject>
#include <QString>

class QSocketNotifier;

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

    // One line to the calculator; the line end is added.
    void say(const QString& line);
    // Whether the calculator has gone already.
    bool callerIsGone() const { return gone_; }

signals:
    void raiseRequested();
    // The calculator has gone: the helper has nobody left to show its
    // window for.
    void callerGone();

private:
    void readInput();

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    LineSplitter lines_;
    bool gone_ = false;
};
