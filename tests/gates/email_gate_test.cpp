/*
 * Sends mail through the e-mail gate over real TCP sockets and checks both the events the user
 * would see and what the server at the other end got. A test fills a Mail, and send() builds a
 * gate from it, runs it in a RecordingContext and returns the events in order. The other end is
 * either a MailSink, which keeps the mails it took, or a ScriptedServer, which answers as told and
 * records commands, bodies and connections. The first group of tests covers plain sending, the
 * second TLS and sign-in. The server has to be up before send(), since its address goes into the
 * Mail, and certificates have to be made before a ScriptedServer starts its thread.
 */
#include "gates/logic/email_gate.h"

#include <gtest/gtest.h>

#include "common/cp1251.h"
#include "net/tcp_connection.h"
#include "servers/mail_sink.h"
#include "servers/scripted_server.h"
#include "servers/smtp_faults.h"
#include "servers/test_certificates.h"
#include "support/recording_context.h"

using namespace std::chrono_literals;

namespace {

// Short limits keep the stalling cases quick.
const net::SmtpTimeouts kTimeouts{2s, 300ms};

// What the e-mail gate is given: the message and the settings.
struct Mail {
    gates::Outgoing outgoing;
    std::string ownAddress = "ivan@mail.ua";  // with the subject: 139 characters a part
    std::string host;
    net::SmtpLogin access;
    // A fixed date and id, so that whole mails can be compared byte for byte with heldPart(). A
    // test that wants a real date puts gates::stampNow here instead.
    std::function<gates::MailStamp()> stamp = [] {
        return gates::MailStamp{"Sun, 03 Jan 2027 20:24:34 +0200", "a1"};
    };
};

// The starting point that the tests change field by field. The host is taken as given: an address
// with a port, a malformed name or an empty string all go through to the gate. Login settings stay
// at their defaults, so no security is asked for and no user is named.
Mail mailOf(std::string host, std::string text) {
    Mail m;
    m.outgoing.number = "0501234567";
    m.outgoing.operatorDomain = "sms.op.ua";
    m.outgoing.subject = "Hello";
    m.outgoing.text = std::move(text);
    m.host = std::move(host);
    return m;
}

// Runs one whole send and returns its events. They begin with "started" once the message is
// accepted and end with "finished"; a message refused beforehand gives a single "failed: ..."
// event and no "finished", which is how the tests tell the two kinds of failure apart.
std::vector<std::string> send(const Mail& m, bool stop = false) {
    gates::EmailGate gate(m.ownAddress, m.host, m.access, m.stamp);
    RecordingContext context([] { return std::make_shared<net::TcpConnection>(); },
                             {kTimeouts, {}, "localhost"});
    // Set before run(), so the stop is already asked for when the send begins; no second thread or
    // timing is involved.
    context.stop = stop;
    return context.run(gate, m.outgoing);
}

// What a real server holds of a part: the headers, then the text.
std::string heldPart(const std::string& subject, const std::string& text) {
    // An empty subject leaves the header line out altogether rather than sending an empty one.
    std::string subjectLine = subject.empty() ? "" : "Subject: " + subject + "\r\n";
    // Fits only mails that are ASCII throughout, as the charset is fixed and there is no transfer
    // encoding line. Of the three line breaks before the text, the first ends the last header, the
    // second ends the headers and the third is an empty first line of the body. The line break
    // after the text is added to whatever the text itself ends with.
    return "From: ivan<ivan@mail.ua>\r\nTo: 0501234567@sms.op.ua\r\n"
           "Date: Sun, 03 Jan 2027 20:24:34 +0200\r\nMessage-ID: <a1@[127.0.0.1]>\r\n" +
           subjectLine +
           "X-Mailer: Wirepost\r\nMime-Version: 1.0\r\n"
           "Content-Type: text/plain; charset=us-ascii\r\n\r\n\r\n" +
           text + "\r\n";
}

}  // namespace

