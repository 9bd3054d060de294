/*
 * Tests the local socket functions over real socket files in temporary folders: listening,
 * connecting with a time limit, sending, reading without waiting and removing the socket file. A
 * test usually listens at a path, connects a client to it and accepts the other end, then passes
 * bytes between the two. Assigning an empty Fd closes a connection, which the tests use to make
 * the peer see the end of the stream. Lower time bounds lie 10 ms under the limit passed in, which
 * leaves room for timer rounding.
 */
#include "platform/logic/local_socket.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "support/temp_folder.h"

using namespace std::chrono_literals;
using localsocket::PeerState;
using Clock = std::chrono::steady_clock;

namespace {

// The next connection, waiting at most two seconds for it.
localsocket::Fd acceptWithin(const localsocket::Fd& listener) {
    // poll gives 1 when a connection is ready, 0 at the timeout and -1 on an error; the last two
    // both end in an empty Fd, so a caller has to test the result.
    pollfd ready{listener.get(), POLLIN, 0};
    if (::poll(&ready, 1, 2000) != 1) {
        return {};
    }
    return localsocket::acceptNext(listener);
}

// Reads until the peer has sent `size` bytes or two seconds have passed.
std::string readWithin(const localsocket::Fd& fd, std::size_t size) {
    std::string received;
    for (int i = 0; i < 200 && received.size() < size; ++i) {
        // The limit shrinks with what has arrived: after 2 of 5 bytes it asks for 3 more, so later
        // bytes stay in the socket for the next read. 200 rounds of 10 ms make up the two seconds.
        if (localsocket::readSome(fd, received, size - received.size()) == PeerState::Closed) {
            break;
        }
        std::this_thread::sleep_for(10ms);
    }
    return received;
}

std::chrono::milliseconds since(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

}  // namespace

TEST(LocalSocket, ALineReachesTheListenerThroughAPrivateSocketFile) {
    TempFolder folder;
    const std::string path = (folder.path() / "s").string();
    localsocket::Fd listener = localsocket::listenAt(path);
    ASSERT_TRUE(listener) << std::strerror(errno);
    struct stat st {};
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    // Read and write for the owner and nothing for others keeps other users from connecting.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Connecting and sending both succeed before the listener accepts, because the kernel queues
    // the connection and buffers its bytes. One thread can therefore play both sides.
    localsocket::Fd client = localsocket::connectTo(path, 1000ms);
    ASSERT_TRUE(client) << std::strerror(errno);
    EXPECT_TRUE(localsocket::sendAll(client, "show\n", 1000ms));
    localsocket::Fd peer = acceptWithin(listener);
    ASSERT_TRUE(peer);
    EXPECT_EQ(readWithin(peer, 5), "show\n");

    // Closes the client, and the five bytes were already read, so the next read finds the end of
    // the stream and adds nothing.
    client = localsocket::Fd();
    std::string rest;
    EXPECT_EQ(localsocket::readSome(peer, rest, 16), PeerState::Closed);
    EXPECT_EQ(rest, "");
}

TEST(LocalSocket, ConnectingWhereNobodyListensEndsAtTheLimit) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> prepare;
    };
    // In the second case the returned listener is a temporary that closes at the end of the
    // statement. Its socket file stays behind with nobody listening, as after a killed process.
    const Case cases[] = {
        {"nothing there", [](const std::string&) {}},
        {"a socket left by a killed run",
         [](const std::string& path) { localsocket::listenAt(path); }},
        {"a plain file", [](const std::string& path) { std::ofstream(path) << "x"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = (folder.path() / "s").string();
        c.prepare(path);
        const auto start = Clock::now();
        EXPECT_FALSE(localsocket::connectTo(path, 300ms));
        // A refused or missing socket must be tried again until the limit, since a listener may
        // still be starting.
        EXPECT_GE(since(start), 290ms) << "it gives up before the limit";
        EXPECT_LT(since(start), 2000ms);
    }
}

TEST(LocalSocket, ConnectsToAListenerThatStartsWhileItWaits) {
    TempFolder folder;
    const std::string path = (folder.path() / "s").string();
    localsocket::Fd listener;
    std::thread late([&] {
        std::this_thread::sleep_for(200ms);
        listener = localsocket::listenAt(path);
    });
    localsocket::Fd client = localsocket::connectTo(path, 5000ms);
    // Joining first orders the other thread's write to `listener` before the read below; without
    // it the two would race.
    late.join();
    ASSERT_TRUE(listener);
    EXPECT_TRUE(client);
}

TEST(LocalSocket, APathTooLongForASocketFailsCleanly) {
    TempFolder folder;
    // sun_path also needs room for the closing zero, so the longest usable path is one byte
    // shorter than the array.
    const std::size_t longest = sizeof(sockaddr_un::sun_path) - 1;
    for (std::size_t length : {longest, longest + 1, longest + 40}) {
        SCOPED_TRACE(length);
        const std::string base = folder.path().string() + "/";
        // The subtraction below is unsigned, so a base longer than the wanted length would wrap
        // round to a huge count.
        ASSERT_LT(base.size(), length);
        const std::string path = base + std::string(length - base.size(), 'p');
        // Cleared so that a value left by an earlier call cannot satisfy the check for
        // ENAMETOOLONG.
        errno = 0;
        localsocket::Fd listener = localsocket::listenAt(path);
        if (length == longest) {
            EXPECT_TRUE(listener) << std::strerror(errno);
            EXPECT_TRUE(localsocket::connectTo(path, 1000ms));
            ::unlink(path.c_str());
            continue;
        }
        EXPECT_FALSE(listener);
        EXPECT_EQ(errno, ENAMETOOLONG);
        const auto start = Clock::now();
        EXPECT_FALSE(localsocket::connectTo(path, 3000ms));
        EXPECT_EQ(errno, ENAMETOOLONG);
        EXPECT_LT(since(start), 1000ms) << "such a path never works, so it is not retried";
        EXPECT_EQ(folder.fileNames(), std::vector<std::string>{})
            << "nothing made under a cut name";
    }
}

TEST(LocalSocket, RemovesASocketFileButNothingElse) {
    TempFolder folder;
    const auto socket = folder.path() / "socket";
    const auto file = folder.path() / "file";
    const auto link = folder.path() / "link";
    localsocket::listenAt(socket.string());
    std::ofstream(file) << "x";
    std::filesystem::create_symlink(socket, link);
    // The link is tried while its target still exists, so removal that followed links would be
    // noticed: neither the link nor a plain file may go. The link then outlives the socket and
    // dangles.
    for (const auto& path : {file, link, socket}) {
        localsocket::removeSocketFile(path.string());
    }
    EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"file", "link"}));
}

