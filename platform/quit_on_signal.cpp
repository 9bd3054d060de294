/*
 * Carries Unix signals into the Qt event loop through a pipe: the handler writes a byte, and a
 * notifier on the read end drains the pipe and runs act.
 */
#include "platform/quit_on_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int) {
    char byte = 1;
    // Only async-signal-safe work here; the event loop does the rest.
    [[maybe_unused]] ssize_t ignored = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

void onSignals(QObject* parent, std::initializer_list<int> numbers, std::function<void()> act) {
    // Non-blocking matters at both ends: a full pipe cannot stall the handler, and the draining
    // loop ends once the pipe is empty.
    if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, parent, [act = std::move(act)] {
        char bytes[16];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        act();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : numbers) {
        ::sigaction(number, &action, nullptr);
    }
}
