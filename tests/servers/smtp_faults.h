#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "servers/smtp_script.h"

// The SMTP faults a send must survive, played by a scripted server against a
// send of three parts. Shared by the sender's tests and the window's.
namespace smtp_faults {

inline constexpr int kParts = 3;
// The three texts are compared whole with the recorded "failed: " event, so they must match the
// reported text letter for letter.
inline constexpr const char* kConnect = "Произошла ошибка при соеденение с сервером";
inline constexpr const char* kSend = "Произошла ошибка при отправке SMS";
inline constexpr const char* kDisconnect = "Произошла ошибка при отсоеденение от сервера";

using Answer = smtp_script::Answer;

// The answer to the n-th command starting with verb ("." for the n-th
// message body), instead of a willing server's.
struct Fault {
    // Compared with the text before the first space or colon, letter case included: "MAIL" matches
    // a line that begins "MAIL FROM:".
    std::string verb;
    // Counted from 1 over the whole script, not per message: as each part sends one RSET, the
    // second RSET opens part 2.
    int occurrence = 1;
    Answer answer;
};

struct Case {
    std::string name;
    Answer greeting;
    std::vector<Fault> faults;
    std::string message;  // empty: the send goes through
    int partsOut;         // parts the server accepted
};

inline Answer reply(std::string text) {
    return {std::move(text) + "\r\n"};
}
inline Answer dropped(std::string bytes = {}) {
    // The third field is drop. With no bytes the connection closes without any reply, with
    // "250-fi" it closes in the middle of one.
    return {std::move(bytes), false, true};
}
inline Answer stalled() {
    return {{}, false, false, true};
}

inline std::vector<Case> cases() {
    return {
        {"greeting 421", reply("421 busy"), {}, kConnect, 0},
        {"greeting 554", reply("554 go away"), {}, kConnect, 0},
        {"greeting never comes", stalled(), {}, kConnect, 0},
        {"dropped before the greeting", dropped(), {}, kConnect, 0},
        {"dropped inside the greeting", dropped("220-hel"), {}, kConnect, 0},
        {"HELO 500", reply("220 ok"), {{"HELO", 1, reply("500 what")}}, kConnect, 0},
        {"HELO 421", reply("220 ok"), {{"HELO", 1, reply("421 later")}}, kConnect, 0},
        {"dropped at HELO", reply("220 ok"), {{"HELO", 1, dropped()}}, kConnect, 0},
        {"RSET 421 at part 1", reply("220 ok"), {{"RSET", 1, reply("421 later")}}, kSend, 0},
        {"RSET 500 at part 2", reply("220 ok"), {{"RSET", 2, reply("500 what")}}, kSend, 1},
        {"MAIL 451 at part 2", reply("220 ok"), {{"MAIL", 2, reply("451 later")}}, kSend, 1},
        {"MAIL 550 at part 1", reply("220 ok"), {{"MAIL", 1, reply("550 no")}}, kSend, 0},
        {"RCPT 550 at part 2", reply("220 ok"), {{"RCPT", 2, reply("550 no such user")}}, kSend, 1},
        {"RCPT 451 at part 1, DATA would be taken",
         reply("220 ok"),
         {{"RCPT", 1, reply("451 try later")}},
         kSend,
         0},
        {"DATA 451 at part 3", reply("220 ok"), {{"DATA", 3, reply("451 later")}}, kSend, 2},
        {"DATA 554 at part 1", reply("220 ok"), {{"DATA", 1, reply("554 no")}}, kSend, 0},
        {"end of data 452 at part 2", reply("220 ok"), {{".", 2, reply("452 full")}}, kSend, 1},
        {"end of data 554 at part 3", reply("220 ok"), {{".", 3, reply("554 spam")}}, kSend, 2},
        {"dropped at RSET", reply("220 ok"), {{"RSET", 2, dropped()}}, kSend, 1},
        {"dropped at MAIL", reply("220 ok"), {{"MAIL", 1, dropped()}}, kSend, 0},
        {"dropped at RCPT", reply("220 ok"), {{"RCPT", 3, dropped()}}, kSend, 2},
        {"dropped at DATA", reply("220 ok"), {{"DATA", 2, dropped()}}, kSend, 1},
        {"dropped after the body", reply("220 ok"), {{".", 1, dropped()}}, kSend, 0},
        {"dropped inside a reply", reply("220 ok"), {{"MAIL", 2, dropped("250-fi")}}, kSend, 1},
        {"a stalled reply", reply("220 ok"), {{"DATA", 2, stalled()}}, kSend, 1},
        {"a broken reply", reply("220 ok"), {{"RSET", 3, reply("2x0 ok")}}, kSend, 2},
        {"QUIT 421", reply("220 ok"), {{"QUIT", 1, reply("421 bye")}}, kDisconnect, 3},
        {"dropped at QUIT", reply("220 ok"), {{"QUIT", 1, dropped()}}, kDisconnect, 3},
        {"replies one byte per read, several lines",
         {"220-mx\r\n220 ready\r\n", true},
         {{"HELO", 1, {"250-mx\r\n250-SIZE\r\n250 HELP\r\n", true}},
          {".", 2, {"250 queued\r\n", true}}},
         "",
         3},
        {"LF-only line ends", {"220 ready\n"}, {{"RSET", 1, {"250 ok\n"}}}, "", 3},
    };
}

// A willing server but for the case's faults.
inline smtp_script::Script script(const Case& c) {
    // Shared, because copying a std::function copies its captures: every copy of the script goes
    // on with the same count. The case is captured by value, so the script may outlive it.
    auto seen = std::make_shared<std::vector<std::string>>();
    return [c, seen](const smtp_script::Received& r) {
        // A command without a space or colon, such as DATA, is taken whole, since substr accepts
        // npos as a length.
        std::string verb = r.body ? "." : r.text.substr(0, r.text.find_first_of(" :"));
        seen->push_back(verb);
        // The current verb is already in the list, so its first occurrence gives 1. With the fault
        // {"MAIL", 2} only the second MAIL gets the fault's answer.
        int n = static_cast<int>(std::count(seen->begin(), seen->end(), verb));
        for (const auto& f : c.faults) {
            if (f.verb == verb && f.occurrence == n) {
                return f.answer;
            }
        }
        return smtp_script::willing(r);
    };
}

// What a send of the case's three parts reported, as a recording context
// writes it down: the progress of the parts the server took, then the
// case's message, if any, and the end.
inline void expectReported(const std::vector<std::string>& events, const Case& c) {
    std::vector<std::string> tail;
    if (!c.message.empty()) {
        tail.push_back("failed: " + c.message);
    }
    tail.push_back("finished");
    // One progress line must stand before the tail, and the check also keeps the index further
    // down from wrapping below zero. A case with a message has a tail of 2 and so needs 3 events.
    ASSERT_GE(events.size(), tail.size() + 1);
    EXPECT_EQ(std::vector<std::string>(events.end() - static_cast<long>(tail.size()), events.end()),
              tail);
    // The last progress before the tail: with 5 events and a tail of 2 it is event 2. A send that
    // fails at the greeting must still have reported 0 of 3.
    EXPECT_EQ(events[events.size() - tail.size() - 1],
              "Отправлено " + std::to_string(c.partsOut) + " из " + std::to_string(kParts));
}

}  // namespace smtp_faults
