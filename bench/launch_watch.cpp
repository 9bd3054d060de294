// Starts a program on the X display and prints the milliseconds from its
// start until its first window is on the screen and drawn, and the CPU time
// it used until then, then ends it.
//
// "On the screen" is the map of the window, or of the frame a window manager
// put it in. "Drawn": Qt paints a window when the server tells it that the
// window is exposed, which the server does before it reports the map; a
// client handles its events in order, so once it has answered two pings
// (_NET_WM_PING, the second sent after the first answer, so a turn of its
// event loop later) it has painted what the expose asked for.
//
// Usage: launch_watch PROGRAM [ARGUMENTS...]
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The process id a window's client gave it, or 0.
pid_t windowPid(xcb_connection_t* x, xcb_window_t window, xcb_atom_t netWmPid) {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, netWmPid, XCB_ATOM_CARDINAL, 0, 1),
                               nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) {
        return 0;
    }
    std::uint32_t pid;
    std::memcpy(&pid, xcb_get_property_value(reply.get()), 4);
    return static_cast<pid_t>(pid);
}

void ping(xcb_connection_t* x, xcb_window_t window, xcb_atom_t protocols, xcb_atom_t netWmPing,
          std::uint32_t serial) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = protocols;
    event.data.data32[0] = netWmPing;
    event.data.data32[1] = serial;
    event.data.data32[2] = window;
    xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(x);
}

// CPU time the program has used so far, in milliseconds: the process clock
// also counts threads that have already ended.
double cpuMs(pid_t pid) {
    clockid_t clock;
    timespec used{};
    if (::clock_getcpuclockid(pid, &clock) != 0 || ::clock_gettime(clock, &used) != 0) {
        return 0;
    }
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

void end(pid_t pid) {
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 300; ++i) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) {
            return;
        }
        ::usleep(10'000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "launch_watch: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // Windows coming and going, and the answers to pings, which Qt sends to
    // the root window for its structure listeners.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t protocols = atom(x, "WM_PROTOCOLS");
    const xcb_atom_t netWmPing = atom(x, "_NET_WM_PING");
    const xcb_atom_t netWmPid = atom(x, "_NET_WM_PID");
    xcb_flush(x);

    const Clock::time_point start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        std::_Exit(127);
    }

    std::set<xcb_window_t> topLevels;
    std::map<xcb_window_t, xcb_window_t> clientOfFrame;
    xcb_window_t shown = XCB_WINDOW_NONE;
    int answers = 0;
    const Clock::time_point deadline = start + std::chrono::seconds(20);
    while (answers < 2 && Clock::now() < deadline) {
        pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(x),
                                                                         &std::free);
        if (!event) {
            if (xcb_connection_has_error(x)) {
                break;
            }
            ::poll(&fd, 1, 100);
            continue;
        }
        switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
                if (e->parent == root && !e->override_redirect) {
                    topLevels.insert(e->window);
                }
                break;
            }
            case XCB_REPARENT_NOTIFY: {
                const auto* e = reinterpret_cast<xcb_reparent_notify_event_t*>(event.get());
                if (topLevels.count(e->window) != 0) {
                    clientOfFrame[e->parent] = e->window;
                }
                break;
            }
            case XCB_MAP_NOTIFY: {
                const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
                xcb_window_t client = XCB_WINDOW_NONE;
                if (auto frame = clientOfFrame.find(e->window); frame != clientOfFrame.end()) {
                    client = frame->second;
                } else if (topLevels.count(e->window) != 0) {
                    client = e->window;
                }
                if (shown == XCB_WINDOW_NONE && client != XCB_WINDOW_NONE &&
                    windowPid(x, client, netWmPid) == pid) {
                    shown = client;
                    ping(x, shown, protocols, netWmPing, 1);
                }
                break;
            }
            case XCB_CLIENT_MESSAGE: {
                const auto* e = reinterpret_cast<xcb_client_message_event_t*>(event.get());
                if (shown != XCB_WINDOW_NONE && e->type == protocols &&
                    e->data.data32[0] == netWmPing && e->data.data32[2] == shown) {
                    if (++answers == 1) {
                        ping(x, shown, protocols, netWmPing, 2);
                    }
                }
                break;
            }
        }
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const double cpu = answers < 2 ? 0 : cpuMs(pid);
    end(pid);
    xcb_disconnect(x);
    if (answers < 2) {
        std::fprintf(stderr, "launch_watch: %s showed no window\n", argv[1]);
        return 1;
    }
    // The CPU time, less swayed by a busy machine than the wall clock, follows.
    std::printf("%.1f %.1f\n", ms, cpu);
    return 0;
}
