/*
 * Gives a helper process a line-based pipe to the program that started it. The constructor moves
 * the inherited standard input and output to private close-on-exec descriptors and watches the
 * input with a socket notifier. readInput splits the incoming bytes into lines and emits
 * raiseRequested for each raise line, or callerGone at end of input or on a read error. say writes
 * one line back, cut to the line limit. startedBy checks whether the parent process runs the named
 * program from the helper's own directory.
 */
#include "platform/helper_channel.h"

#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

bool HelperChannel::startedBy(const char* program)
{
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    const QFileInfo parent(QStringLiteral("/proc/%1/exe").arg(::getppid()));
    const QString expected = QFileInfo(self.symLinkTarget()).absolutePath() + QLatin1Char('/')
                             + QString::fromLatin1(program);
    // An unreadable parent link gives an empty target, and then the answer is false.
    return !parent.symLinkTarget().isEmpty() && parent.symLinkTarget() == QFileInfo(expected).canonicalFilePath();
}

HelperChannel::HelperChannel()
{
    // The channel moves to descriptors of its own, which no process the
    // helper starts inherits; standard input becomes empty and standard
    // output joins the error output, so nothing else can speak on it.
    in_ = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
    out_ = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    const int empty = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (empty >= 0) {
        ::dup2(empty, STDIN_FILENO);
        ::close(empty);
    }
    ::dup2(STDERR_FILENO, STDOUT_FILENO);

    if (in_ >= 0) {
        notifier_ = new QSocketNotifier(in_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &HelperChannel::readInput);
    }
}

HelperChannel::~HelperChannel()
{
    delete notifier_;
    if (in_ >= 0)
        ::close(in_);
    if (out_ >= 0)
        ::close(out_);
}

void HelperChannel::say(const QString& line)
{
    if (out_ < 0)
        return;
    // Longer text is cut so the line, newline included, fits in kMaxLine bytes.
    QByteArray bytes = line.toUtf8().left(helper_channel::kMaxLine - 1);
    bytes.append('\n');
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(out_, data, size_t(left));
        // An interrupted write is retried, and a partial write continues from where it stopped.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;  // nobody listens any more
        data += written;
        left -= written;
    }
}

void HelperChannel::readInput()
{
    char buffer[256];
    const ssize_t got = ::read(in_, buffer, sizeof buffer);
    // An interrupted or empty non-blocking read just waits for the next notification. End of file
    // or any other error disables the notifier, so callerGone is emitted once.
    if (got < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (got <= 0) {
        notifier_->setEnabled(false);
        emit callerGone();
        return;
    }
    pending_.append(buffer, got);
    qsizetype end;
    while ((end = pending_.indexOf('\n')) >= 0) {
        const QByteArray line = pending_.left(end + 1);
        pending_.remove(0, end + 1);
        // The line keeps its newline, so it matches kRaise only if kRaise ends in one; every other
        // line is dropped.
        if (line == helper_channel::kRaise)
            emit raiseRequested();
    }
    // A caller that never ends its line is not heard.
    if (pending_.size() > helper_channel::kMaxLine)
        pending_.clear();
}
