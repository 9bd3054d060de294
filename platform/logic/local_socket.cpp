/*
 * Opens, accepts and connects Unix-domain stream sockets and moves bytes over them. connectTo and
 * sendAll turn their timeout into one fixed deadline, and waitFor measures each poll against it,
 * so interrupted or repeated waits do not add up. Descriptors travel in Fd, which closes them on
 * early returns and keeps errno, so the cause of a failure survives the cleanup.
 */
#include "platform/logic/local_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <thread>

namespace localsocket {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBacklog = 16;
constexpr auto kRetryPause = std::chrono::milliseconds(50);

bool addressOf(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    // An empty path would name the abstract namespace, a cut one another file.
    if (path.empty() || path.find('\0') != std::string::npos) {
        errno = EINVAL;
        return false;
    }
    // The comparison keeps room for the closing zero byte. With the 108 bytes sun_path has on
    // Linux, 107 characters fit and 108 fail.
    if (path.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(address.sun_path, path.data(), path.size());
    return true;
}

int millisecondsLeft(Clock::time_point deadline) {
    // Rounding up makes 0.3 ms left wait 1 ms rather than time out early. A passed deadline
    // becomes 0, because poll takes a negative timeout as no limit.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, INT_MAX));
}

// True once the descriptor is ready or has failed; false when the time is up.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    pollfd ready{fd, events, 0};
    while (true) {
        const int count = ::poll(&ready, 1, millisecondsLeft(deadline));
        if (count > 0) {
            return true;
        }
        if (count == 0) {
            errno = ETIMEDOUT;
            return false;
        }
        if (errno != EINTR) {
            return false;
        }
    }
}

Fd newSocket() {
    return Fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

Fd connectOnce(const sockaddr_un& address, Clock::time_point deadline) {
    Fd fd = newSocket();
    if (!fd) {
        return {};
    }
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        return fd;
    }
    // An interrupted connect carries on in the background, so it is waited for like one in
    // progress instead of being started again.
    if (errno != EINPROGRESS && errno != EINTR) {
        return {};
    }
    // Still connecting: it is done once the socket is writable.
    int error = 0;
    socklen_t size = sizeof error;
    if (!waitFor(fd.get(), POLLOUT, deadline) ||
        ::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0) {
        return {};
    }
    // poll also wakes for a failed connect. SO_ERROR then holds the cause, which goes into errno
    // for the caller.
    if (error != 0) {
        errno = error;
        return {};
    }
    return fd;
}

}  // namespace

Fd::~Fd() {
    if (fd_ >= 0) {
        // Callers read errno after an empty Fd has gone.
        const int saved = errno;
        ::close(fd_);
        errno = saved;
    }
}

Fd& Fd::operator=(Fd&& other) noexcept {
    if (this != &other) {
        // Takes over the old descriptor and closes it at the end of this block, when fd_ already
        // holds the new one.
        Fd gone(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

Fd listenAt(const std::string& path) {
    sockaddr_un address;
    if (!addressOf(path, address)) {
        return {};
    }
    Fd fd = newSocket();
    // On Linux the file takes the socket's mode from the start; the chmod
    // after bind covers systems where it does not.
    if (!fd || ::fchmod(fd.get(), 0600) != 0 ||
        ::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // A failed bind leaves the path alone, since the file there may belong to another
        // listener. Only the branch below, after bind has made the file, removes it.
        return {};
    }
    if (::chmod(path.c_str(), 0600) != 0 || ::listen(fd.get(), kBacklog) != 0) {
        const int error = errno;
        ::unlink(path.c_str());
        errno = error;
        return {};
    }
    return fd;
}

void removeSocketFile(const std::string& path) {
    struct stat st {};
    // lstat does not follow links, so a symbolic link stays even when it points to a socket.
    if (::lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) {
        ::unlink(path.c_str());
    }
}

Fd acceptNext(const Fd& listener) {
    while (true) {
        const int fd = ::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        // After an interruption or a connection dropped in the queue, another may be waiting, so
        // it tries again. Other errors, including EAGAIN for an empty queue, leave -1 and thus an
        // empty Fd.
        if (fd >= 0 || (errno != EINTR && errno != ECONNABORTED)) {
            return Fd(fd);
        }
    }
}

Fd connectTo(const std::string& path, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    sockaddr_un address;
    if (!addressOf(path, address)) {
        return {};
    }
    while (true) {
        if (Fd fd = connectOnce(address, deadline)) {
            return fd;
        }
        const auto now = Clock::now();
        // Tested after the attempt, so even a zero timeout tries once. If attempts fail at once,
        // 120 ms allows tries at about 0, 50, 100 and 120 ms.
        if (now >= deadline) {
            return {};
        }
        const int error = errno;
        std::this_thread::sleep_for(std::min<Clock::duration>(kRetryPause, deadline - now));
        errno = error;
    }
}

bool sendAll(const Fd& fd, std::string_view bytes, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a vanished peer into an EPIPE error instead of a signal that could
        // end the program.
        const ssize_t sent =
            ::send(fd.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            // The socket may take only part of the bytes, so the rest goes in the next round; a
            // later failure returns false with that part already sent.
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(fd.get(), POLLOUT, deadline)) {
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

PeerState readSome(const Fd& fd, std::string& into, std::size_t limit) {
    char buffer[256];
    // With a limit of 300 and 400 bytes waiting, it can take 256, then 44, and return Open; the
    // other 100 stay for the next call. Bytes sent before the peer closed are appended before
    // Closed is returned.
    while (limit > 0) {
        const ssize_t got = ::recv(fd.get(), buffer, std::min(limit, sizeof buffer), MSG_DONTWAIT);
        if (got > 0) {
            into.append(buffer, static_cast<std::size_t>(got));
            limit -= static_cast<std::size_t>(got);
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return PeerState::Open;
        } else {
            return PeerState::Closed;
        }
    }
    return PeerState::Open;
}

}  // namespace localsocket
