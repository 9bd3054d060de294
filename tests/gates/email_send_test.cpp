/*
 * Sends mail through gates::runEmailSend over TCP connections and checks the reported events
 * against what the server received. The function takes an EmailSnapshot, a report, a stop flag and
 * an SmtpClient; the send helpers supply the last three and return the recorded events. The
 * snapshot carries its own number of parts, so each test has to state a total that fits its text
 * at 139 characters a part. MailSink shows the mails as a real server holds them, and
 * ScriptedServer shows the dialogue and plays the faults.
 */
#include "gates/email_send.h"

#include <gtest/gtest.h>

#include "servers/mail_sink.h"
#include "servers/scripted_server.h"
#include "servers/smtp_faults.h"
#include "support/recording_report.h"

using namespace std::chrono_literals;
using gates::EmailSnapshot;

namespace {

// Short limits keep the stalling cases quick.
const net::SmtpTimeouts kTimeouts{2s, 300ms};

// The caller gives the number of parts; it isn't worked out here. With 12 characters of address
// and 5 of subject, 150 characters of text need 2 parts and 400 need 3.
EmailSnapshot snapshotOf(std::string host, std::string text, int parts) {
    EmailSnapshot s;
    s.RecipientNumber = "0501234567";
    s.GatewayDomain = "sms.op.ua";
    s.SubjectText = "Hello";
    s.OwnAddress = "ivan@mail.ua";  // with the subject: 139 characters a part
    s.SmtpHost = std::move(host);
    s.MessageText = std::move(text);
    s.PartTotal = parts;
    return s;
}

// The flag belongs to the caller, so a test can set it before the run and look at it afterwards.
std::vector<std::string> send(const EmailSnapshot& s, std::atomic<bool>& stop) {
    RecordingReport report;
    net::SmtpClient client(kTimeouts);
    gates::runEmailSend(s, report, stop, client);
    return report.events();
}

// For tests that never stop: the flag is local and starts cleared.
std::vector<std::string> send(const EmailSnapshot& s) {
    std::atomic<bool> stop{false};
    return send(s, stop);
}

// What a real server holds of a part: the headers, then the text.
std::string heldPart(const std::string& subject, const std::string& text) {
    // No subject means no Subject line at all.
    std::string subjectLine = subject.empty() ? "" : "Subject: " + subject + "\r\n";
    return "From: ivan<ivan@mail.ua>\r\nTo: 0501234567@sms.op.ua\r\n" + subjectLine +
           "X-Mailer: Wirepost\r\nMime-Version: 1.0\r\n"
           "Content-Type: text/plain; charset=us-ascii\r\n\r\n\r\n" +
           text + "\r\n";
}

}  // namespace

TEST(EmailSend, EveryPartReachesARealServerIntact) {
    MailSink sink;
    ASSERT_TRUE(sink.running());
    // Dots at line starts, a lone "." line and "\r\n.\r\n" inside the text,
    // and a cut between the CR and the LF of a line break at 139.
    // A lone CR or LF at a cut goes as CR LF.
    const std::string head = ".first\r\n.\r\nmid\r\n.\r\nend" + std::string(116, 'x');
    const std::string ys(138, 'y');
    // 282 characters in all, cut after 139 and 278: the first cut splits a line break, the second
    // falls right before one.
    const std::string text = head + "\r\n" + ys + "\r\n.z";
    ASSERT_EQ(head.size(), 138u);
    auto events = send(snapshotOf(sink.address(), text, 3));
    EXPECT_EQ(events,
              (std::vector<std::string>{"started", "Отправлено 0 из 3", "Отправлено 1 из 3",
                                        "Отправлено 2 из 3", "Отправлено 3 из 3", "finished"}));
    auto mails = sink.mails();
    ASSERT_EQ(mails.size(), 3u);
    // The lone CR at the end of this part and the lone LF at the start of the next each arrive as
    // a whole line break, so the break shows up in both mails.
    EXPECT_EQ(mails[0].content, heldPart("Hello", head + "\r\n"));
    EXPECT_EQ(mails[1].content, heldPart("H2", "\r\n" + ys));
    EXPECT_EQ(mails[2].content, heldPart("H3", "\r\n.z"));
    for (const auto& mail : mails) {
        EXPECT_EQ(mail.from, "ivan@mail.ua");
        EXPECT_EQ(mail.recipients, std::vector<std::string>{"0501234567@sms.op.ua"});
    }
}

