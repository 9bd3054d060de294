/*
 * Plays a modem on a pseudo-terminal, with one thread that reads commands and writes answers.
 * Bytes from the program go through take(), which gathers them into command lines or PDUs;
 * answer() gets a step for each from the script or the responder, and schedule() turns it into
 * timed events that run() writes when they fall due. The test's side only reads the received
 * messages and leaves requests, all under mutex_. The events, the echo flag and the line being
 * gathered belong to the thread alone and need no lock.
 */
#include "servers/modem_simulator.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kCtrlZ = 0x1A;
constexpr char kEscape = 0x1B;
// The longest the thread sleeps before it looks at the test's requests again.
constexpr int kSliceMs = 10;
// How long a write may wait for a program that does not read.
constexpr int kWriteLimitMs = 1000;

// Each line gets a line end before and after it, so "OK" becomes "\r\nOK\r\n". An empty list gives
// no bytes at all.
std::string framed(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += "\r\n" + line + "\r\n";
    }
    return out;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    });
    return text;
}

// Whether "AT+CMGS=<n>" gives the PDU's length in octets without the SMS
// centre's address: its first octet and the octets it counts.
bool lengthMatches(const std::string& command, const std::string& pdu) {
    // The command must begin with "AT+CMGS=", as it does for everything take() passes on with a
    // PDU: substr throws on a shorter string.
    const std::string_view given = std::string_view(command).substr(std::strlen("AT+CMGS="));
    std::size_t length = 0;
    unsigned centre = 0;
    const auto [end, error] = std::from_chars(given.data(), given.data() + given.size(), length);
    if (error != std::errc() || end != given.data() + given.size() || pdu.size() < 2 ||
        pdu.size() % 2 != 0 ||
        std::from_chars(pdu.data(), pdu.data() + 2, centre, 16).ec != std::errc()) {
        return false;
    }
    // The centre's address does not count, nor does the octet that gives its length: a PDU of 22
    // octets that begins with 07 needs a length of 22 - 1 - 7 = 14.
    const std::size_t octets = pdu.size() / 2;
    return octets >= 1 + centre && length == octets - 1 - centre;
}

}  // namespace

// Raw mode keeps the terminal from echoing or changing bytes, so any echo comes from take(). The
// slave side is kept open here too, so the master does not report a hangup when the program closes
// its end. The master is non-blocking, which lets write() give up on a program that does not read.
ModemSimulator::ModemSimulator(bool echo, bool keepsEcho) : echo_(echo), keepsEcho_(keepsEcho) {
    termios raw{};
    ::cfmakeraw(&raw);
    char name[128] = {};
    if (::openpty(&master_, &slave_, name, &raw, nullptr) != 0) {
        throw std::runtime_error("openpty failed");
    }
    path_ = name;
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
}

ModemSimulator::ModemSimulator(Script script, bool echo, bool keepsEcho)
    : ModemSimulator(echo, keepsEcho) {
    // Set before the thread starts and not changed afterwards, so the thread can read the script
    // without the lock.
    script_ = std::move(script);
    scripted_ = true;
    start();
}

ModemSimulator::ModemSimulator(Responder responder, bool echo, bool keepsEcho)
    : ModemSimulator(echo, keepsEcho) {
    responder_ = std::move(responder);
    start();
}

void ModemSimulator::start() {
    thread_ = std::thread([this] { run(); });
}

ModemSimulator::~ModemSimulator() {
    stopping_.store(true);
    // The device is closed only after the thread has ended, since the thread uses the descriptors
    // without a lock. The join may take as long as a write that is still waiting for the program.
    thread_.join();
    closeDevice();
}

std::vector<ModemSimulator::Received> ModemSimulator::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<std::string> ModemSimulator::lines() const {
    std::vector<std::string> out;
    // received() takes the lock and returns a copy, so this must not be called with mutex_ held.
    for (const auto& r : received()) {
        if (!r.pdu) {
            out.push_back(r.text);
        }
    }
    return out;
}

std::vector<std::string> ModemSimulator::pdus() const {
    std::vector<std::string> out;
    for (const auto& r : received()) {
        if (r.pdu) {
            out.push_back(r.text);
        }
    }
    return out;
}

bool ModemSimulator::waitForReceived(std::size_t count, Ms limit) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return received_.size() >= count; });
}

bool ModemSimulator::waitUntilPlayed(Ms limit) const {
    std::unique_lock lock(mutex_);
    // With a responder the script is empty, so this is true at once.
    return changed_.wait_for(lock, limit, [&] { return played_ >= script_.size(); });
}

