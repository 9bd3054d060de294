/*
 * Runs the real bearerbox, smsbox and fakesmsc programs as child processes and reads back the
 * messages that reached the SMS centre. Starting follows a fixed order: ports are picked, one
 * config file is written for both boxes, then bearerbox, smsbox and fakesmsc are spawned, each
 * polled until it is ready before the next one starts. Messages are not taken over a socket: they
 * are parsed from the log files fakesmsc writes, one file per run, and their concatenated parts
 * are joined here. The process ids, the run counter and the write end of fakesmsc's input pipe are
 * the state that starting, stopping and reading share.
 */
#include "servers/kannel.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <thread>
#include <tuple>

#include "common/utf8.h"
#include "servers/loopback_listener.h"

namespace {

constexpr const char* kBearerbox = "/usr/sbin/bearerbox";
constexpr const char* kSmsbox = "/usr/sbin/smsbox";
constexpr const char* kFakeSmsc = "/usr/lib/kannel/test/fakesmsc";
// Goes into the config file and, unescaped, into the status URL, so it has to keep to characters
// that need no quoting in either.
constexpr const char* kAdminPassword = "stand-admin";

using Clock = std::chrono::steady_clock;

sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    return addr;
}

// Returns a connected socket that the caller must close, or -1. The two-second limits on sending
// and receiving keep a box that accepts but never answers from blocking the polling loops, whose
// deadlines are checked only between two calls of their condition.
int connected(std::uint16_t port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr = loopback(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    timeval limit{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    return fd;
}

// The whole answer to a GET, or empty.
std::string get(std::uint16_t port, const std::string& target) {
    int fd = connected(port);
    if (fd < 0) {
        return {};
    }
    // Under HTTP/1.0 the server closes the connection after its answer, and that close is what
    // ends the reading loop below. If the receive limit runs out first, what has come so far is
    // returned.
    std::string request = "GET " + target + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
    std::string answer;
    if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) ==
        static_cast<ssize_t>(request.size())) {
        char chunk[4096];
        ssize_t n = 0;
        while ((n = ::recv(fd, chunk, sizeof chunk, 0)) > 0) {
            answer.append(chunk, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return answer;
}

// The condition is tried before the clock is looked at, so it runs at least once even with a zero
// limit. A condition that itself takes long can carry the wait past the deadline.
bool waitUntil(std::chrono::milliseconds within, const std::function<bool()>& ready) {
    const auto deadline = Clock::now() + within;
    while (!ready()) {
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Reaps the process as a side effect, so it can answer true only once for a pid: a later call gets
// an error from waitpid and returns false. Callers therefore set their pid to -1 as soon as this
// has been true.
bool exited(pid_t pid) {
    return ::waitpid(pid, nullptr, WNOHANG) == pid;
}

// Waits (bounded) until ready() holds while the process runs; one that
// ended is reaped and forgotten.
bool readyWhileRunning(pid_t& pid, const std::function<bool()>& ready) {
    bool gone = false;
    // The wait also stops when the process ends, so a box that fails at startup costs one poll
    // instead of ten seconds; gone then tells the two outcomes apart. A pid of -1 from a failed
    // spawn gives false without waiting.
    const bool done = pid > 0 && waitUntil(std::chrono::seconds(10), [&] {
                          gone = exited(pid);
                          return gone || ready();
                      });
    if (gone) {
        pid = -1;
    }
    return done && !gone;
}

// SIGTERM, then SIGKILL should it not end in time.
void end(pid_t& pid) {
    if (pid <= 0) {
        return;
    }
    ::kill(pid, SIGTERM);
    // A successful wait has already reaped the process; only after SIGKILL is the blocking waitpid
    // needed, so that no zombie is left.
    if (!waitUntil(std::chrono::seconds(5), [pid] { return exited(pid); })) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    pid = -1;
}

// Starts program with args, its standard input from input (or /dev/null)
// and its output into the file output.
pid_t spawn(std::vector<std::string> args, const std::filesystem::path& output, int input = -1) {
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which is taken by value and so can be handed
    // over as the char* that posix_spawn wants. The strings must not change or move until the call
    // returns.
    for (auto& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const std::string out = output.string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input >= 0) {
        posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
    // File actions run in the order they were added, so standard output is already the file when
    // standard error is made a copy of it. Both then append to the same log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// fakesmsc writes its fields URL-encoded.
std::string urlDecoded(std::string_view text) {
    auto hex = [](char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                      : -1;
    };
    std::string out;
    // A percent sign without two hex digits after it is kept as it stands: "%41+%zz" becomes "A
    // %zz".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 &&
                   hex(text[i + 2]) >= 0) {
            out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// UCS-2 as fakesmsc writes it: big-endian units.
std::string fromUcs2(std::string_view bytes) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // The casts to unsigned char keep a byte of 0x80 or more from being sign-extended into the
        // other half. The bytes 04 1F give the unit 0x041F; an odd last byte is dropped by the
        // loop's condition.
        units.push_back(static_cast<char16_t>((static_cast<unsigned char>(bytes[i]) << 8) |
                                              static_cast<unsigned char>(bytes[i + 1])));
    }
    return utf8::fromUtf16(units);
}

// A part's line does not say its coding: UCS-2 it is where every unit's
// high byte is a control character's, as Latin, Cyrillic and the other
// alphabets of the tests have it, and no 7-bit text could.
bool looksUcs2(std::string_view bytes) {
    if (bytes.empty() || bytes.size() % 2 != 0) {
        return false;
    }
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        if (static_cast<unsigned char>(bytes[i]) >= 0x20) {
            return false;
        }
    }
    return true;
}

struct Part {
    std::string from;
    std::string to;
    std::string text;  // UTF-8, or the raw bytes of a part until joined
    std::string udh;
};

// "SENDER RECEIVER text TEXT", "... ucs-2 URLENCODED", "... data URLENCODED"
// or "... udh URLENCODED data URLENCODED".
std::optional<Part> parsePart(const std::string& line) {
    std::istringstream fields(line);
    Part part;
    std::string type;
    if (!(fields >> part.from >> part.to >> type)) {
        return std::nullopt;
    }
    std::string rest;
    std::getline(fields, rest);
    // Only the separator after the type is removed: further leading spaces belong to the text
    // itself and must survive.
    if (!rest.empty() && rest.front() == ' ') {
        rest.erase(0, 1);
    }
    if (type == "text") {
        part.text = rest;
    } else if (type == "ucs-2") {
        part.text = fromUcs2(urlDecoded(rest));
    } else if (type == "data") {
        part.text = urlDecoded(rest);
    } else if (type == "udh") {
        // The header and the body are still URL-encoded at this point, so they are split first and
        // decoded afterwards; otherwise a decoded byte sequence could look like the separator. The
        // 6 skipped below is the length of " data ".
        auto data = rest.find(" data ");
        if (data == std::string::npos) {
            return std::nullopt;
        }
        part.udh = urlDecoded(rest.substr(0, data));
        part.text = urlDecoded(rest.substr(data + 6));
    } else {
        return std::nullopt;
    }
    return part;
}

// The concatenation header's reference, count and number, if it has one.
struct Concatenation {
    int reference = 0;
    int count = 1;
    int number = 1;
};

// Walks the header's elements, each an identifier, a length and that many bytes, starting at 1 to
// pass the header's own length byte. 05 00 03 2A 02 01 gives reference 42, count 2, number 1; the
// form with a two-byte reference, 06 08 04 01 2A 02 01, gives reference 298 with the same count
// and number. Other elements are skipped by their length, and one that claims more bytes than
// there are ends the search.
std::optional<Concatenation> concatenation(std::string_view udh) {
    auto byte = [&udh](std::size_t i) { return static_cast<unsigned char>(udh[i]); };
    for (std::size_t i = 1; i + 1 < udh.size(); i += 2 + byte(i + 1)) {
        const std::size_t length = byte(i + 1);
        if (i + 2 + length > udh.size()) {
            break;
        }
        if (byte(i) == 0x00 && length == 3) {
            return Concatenation{byte(i + 2), byte(i + 3), byte(i + 4)};
        }
        if (byte(i) == 0x08 && length == 4) {
            return Concatenation{byte(i + 2) << 8 | byte(i + 3), byte(i + 4), byte(i + 5)};
        }
    }
    return std::nullopt;
}

// The lines of fakesmsc's log that tell a message it got: "... DEBUG: Got
// message N: <LINE>".
std::vector<std::string> gotLines(const std::string& log) {
    static const std::string kMark = "] DEBUG: Got message ";
    std::vector<std::string> lines;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        auto mark = line.find(kMark);
        auto open = mark == std::string::npos ? mark : line.find(": <", mark);
        // A line that lacks the closing bracket is passed over, so one still being written can be
        // picked up by a later read. The cut takes what lies between the brackets: 3 characters of
        // ": <" before it and one ">" after it, hence the 4 in the length.
        if (open != std::string::npos && line.ends_with('>')) {
            lines.push_back(line.substr(open + 3, line.size() - open - 4));
        }
    }
    return lines;
}

}  // namespace

std::string KannelStand::missing() {
    for (const char* program : {kBearerbox, kSmsbox, kFakeSmsc}) {
        if (::access(program, X_OK) != 0) {
            return std::string(program) +
                   " is not installed (scripts/setup.sh installs kannel and kannel-extras)";
        }
    }
    return {};
}

// With a program missing, nothing is started and running_ stays false, so tests have to ask
// running() before they use the stand.
KannelStand::KannelStand(std::string globalSender) {
    if (!missing().empty()) {
        return;
    }
    // Another process may take a free port first: then a box ends and the
    // next ports are tried.
    for (int attempt = 0; attempt < 3 && !running_; ++attempt) {
        running_ = start(globalSender);
        // A failed attempt may leave some of the processes up; they are ended here, because the
        // next attempt overwrites the ports and the pids.
        if (!running_) {
            stopAll();
        }
    }
}

KannelStand::~KannelStand() {
    stopAll();
}

void KannelStand::writeConfig(const std::string& globalSender) const {
    std::ofstream out(folder_.path() / "kannel.conf");
    const std::string folder = folder_.path().string();
    out << "group = core\n"
        << "admin-port = " << ports_.admin << "\n"
        << "admin-interface = 127.0.0.1\n"
        << "admin-password = " << kAdminPassword << "\n"
        << "admin-deny-ip = \"*.*.*.*\"\n"
        << "admin-allow-ip = \"127.0.0.1\"\n"
        << "smsbox-port = " << ports_.smsbox << "\n"
        << "smsbox-interface = 127.0.0.1\n"
        << "box-deny-ip = \"*.*.*.*\"\n"
        << "box-allow-ip = \"127.0.0.1\"\n"
        << "log-file = \"" << folder << "/bearerbox.log\"\n"
        << "log-level = 1\n"
        << "access-log = \"" << folder << "/access.log\"\n"
        << "\n"
        << "group = smsc\n"
        << "smsc = fake\n"
        << "smsc-id = fake\n"
        << "port = " << ports_.smsc << "\n"
        << "connect-allow-ip = \"127.0.0.1\"\n"
        << "\n"
        << "group = smsbox\n"
        << "bearerbox-host = 127.0.0.1\n"
        << "bearerbox-port = " << ports_.smsbox << "\n"
        << "sendsms-port = " << ports_.sendsms << "\n"
        << "sendsms-interface = 127.0.0.1\n";
    // The setting belongs to the smsbox group, so it must be written before the blank line that
    // closes that group.
    if (!globalSender.empty()) {
        out << "global-sender = \"" << globalSender << "\"\n";
    }
    out << "log-file = \"" << folder << "/smsbox.log\"\n"
        << "log-level = 1\n"
        << "\n"
        << "group = sendsms-user\n"
        << "username = " << user() << "\n"
        << "password = " << password() << "\n"
        << "concatenation = true\n"
        << "max-messages = 10\n"
        << "user-deny-ip = \"*.*.*.*\"\n"
        << "user-allow-ip = \"127.0.0.1\"\n"
        << "\n"
        << "group = sms-service\n"
        << "keyword = default\n"
        << "text = \"No service here\"\n";
}

bool KannelStand::start(const std::string& globalSender) {
    // Each probe closes its socket before the next one opens, so the system may hand out the same
    // number twice. Such a draw is given up below and costs one of the constructor's attempts.
    ports_ = {freeLoopbackPort(), freeLoopbackPort(), freeLoopbackPort(), freeLoopbackPort()};
    if (ports_.admin == ports_.smsbox || ports_.admin == ports_.smsc ||
        ports_.admin == ports_.sendsms || ports_.smsbox == ports_.smsc ||
        ports_.smsbox == ports_.sendsms || ports_.smsc == ports_.sendsms) {
        return false;
    }
    writeConfig(globalSender);
    const std::string config = (folder_.path() / "kannel.conf").string();
    bearerbox_ = spawn({kBearerbox, config}, folder_.path() / "bearerbox.out");
    // smsbox gives up at once when bearerbox does not take it yet.
    if (!readyWhileRunning(bearerbox_, [this] { return acceptsOnLoopback(ports_.smsbox); })) {
        return false;
    }
    smsbox_ = spawn({kSmsbox, config}, folder_.path() / "smsbox.out");
    // Any HTTP status will do, a refusal too: the request carries no credentials and only shows
    // that smsbox is listening and answering.
    if (!readyWhileRunning(smsbox_, [this] {
            return get(ports_.sendsms, "/cgi-bin/sendsms").starts_with("HTTP/");
        })) {
        return false;
    }
    return startSmsCentre();
}

// Picks the first word in the brackets after the fake centre's name on bearerbox's status page:
// from "FAKE:20001 (online 12s" it returns "online". The result is empty when the page does not
// answer or has no such entry, which callers must not take for a state of its own.
std::string KannelStand::smscState() const {
    std::string status = get(ports_.admin, std::string("/status.txt?password=") + kAdminPassword);
    auto at = status.find("FAKE:" + std::to_string(ports_.smsc) + " (");
    if (at == std::string::npos) {
        return {};
    }
    at = status.find('(', at) + 1;
    return status.substr(at, status.find_first_of(" ,)", at) - at);
}

bool KannelStand::startSmsCentre() {
    if (smsc_ > 0) {
        return true;
    }
    int input[2];
    if (::pipe2(input, O_CLOEXEC) != 0) {
        return false;
    }
    // Counted up before the spawn because the number names the log file, and received() reads the
    // logs from 1 up to this count. A restart thus keeps the messages of earlier runs.
    ++smscRuns_;
    // The child gets the read end as its standard input, so this process closes its own copy right
    // after. The write end stays open in smscInput_ for as long as fakesmsc should go on reading.
    // Both ends are close-on-exec, so no other child can hold the pipe open.
    smsc_ = spawn({kFakeSmsc, "-H", "127.0.0.1", "-r", std::to_string(ports_.smsc)},
                  folder_.path() / ("fakesmsc-" + std::to_string(smscRuns_) + ".log"), input[0]);
    ::close(input[0]);
    smscInput_ = input[1];
    return readyWhileRunning(smsc_, [this] { return smscState() == "online"; });
}

bool KannelStand::stopSmsCentre() {
    if (smsc_ <= 0) {
        return true;
    }
    ::close(smscInput_);
    smscInput_ = -1;
    end(smsc_);
    // An empty state only means that the status could not be read, so the wait goes on until
    // bearerbox reports something other than "online".
    return waitUntil(std::chrono::seconds(10), [this] {
        std::string state = smscState();
        return !state.empty() && state != "online";
    });
}

// Ends the processes in the reverse order of their start. Pids of -1 are skipped and the pipe is
// closed only when open, so this works after a partial start and may be called again.
void KannelStand::stopAll() {
    if (smscInput_ >= 0) {
        ::close(smscInput_);
        smscInput_ = -1;
    }
    end(smsc_);
    end(smsbox_);
    end(bearerbox_);
}

// Reads every run's log afresh on each call and keeps no state between calls. The pending parts
// outlive the loop over the runs, so a message whose parts fell on both sides of a restart of
// fakesmsc is still joined.
std::vector<KannelStand::Sms> KannelStand::received() const {
    std::vector<Sms> whole;
    // The parts of a message not yet whole, by sender, recipient and reference.
    std::map<std::tuple<std::string, std::string, int>, std::pair<std::size_t, std::map<int, Part>>>
        pending;
    for (int run = 1; run <= smscRuns_; ++run) {
        auto log = readFile(folder_.path() / ("fakesmsc-" + std::to_string(run) + ".log"));
        for (const auto& line : gotLines(log)) {
            auto part = parsePart(line);
            if (!part) {
                continue;
            }
            auto concat = concatenation(part->udh);
            // A header with a count of one or none at all is a message complete in itself.
            if (!concat || concat->count <= 1) {
                whole.push_back({part->from, part->to, part->text, 1});
                continue;
            }
            auto key = std::make_tuple(part->from, part->to, concat->reference);
            // The map holds the message's index in whole, not a reference to it, since a later
            // push_back may move the elements. The placeholder added for a new key has zero parts,
            // which marks it as incomplete.
            auto [at, fresh] = pending.try_emplace(key);
            if (fresh) {
                // Its place among the messages is its first part's.
                at->second.first = whole.size();
                whole.push_back({part->from, part->to, {}, 0});
            }
            // Keyed by part number, so parts that arrive out of order are joined in the right
            // order, and a repeated part replaces the earlier one instead of counting twice.
            at->second.second[concat->number] = *part;
            if (static_cast<int>(at->second.second.size()) == concat->count) {
                std::string bytes;
                for (const auto& [number, piece] : at->second.second) {
                    bytes += piece.text;
                }
                Sms& sms = whole[at->second.first];
                // Decoded only after joining, so that a surrogate pair cut between two parts comes
                // together first.
                sms.text = looksUcs2(bytes) ? fromUcs2(bytes) : bytes;
                sms.parts = concat->count;
                // Forgotten once whole, so that a later message with the same sender, recipient
                // and reference starts a new entry.
                pending.erase(at);
            }
        }
    }
    std::vector<Sms> out;
    // Drops the placeholders of messages whose parts have not all come.
    for (auto& sms : whole) {
        if (sms.parts > 0) {
            out.push_back(std::move(sms));
        }
    }
    return out;
}

// On a timeout it returns what there is, which may be fewer than count, so the caller has to check
// the size.
std::vector<KannelStand::Sms> KannelStand::awaitReceived(std::size_t count,
                                                         std::chrono::milliseconds within) const {
    std::vector<Sms> got;
    waitUntil(within, [&] {
        got = received();
        return got.size() >= count;
    });
    return got;
}

std::string KannelStand::log() const {
    std::string text;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
        // Takes in the logs the boxes write themselves as well as their captured output, but not
        // kannel.conf. The files come in whatever order the directory gives.
        if (entry.path().extension() == ".out" || entry.path().extension() == ".log") {
            text += "== " + entry.path().filename().string() + "\n" + readFile(entry.path());
        }
    }
    return text;
}