// The text is 138 + 2 + 138 + 2 + 2 = 282 characters, so at 139 a part it goes as 139, 139 and 4.
// The first part ends in the CR of the first line break and the second begins with its LF, while
// the third starts with a whole line break and then a dot.
TEST(EmailSend, EveryPartReachesARealServerIntact) {
    MailSink sink;
    ASSERT_TRUE(sink.running());
    // Dots at line starts, a lone "." line and "\r\n.\r\n" inside the text,
    // and a cut between the CR and the LF of a line break at 139.
    // A lone CR or LF at a cut goes as CR LF.
    const std::string head = ".first\r\n.\r\nmid\r\n.\r\nend" + std::string(116, 'x');
    // 138 and not 139, because the LF left over from the cut takes the first place in the second
    // part.
    const std::string ys(138, 'y');
    const std::string text = head + "\r\n" + ys + "\r\n.z";
    ASSERT_EQ(head.size(), 138u);
    auto events = send(mailOf(sink.address(), text));
    EXPECT_EQ(events,
              (std::vector<std::string>{"started", "Отправлено 0 из 3", "Отправлено 1 из 3",
                                        "Отправлено 2 из 3", "Отправлено 3 из 3", "finished"}));
    auto mails = sink.mails();
    ASSERT_EQ(mails.size(), 3u);
    // The sink holds the text after the doubled dots of the protocol are undone, so the dots
    // appear here as the user typed them. The lone CR at the cut has become a full line break, and
    // heldPart() adds one more.
    EXPECT_EQ(mails[0].content, heldPart("Hello", head + "\r\n"));
    EXPECT_EQ(mails[1].content, heldPart("H2", "\r\n" + ys));
    EXPECT_EQ(mails[2].content, heldPart("H3", "\r\n.z"));
    for (const auto& mail : mails) {
        EXPECT_EQ(mail.from, "ivan@mail.ua");
        EXPECT_EQ(mail.recipients, std::vector<std::string>{"0501234567@sms.op.ua"});
    }
}

// A mail reader gets back what the user wrote, whether the text went as it
// is (8BITMIME after EHLO) or quoted-printable (after HELO).
TEST(EmailSend, AMailReaderReadsTheCyrillicBack) {
    const auto& certificates = TestCertificates::get();
    // The server's options and the client's security go together: without options the client says
    // HELO and has to encode the text, with STARTTLS it says EHLO and may learn that 8-bit text is
    // welcome.
    struct Case {
        const char* name;
        QStringList server;
        smtp::Security security;
        std::string encoding;
    };
    const Case cases[] = {
        {"HELO", {}, smtp::Security::None, "quoted-printable"},
        {"STARTTLS, 8BITMIME", certificates.starttls(), smtp::Security::StartTls, "8bit"},
    };
    // "Привет, мир! = 100%" and a second line, a subject long enough to fold.
    // Then the same beyond the code page: the whole mail in UTF-8.
    const std::pair<std::string, std::string> texts[] = {
        {cp1251::toUtf8(
             "\xcf\xf0\xe8\xe2\xe5\xf2, \xec\xe8\xf0! = 100% \r\n.\xc2\xf2\xee\xf0\xe0\xff"),
         cp1251::toUtf8("\xd2\xe5\xec\xe0 " + std::string(40, '\xff'))},
        {"Привет, Zürich! Καλημέρα 😀 = 100% \r\n.🇺🇦", "Тема " + std::string(20, 'x') + " ĳ😀😀😀😀😀"},
    };
    for (const auto& c : cases) {
        for (const auto& [text, subject] : texts) {
            SCOPED_TRACE(c.name);
            MailSink sink(c.server);
            ASSERT_TRUE(sink.running());
            // The parsed view is compared instead of the raw bytes, because the encoding differs
            // from row to row while the meaning must not. This test also takes the real stamp, so
            // date and id can be checked only for their form: an offset in the date, and an id in
            // angle brackets that ends with the address of this end.
            auto m = mailOf(sink.address(), text);
            m.outgoing.subject = subject;
            m.access.security = c.security;
            m.access.caFile = certificates.caFile();
            m.stamp = gates::stampNow;
            auto events = send(m);
            EXPECT_EQ(events.back(), "finished");
            EXPECT_EQ(events[events.size() - 2], "Отправлено 1 из 1");
            auto mails = sink.mails();
            ASSERT_EQ(mails.size(), 1u);
            EXPECT_NE(
                mails[0].content.find("\r\nContent-Transfer-Encoding: " + c.encoding + "\r\n"),
                std::string::npos);
            const auto& read = mails[0].read;
            EXPECT_EQ(read.subject, subject);
            // The line break in front is the empty first line that the body has before the text,
            // the one behind is the end of the last line.
            EXPECT_EQ(read.text, "\r\n" + text + "\r\n");
            EXPECT_TRUE(read.dateHasOffset) << read.date;
            EXPECT_TRUE(read.messageId.starts_with("<") &&
                        read.messageId.ends_with("@[127.0.0.1]>"))
                << read.messageId;
            // Compared with an empty list, not tested for emptiness, so that a failure prints the
            // defects found.
            EXPECT_EQ(read.defects, std::vector<std::string>{});
        }
    }
}