void ModemSimulator::sendUnsolicited(std::vector<std::string> lines) {
    std::lock_guard lock(mutex_);
    // Only queued here; the thread writes it on its next pass, so all writing to the device stays
    // on one thread.
    unsolicited_.push_back(framed(lines));
}

void ModemSimulator::vanish() {
    std::lock_guard lock(mutex_);
    vanishNow_ = true;
}

void ModemSimulator::closeDevice() {
    if (master_ >= 0) {
        ::close(master_);
        master_ = -1;
    }
    if (slave_ >= 0) {
        ::close(slave_);
        slave_ = -1;
    }
}

void ModemSimulator::run() {
    while (!stopping_.load() && master_ >= 0) {
        std::vector<std::string> asked;
        bool vanishNow = false;
        {
            std::lock_guard lock(mutex_);
            // Taken out under the lock and written after it is released, so a slow write does not
            // hold up the test's calls.
            asked.swap(unsolicited_);
            vanishNow = vanishNow_;
        }
        if (vanishNow) {
            closeDevice();
            return;
        }
        for (const auto& bytes : asked) {
            write(bytes);
        }
        while (!events_.empty() && events_.front().at <= Clock::now()) {
            Event event = std::move(events_.front());
            events_.pop_front();
            if (event.vanish) {
                closeDevice();
                return;
            }
            write(event.bytes);
            if (event.endsStep) {
                std::lock_guard lock(mutex_);
                ++played_;
                changed_.notify_all();
            }
        }
        int wait = kSliceMs;
        if (!events_.empty()) {
            // Rounded up so that the thread does not wake just before the event and spin: 3.2 ms
            // left gives a wait of 4, and 250 ms gives 10, the longest slice. An event already due
            // gives 0.
            auto left = std::chrono::ceil<Ms>(events_.front().at - Clock::now()).count();
            wait = static_cast<int>(std::clamp<long long>(left, 0, kSliceMs));
        }
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, wait) <= 0 || !(p.revents & POLLIN)) {
            continue;
        }
        char buffer[512];
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        for (ssize_t i = 0; i < n; ++i) {
            take(buffer[i]);
        }
    }
}

void ModemSimulator::take(char c) {
    // Echoed before the byte is interpreted, so the whole of "ATE0" with its carriage return still
    // comes back, and only what follows it is silent.
    if (echo_) {
        write(std::string(1, c));
    }
    if (inPdu_) {
        if (c == kCtrlZ || c == kEscape) {
            inPdu_ = false;
            const Received pdu{std::exchange(line_, {}), true, c == kEscape};
            {
                std::lock_guard lock(mutex_);
                received_.push_back(pdu);
                changed_.notify_all();
            }
            // Called after the lock is released, so a responder may itself call received(). The
            // saved command goes along, since the PDU alone does not tell what it answers.
            answer(pending_, &pdu);
        } else {
            line_ += c;
        }
        return;
    }
    if (c == '\n') {
        return;
    }
    if (c != '\r') {
        line_ += c;
        return;
    }
    std::string line = std::exchange(line_, {});
    if (line.empty()) {
        return;
    }
    const std::string command = upper(line);
    // A modem that keeps its echo still records ATE0 and answers it like any other command; only
    // the flag stays as it was.
    if (command == "ATE1" || (command == "ATE0" && !keepsEcho_)) {
        echo_ = command == "ATE1";
    }
    {
        std::lock_guard lock(mutex_);
        received_.push_back({line, false, false});
        changed_.notify_all();
    }
    // The prompt is written at once and uses up no script step. The step is taken when the PDU
    // ends, so one step stands for the command and its PDU together.
    if (startsWith(command, "AT+CMGS=")) {
        pending_ = line;
        inPdu_ = true;
        write("\r\n> ");
        return;
    }
    answer(line, nullptr);
}

void ModemSimulator::answer(const std::string& line, const Received* pdu) {
    const auto [step, played] = stepFor(line, pdu);
    schedule(step, played);
}

