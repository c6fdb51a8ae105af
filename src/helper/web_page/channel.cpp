#include "web_page/channel.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

int HelperChannel::inherited(int argc, char** argv)
{
    if (argc < 3 || std::strcmp(argv[1], helper_channel::kChannel) != 0)
        return -1;
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(argv[2], &end, 10);
    // The standard streams are never the channel.
    if (errno != 0 || end == argv[2] || *end != '\0' || number <= STDERR_FILENO || number > 1'000'000)
        return -1;
    const int fd = int(number);

    int type = 0;
    socklen_t length = sizeof type;
    if (::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_STREAM)
        return -1;
    // The other end must be the parent's own: a socket handed down by anyone
    // else, or left over from a parent that has gone, does not count.
    ucred peer{};
    length = sizeof peer;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || length != sizeof peer)
        return -1;
    if (peer.pid != ::getppid() || peer.uid != ::geteuid())
        return -1;
    // No process the helper starts inherits it.
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    return fd;
}

HelperChannel::HelperChannel(int descriptor) : fd_(descriptor)
{
    if (fd_ < 0) {
        gone_ = true;
        return;
    }
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &HelperChannel::readInput);
}

HelperChannel::~HelperChannel()
{
    delete notifier_;
    if (fd_ >= 0)
        ::close(fd_);
}

void HelperChannel::say(const QString& line)
{
    if (fd_ >= 0)
        sayOn(fd_, line.toUtf8());
}

void HelperChannel::readInput()
{
    char buffer[256];
    const ssize_t got = ::read(fd_, buffer, sizeof buffer);
    if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
        return;
    if (got <= 0) {
        notifier_->setEnabled(false);
        gone_ = true;
        emit callerGone();
        return;
    }
    for (const QByteArray& line : lines_.add(buffer, got))
        if (line == helper_channel::kRaise)
            emit raiseRequested();
}