// An empty text still makes a mail: it counts as one part, and the progress runs to 1 of 1. The
// subject is empty too, so this also shows a mail without a Subject line.
TEST(EmailSend, EmptyTextIsOneEmptyPart) {
    MailSink sink;
    ASSERT_TRUE(sink.running());
    auto s = mailOf(sink.address(), "");
    s.outgoing.subject = "";
    auto events = send(s);
    EXPECT_EQ(events.back(), "finished");
    EXPECT_EQ(events[events.size() - 2], "Отправлено 1 из 1");
    auto mails = sink.mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].content, heldPart("", ""));
}

// 150 characters make two parts, 139 and 11. Both go over one connection with a single HELO and
// QUIT, and RSET opens each mail so that nothing of the one before it lingers. The mail bodies are
// not in commands(); the server keeps them apart in bodies().
TEST(EmailSend, TheDialogueLineForLine) {
    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    auto s = mailOf(server.address(), std::string(150, 'a'));
    send(s);
    EXPECT_EQ(server.commands(),
              (std::vector<std::string>{"HELO [127.0.0.1]", "RSET", "MAIL FROM:<ivan@mail.ua>",
                                        "RCPT TO:<0501234567@sms.op.ua>", "DATA", "RSET",
                                        "MAIL FROM:<ivan@mail.ua>",
                                        "RCPT TO:<0501234567@sms.op.ua>", "DATA", "QUIT"}));
    EXPECT_EQ(server.bodies().size(), 2u);
    EXPECT_EQ(server.connections(), 1);
}

// The whole table is played in memory by the plain tests; these rows show
// the socket's share: split replies, a dropped and a silent server.
TEST(EmailSend, FaultRowsOverASocket) {
    // These names must equal those in smtp_faults::cases() to the letter, since a case whose name
    // is not listed here is passed over.
    const std::vector<std::string> rows = {"replies one byte per read, several lines",
                                           "dropped inside a reply", "a stalled reply",
                                           "greeting never comes", "dropped at QUIT"};
    for (const auto& c : smtp_faults::cases()) {
        if (std::find(rows.begin(), rows.end(), c.name) == rows.end()) {
            continue;
        }
        SCOPED_TRACE(c.name);
        ScriptedServer server(c.greeting, smtp_faults::script(c));
        // A multiple of 139 gives exactly kParts full parts, the number the fault table counts
        // with.
        auto events = send(mailOf(server.address(), std::string(139 * smtp_faults::kParts, 'a')));
        smtp_faults::expectReported(events, c);
        // At least, not exactly: a body can reach the server and its reply still be lost, and then
        // the part is not reported as sent.
        EXPECT_GE(server.bodies().size(), static_cast<std::size_t>(c.partsOut));
        EXPECT_TRUE(server.waitForClientClose()) << "the connection stays open";
    }
}