// A script step fits when its command is empty or equals the line exactly, letter case included. A
// line that does not fit gets ERROR and leaves the script where it is, as does each line after the
// last step. The flag is true only for a script step, so that waitUntilPlayed() counts nothing
// else.
std::pair<ModemSimulator::Step, bool> ModemSimulator::stepFor(const std::string& line,
                                                              const Received* pdu) {
    if (!scripted_) {
        return {responder_(line, pdu), false};
    }
    if (nextStep_ < script_.size() &&
        (script_[nextStep_].command.empty() || script_[nextStep_].command == line)) {
        return {script_[nextStep_++], true};
    }
    return {Step{"", {"ERROR"}, Ms(0), {}, {}, false}, false};
}

void ModemSimulator::schedule(const Step& step, bool played) {
    const auto now = Clock::now();
    auto add = [this](Event event) {
        // upper_bound puts an event after those with the same time, so the lines due before an
        // answer stay ahead of it even when its delay is zero.
        auto place = std::upper_bound(
            events_.begin(), events_.end(), event.at,
            [](Clock::time_point at, const Event& other) { return at < other.at; });
        events_.insert(place, std::move(event));
    };
    if (!step.before.empty()) {
        add({now, framed(step.before), false, false});
    }
    const auto at = now + step.delay;
    if (step.vanish) {
        add({at, {}, true, false});
        return;
    }
    // The step counts as played once its answer is written, without waiting for the lines that
    // come after. Those are timed from the answer: with a delay of 100 ms, a later line of 50 ms
    // falls due at 150.
    add({at, framed(step.answer), false, played});
    for (const auto& later : step.after) {
        add({at + later.delay, framed(later.lines), false, false});
    }
}

// Goes on after partial writes until all is out, but for one second at most; what the program has
// not made room for by then is dropped, so the thread cannot hang.
void ModemSimulator::write(const std::string& bytes) {
    std::size_t done = 0;
    const auto deadline = Clock::now() + Ms(kWriteLimitMs);
    while (done < bytes.size() && master_ >= 0 && Clock::now() < deadline) {
        const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return;
        }
        pollfd p{master_, POLLOUT, 0};
        ::poll(&p, 1, kSliceMs);
    }
}

ModemSimulator::Responder ModemSimulator::willing(int first) {
    // The counter lives in the returned closure, so each call of willing() starts numbering again
    // from first. It moves on only for an accepted PDU, not for an escaped one or one of the wrong
    // length.
    return [next = first](const std::string& line, const Received* pdu) mutable -> Step {
        const std::string command = upper(line);
        auto ok = [](std::vector<std::string> lines = {}) {
            lines.push_back("OK");
            return Step{"", std::move(lines), Ms(0), {}, {}, false};
        };
        if (pdu) {
            if (pdu->escaped) {
                return ok();
            }
            if (!lengthMatches(command, pdu->text)) {
                return Step{"", {"+CMS ERROR: 304"}, Ms(0), {}, {}, false};
            }
            return ok({"+CMGS: " + std::to_string(next++)});
        }
        if (command == "AT" || command == "ATE0" || command == "ATE1" || command == "AT+CMEE=1" ||
            command == "AT+CMGF=0" || startsWith(command, "AT+CNMI=") || command == "AT+CNMA") {
            return ok();
        }
        if (command == "AT+CPIN?") {
            return ok({"+CPIN: READY"});
        }
        if (command == "AT+CREG?") {
            return ok({"+CREG: 0,1"});
        }
        if (command == "AT+CSQ") {
            return ok({"+CSQ: 20,99"});
        }
        if (command == "AT+CGMI") {
            return ok({"Parlino"});
        }
        if (command == "AT+CGMM") {
            return ok({"Test Modem"});
        }
        if (command == "AT+CSMS=0") {
            return ok({"+CSMS: 1,1,1"});
        }
        if (command == "AT+CSCA?") {
            return ok({"+CSCA: \"+79000000000\",145"});
        }
        return Step{"", {"ERROR"}, Ms(0), {}, {}, false};
    };
}

std::string ModemSimulator::deliveredReport(int reference, const std::string& digits) {
    char octet[3];
    // Masked to one octet, so the reference fits the two hex digits: 300 becomes 2C.
    std::snprintf(octet, sizeof octet, "%02X", reference & 0xFF);
    std::string swapped;
    // Digits are written in swapped pairs, so "7900" becomes "9700". Only full pairs are taken, so
    // the number is expected to have an even count of digits.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        swapped += {digits[i + 1], digits[i]};
    }
    char length[3];
    std::snprintf(length, sizeof length, "%02X", static_cast<unsigned>(digits.size()));
    return "07919730071111F106" + std::string(octet) + length + "91" + swapped +
           "7210302100052172103021000521" + "00";
}