// The total is 1 even for an empty text, so one mail goes out with only the headers and an empty
// body.
TEST(EmailSend, EmptyTextIsOneEmptyPart) {
    MailSink sink;
    ASSERT_TRUE(sink.running());
    auto s = snapshotOf(sink.address(), "", 1);
    s.SubjectText = "";
    auto events = send(s);
    EXPECT_EQ(events.back(), "finished");
    EXPECT_EQ(events[events.size() - 2], "Отправлено 1 из 1");
    auto mails = sink.mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].content, heldPart("", ""));
}

// Two parts share one connection: RSET to DATA is repeated for each, while HELO and QUIT come
// once.
TEST(EmailSend, TheDialogueLineForLine) {
    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    auto s = snapshotOf(server.address(), std::string(150, 'a'), 2);
    send(s);
    EXPECT_EQ(server.commands(),
              (std::vector<std::string>{"HELO ivan", "RSET", "MAIL FROM:<ivan@mail.ua>",
                                        "RCPT TO:<0501234567@sms.op.ua>", "DATA", "RSET",
                                        "MAIL FROM:<ivan@mail.ua>",
                                        "RCPT TO:<0501234567@sms.op.ua>", "DATA", "QUIT"}));
    EXPECT_EQ(server.bodies().size(), 2u);
    EXPECT_EQ(server.connections(), 1);
}

TEST(EmailSend, FaultTable) {
    for (const auto& c : smtp_faults::cases()) {
        SCOPED_TRACE(c.name);
        ScriptedServer server(c.greeting, smtp_faults::script(c));
        auto events =
            send(snapshotOf(server.address(), std::string(400, 'a'), smtp_faults::kParts));
        // The expected end of the events. A row with an empty message is one that ends without a
        // failure, so its tail is "finished" alone.
        std::vector<std::string> tail;
        if (!c.message.empty()) {
            tail.push_back("failed: " + c.message);
        }
        tail.push_back("finished");
        ASSERT_GE(events.size(), tail.size() + 1);
        // Only the end is compared. With a failure the tail is two events and the last progress is
        // third from the end; without one it is second from the end.
        EXPECT_EQ(
            std::vector<std::string>(events.end() - static_cast<long>(tail.size()), events.end()),
            tail);
        // The last progress before the tail must show just the confirmed parts, whatever the fault
        // did to the part in flight.
        EXPECT_EQ(events[events.size() - tail.size() - 1],
                  gates::progressText(c.partsOut, smtp_faults::kParts));
        // The server may hold one text more than was confirmed, for instance when the reply to it
        // was lost.
        EXPECT_GE(server.bodies().size(), static_cast<std::size_t>(c.partsOut));
        EXPECT_TRUE(server.waitForClientClose()) << "the connection stays open";
    }
}

TEST(EmailSend, UnreachableOrUnnamedServer) {
    std::uint16_t closedPort;
    {
        // Destroying this server at the end of the block frees its port, which gives an address
        // where nobody answers.
        ScriptedServer gone(ScriptedServer::greeting220(), ScriptedServer::willing);
        closedPort = gone.port();
    }
    for (std::string host :
         {"127.0.0.1:" + std::to_string(closedPort), std::string("bad host"), std::string("")}) {
        auto events = send(snapshotOf(host, "text", 1));
        EXPECT_EQ(events, (std::vector<std::string>{
                              "started", "Отправлено 0 из 1",
                              std::string("failed: ") + gates::kConnectFailure, "finished"}))
            << host;
    }
}

TEST(EmailSend, RefusedSnapshotsPutNothingOnTheWire) {
    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    auto s = snapshotOf(server.address(), "text", 1);
    // The line break inside the number would turn one RCPT TO line into two.
    s.RecipientNumber = "0501234567>\r\nRCPT TO:<other@x";
    auto events = send(s);
    // Here a refused snapshot still ends with "finished", with the failure right before it, and no
    // connection is opened.
    EXPECT_EQ(events.back(), "finished");
    EXPECT_TRUE(events[events.size() - 2].starts_with("failed: "));
    EXPECT_EQ(server.connections(), 0);
}

TEST(EmailSend, StopBeforeThePartGoesOut) {
    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    std::atomic<bool> stop{true};
    auto events = send(snapshotOf(server.address(), std::string(400, 'a'), 3), stop);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "Отправлено 0 из 3", "finished"}));
    // The run takes the request and clears the flag, so the same flag can serve the next send.
    EXPECT_FALSE(stop.load());
    // The connection is made and greeted before the flag is looked at, then closed with QUIT
    // without starting a mail.
    EXPECT_EQ(server.commands(), (std::vector<std::string>{"HELO ivan", "QUIT"}));
}