TEST(EmailSend, UnreachableOrUnnamedServer) {
    std::uint16_t closedPort;
    {
        // The server lives just long enough to be given a free port. Once the block ends nothing
        // listens there, so a connection to that port is refused at once instead of running into
        // the time limit.
        ScriptedServer gone(ScriptedServer::greeting220(), ScriptedServer::willing);
        closedPort = gone.port();
    }
    for (std::string host :
         {"127.0.0.1:" + std::to_string(closedPort), std::string("bad host"), std::string("")}) {
        // All three hosts give the same events: the progress line for zero parts comes before the
        // connection is tried, and a host that cannot be used is reported like one that cannot be
        // reached.
        auto events = send(mailOf(host, "text"));
        EXPECT_EQ(events, (std::vector<std::string>{
                              "started", "Отправлено 0 из 1",
                              std::string("failed: ") + gates::kConnectFailure, "finished"}))
            << host;
    }
}

TEST(EmailSend, RefusedSnapshotsPutNothingOnTheWire) {
    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    auto s = mailOf(server.address(), "text");
    // Put into RCPT TO as it is, this number would end the line early and add a recipient of its
    // own. The gate has to refuse it before it connects, hence the single event and no connection.
    s.outgoing.number = "0501234567>\r\nRCPT TO:<other@x";
    auto events = send(s);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].starts_with("failed: "));
    EXPECT_EQ(server.connections(), 0);
}

TEST(EmailSend, StopBeforeThePartGoesOut) {
    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    // 400 characters are three parts (139, 139 and 122), and none goes out. The connection is
    // still opened and closed politely, with a greeting and QUIT but no RSET or MAIL between them.
    auto events = send(mailOf(server.address(), std::string(400, 'a')), true);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "Отправлено 0 из 3", "finished"}));
    EXPECT_EQ(server.commands(), (std::vector<std::string>{"HELO [127.0.0.1]", "QUIT"}));
}

namespace {

const std::string kUser = "ivan@mail.ua";
// The login holds the password in the code page, while signIn() gives the server its UTF-8 form.
// Signing in therefore works only if the password is converted on its way to the wire.
const std::string kPassword = "p\xe0ss w0rd";  // Windows-1251: "pаss w0rd", a Cyrillic "а"
const std::string kPasswordUtf8 = "p\xd0\xb0ss w0rd";

// A message of two parts, 139 and 11 characters, with the test authority trusted. An empty user
// means no sign-in, even where a password is given.
Mail secured(std::string host, smtp::Security security, std::string user = {},
             std::string password = {}) {
    auto s = mailOf(std::move(host), std::string(150, 'a'));
    s.access.security = security;
    s.access.user = std::move(user);
    s.access.password = std::move(password);
    s.access.caFile = TestCertificates::get().caFile();
    return s;
}

QStringList signIn() {
    return {"--auth", QString::fromStdString(kUser), QString::fromStdString(kPasswordUtf8)};
}

}  // namespace

