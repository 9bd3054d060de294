#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

// Unix-domain stream sockets between two copies of the program. Every
// descriptor made here is close-on-exec and non-blocking, so a peer that
// sends nothing never holds up the event loop. Failures leave errno set.
namespace localsocket {

// Owns a descriptor and closes it.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd();
    Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Fd& operator=(Fd&& other) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Listens at path, where nothing may be yet. The socket file gets mode 0600.
// A path too long for a socket address fails with ENAMETOOLONG.
Fd listenAt(const std::string& path);
// Removes the socket file at path that a killed run left; anything else stays.
void removeSocketFile(const std::string& path);
// The next waiting connection, or an empty Fd when none waits.
Fd acceptNext(const Fd& listener);

// Connects to the socket at path, trying again until timeout while nobody
// listens there yet.
Fd connectTo(const std::string& path, std::chrono::milliseconds timeout);
bool sendAll(const Fd& fd, std::string_view bytes, std::chrono::milliseconds timeout);

enum class PeerState { Open, Closed };
// Appends what the peer has sent so far, at most limit bytes, without waiting.
// Closed: the peer has ended the connection or it failed.
PeerState readSome(const Fd& fd, std::string& into, std::size_t limit);

}  // namespace localsocket
