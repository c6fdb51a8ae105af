/*
 * Splits incoming channel bytes into lines and writes outgoing lines, both bounded by kMaxLine.
 */
#include "page_protocol/helper_channel.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>

QList<QByteArray> LineSplitter::add(const char* bytes, qsizetype size)
{
    QList<QByteArray> lines;
    const char* at = bytes;
    const char* const end = bytes + size;
    while (at < end) {
        const auto* lineEnd = static_cast<const char*>(std::memchr(at, '\n', size_t(end - at)));
        const char* stop = lineEnd ? lineEnd : end;
        if (!overlong_) {
            // Only the room left under kMaxLine is kept: with 500 bytes pending and 20 arriving,
            // 12 are taken, and the rest of that line, even across later chunks, is skipped.
            const qsizetype take = std::min<qsizetype>(helper_channel::kMaxLine - pending_.size(), stop - at);
            pending_.append(at, take);
            overlong_ = take < stop - at;
        }
        if (!lineEnd)
            break;
        lines << pending_;
        pending_.clear();
        overlong_ = false;
        at = lineEnd + 1;
    }
    return lines;
}

bool sayOn(int descriptor, const QByteArray& line)
{
    QByteArray bytes = line.left(helper_channel::kMaxLine);
    bytes.append('\n');
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // One send may take only part of the bytes, so it repeats from where it stopped; EINTR
        // retries, and any other failure returns false.
        const ssize_t sent = ::send(descriptor, data, size_t(left), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        data += sent;
        left -= sent;
    }
    return true;
}