// Two parts in each row show that the connection stays usable after the first mail, over STARTTLS
// as well as over TLS from the first byte. Every row passes the same password; the user decides
// whether it is used.
TEST(EmailSendSecured, EachSecurityGoesThroughToARealServer) {
    const auto& certificates = TestCertificates::get();
    ASSERT_TRUE(certificates.made());
    struct Case {
        const char* name;
        QStringList server;
        smtp::Security security;
        std::string user;
    };
    const Case cases[] = {
        {"STARTTLS", certificates.starttls(), smtp::Security::StartTls, ""},
        {"STARTTLS, AUTH PLAIN", certificates.starttls() + signIn(), smtp::Security::StartTls,
         kUser},
        {"STARTTLS, AUTH LOGIN",
         certificates.starttls() + signIn() + QStringList{"--auth-login-only"},
         smtp::Security::StartTls, kUser},
        {"TLS", certificates.tls(), smtp::Security::Tls, ""},
        {"TLS, AUTH PLAIN", certificates.tls() + signIn(), smtp::Security::Tls, kUser},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MailSink sink(c.server);
        ASSERT_TRUE(sink.running());
        auto events = send(secured(sink.address(), c.security, c.user, kPassword));
        EXPECT_EQ(events,
                  (std::vector<std::string>{"started", "Отправлено 0 из 2", "Отправлено 1 из 2",
                                            "Отправлено 2 из 2", "finished"}));
        auto mails = sink.mails();
        ASSERT_EQ(mails.size(), 2u);
        EXPECT_EQ(mails[1].content, heldPart("H2", std::string(11, 'a')));
        EXPECT_EQ(mails[0].recipients, std::vector<std::string>{"0501234567@sms.op.ua"});
    }
}

TEST(EmailSendSecured, FaultsAgainstARealServer) {
    const auto& certificates = TestCertificates::get();
    ASSERT_TRUE(certificates.made());
    struct Case {
        const char* name;
        QStringList server;
        smtp::Security security;
        std::string user;
        std::string password;
        std::string message;
        // Comes last and has a default, so that just the one row about an unknown authority needs
        // to name it.
        bool trustTheAuthority = true;
    };
    const std::string kCertificate = "Сертификат сервера не прошёл проверку: ";
    const Case cases[] = {
        {"no STARTTLS offered",
         {},
         smtp::Security::StartTls,
         "",
         "",
         "Сервер не предлагает STARTTLS; без шифрования письма не отправляются"},
        {"a certificate for another host", certificates.starttls("other"), smtp::Security::StartTls,
         "", "", kCertificate + "сертификат выдан другому серверу"},
        {"an expired certificate", certificates.tls("expired"), smtp::Security::Tls, "", "",
         kCertificate + "срок действия сертификата истёк"},
        {"an authority not trusted", certificates.tls(), smtp::Security::Tls, "", "",
         kCertificate + "сертификат выдан неизвестным удостоверяющим центром", false},
        {"AUTH refused", certificates.starttls() + signIn(), smtp::Security::StartTls, kUser,
         "wrong", "Сервер отказал во входе: 535 5.7.8 Authentication credentials invalid"},
        {"AUTH offered only before TLS",
         certificates.starttls() + QStringList{"--auth-in-clear-only"}, smtp::Security::StartTls,
         kUser, kPassword,
         "Сервер не предлагает вход по паролю (AUTH PLAIN или AUTH LOGIN) по защищённому "
         "соединению"},
        {"mail without the sign-in the server requires", certificates.tls() + signIn(),
         smtp::Security::Tls, "", "", gates::kSendFailure},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MailSink sink(c.server);
        ASSERT_TRUE(sink.running());
        auto s = secured(sink.address(), c.security, c.user, c.password);
        if (!c.trustTheAuthority) {
            // Without the file the client no longer knows the authority that signed the server's
            // certificate, and the same server that works in the test above has to be turned down.
            s.access.caFile.clear();
        }
        auto events = send(s);
        // Stops the test before events.size() - 2 can wrap around: the size is unsigned, and the
        // reason for a failure is the last event but one.
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[events.size() - 2], "failed: " + c.message);
        EXPECT_EQ(events.back(), "finished");
        // The failure must come before any mail is taken; a mail kept here would mean it was sent
        // in spite of the fault.
        EXPECT_TRUE(sink.mails().empty());
    }
}