TEST(LocalSocket, ReadingNeverWaitsAndKeepsToItsLimit) {
    TempFolder folder;
    const std::string path = (folder.path() / "s").string();
    localsocket::Fd listener = localsocket::listenAt(path);
    localsocket::Fd client = localsocket::connectTo(path, 1000ms);
    localsocket::Fd peer = acceptWithin(listener);
    ASSERT_TRUE(peer);

    std::string received;
    EXPECT_EQ(localsocket::readSome(peer, received, 64), PeerState::Open) << "a silent peer";
    EXPECT_EQ(received, "");

    ASSERT_TRUE(localsocket::sendAll(client, std::string(100, 'g'), 1000ms));
    EXPECT_EQ(readWithin(peer, 10), std::string(10, 'g'));
    client = localsocket::Fd();
    received.clear();
    // One call both delivers the 90 bytes left of the 100 and reports the close. Data sent before
    // the peer went away must not be lost to the Closed state.
    EXPECT_EQ(localsocket::readSome(peer, received, 1000), PeerState::Closed);
    EXPECT_EQ(received, std::string(90, 'g'));
}

TEST(LocalSocket, SendingToAPeerThatNeverReadsEndsAtTheLimit) {
    TempFolder folder;
    const std::string path = (folder.path() / "s").string();
    localsocket::Fd listener = localsocket::listenAt(path);
    localsocket::Fd client = localsocket::connectTo(path, 1000ms);
    ASSERT_TRUE(client);
    const auto start = Clock::now();
    // Nobody accepts or reads, so 16 MiB overfills the socket buffers and the send has to stall
    // until its limit.
    EXPECT_FALSE(localsocket::sendAll(client, std::string(16 << 20, 'x'), 300ms));
    EXPECT_GE(since(start), 290ms);
    EXPECT_LT(since(start), 2000ms);
}