TEST(EmailSendSecured, FaultsOfAScriptedServer) {
    // Made before any server thread runs: a fork beside threads is a hazard.
    ASSERT_TRUE(TestCertificates::get().made());
    using smtp_faults::dropped;
    using smtp_faults::reply;
    const std::string kTls = "Не удалось установить защищённое соединение с сервером";
    struct Case {
        const char* name;
        ScriptedServer::Answer greeting;
        ScriptedServer::Answer toStartTls;
        smtp::Security security;
        // Compared as a prefix, so that details may follow the fixed words.
        std::string message;  // the start of it
    };
    const Case cases[] = {
        {"dropped at the TLS handshake after STARTTLS", reply("220 ok"), dropped("220 go\r\n"),
         smtp::Security::StartTls, kTls},
        {"dropped at the TLS handshake of the first byte",
         dropped(),
         {},
         smtp::Security::Tls,
         kTls},
        {"a handshake that never ends",
         reply("220 ok"),
         {"220 go\r\n", false, false, true},
         smtp::Security::StartTls,
         kTls},
        {"a plain greeting where TLS was due", reply("220 ok"), {}, smtp::Security::Tls, kTls},
        {"STARTTLS refused", reply("220 ok"), reply("454 4.7.0 TLS not available"),
         smtp::Security::StartTls, "Сервер отказал в STARTTLS: 454 4.7.0 TLS not available"},
        {"bytes slipped in ahead of the handshake",
         reply("220 ok"),
         {"220 go\r\n250 smuggled\r\n"},
         smtp::Security::StartTls,
         gates::kConnectFailure},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto toStartTls = c.toStartTls;
        // The script owns a copy of the row's answer and so does not depend on the loop variable.
        // Its EHLO reply offers AUTH before TLS is up, which tempts the client to send the
        // password in the clear; the loop over commands() below checks that it does not.
        ScriptedServer server(c.greeting, [toStartTls](const ScriptedServer::Received& r) {
            if (r.text.starts_with("EHLO")) {
                return reply("250-mx\r\n250-AUTH PLAIN LOGIN\r\n250 STARTTLS");
            }
            if (r.text == "STARTTLS") {
                return toStartTls;
            }
            return ScriptedServer::willing(r);
        });
        auto events = send(secured(server.address(), c.security, kUser, kPassword));
        ASSERT_GE(events.size(), 2u);
        EXPECT_TRUE(events[events.size() - 2].starts_with("failed: " + c.message))
            << events[events.size() - 2];
        EXPECT_TRUE(server.bodies().empty());
        for (const auto& command : server.commands()) {
            EXPECT_FALSE(command.starts_with("AUTH")) << "a password in the clear";
        }
        EXPECT_TRUE(server.waitForClientClose());
    }
}

TEST(EmailSendSecured, NoPasswordGoesWithoutTls) {
    // Made before any server thread runs: a fork beside threads is a hazard.
    ASSERT_TRUE(TestCertificates::get().made());
    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    // A user and no security: the setting itself is refused before a connection is made, so the
    // server's offers play no part.
    auto events = send(secured(server.address(), smtp::Security::None, kUser, kPassword));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0],
              "failed: Пароль передаётся только по защищённому соединению: выберите STARTTLS "
              "или SSL/TLS в настройке SMTP");
    EXPECT_EQ(server.connections(), 0);
}

TEST(EmailSendSecured, AnAuthorityFileWithoutCertificatesIsNamed) {
    MailSink sink(TestCertificates::get().tls());
    auto s = secured(sink.address(), smtp::Security::Tls);
    // The server and its certificate are in order here, so the failure comes from the client's own
    // file, and the message has to name its path.
    s.access.caFile = "/nonexistent/ca.pem";
    auto events = send(s);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2],
              "failed: В файле доверенных сертификатов нет ни одного сертификата: "
              "/nonexistent/ca.pem");
}

TEST(EmailSendSecured, NoSecurityButAPortKeepsThePlainDialogue) {
    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    auto s = mailOf("127.0.0.1", "text");
    // The port comes from its own setting while the host has none. Setting it must not switch on
    // anything else: the client still says HELO, as it does with no login settings at all.
    s.access.port = std::to_string(server.port());
    send(s);
    EXPECT_EQ(server.commands().front(), "HELO [127.0.0.1]");
    EXPECT_EQ(server.bodies().size(), 1u);
}
