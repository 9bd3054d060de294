/*
 * Checks the transcript a dry run gives for each kind of gate: the text that would go to the
 * server or modem, with "###" lines marking connections and parts. The helpers build one fixed
 * message, have the gate split it into parts and pass both to the dry run, for one number or for
 * several. The gate's own send code runs against made-up answers, so the transcript follows the
 * real dialogue. Secrets must show as "***", whether a gate sends them in a sign-in, in a header
 * or elsewhere.
 */
#include "cli/logic/dry_run.h"

#include <gtest/gtest.h>

#include "gates/logic/email_gate.h"
#include "gates/logic/modem_gate.h"
#include "gates/logic/modem_settings.h"
#include "gates/logic/phone_gate.h"
#include "gates/logic/phone_settings.h"
#include "gates/logic/web_gates.h"

namespace {

gates::Outgoing message() {
    gates::Outgoing o;
    o.number = "0501234567";
    o.operatorDomain = "sms.example.net";
    o.text = "hello";
    return o;
}

std::string transcriptOf(gates::Gate& gate, const std::vector<std::string>& secrets = {}) {
    const auto o = message();
    const auto parts = gate.parts(o);
    gates::SendLimits limits;
    // Fixed, so that the EHLO lines do not depend on the machine running the tests.
    limits.localHostName = "box.example.org";
    return cli::dryRun(gate, o, parts, limits, secrets);
}

// A gate that writes its key where no header name tells it: in the request
// line and in the body, in two writes.
class KeyedGate final : public gates::Gate {
public:
    gates::Counts count(const gates::Outgoing&) const override { return {1, 1}; }
    std::optional<std::string> refusal(const gates::Outgoing&) const override { return {}; }
    std::vector<gates::Part> parts(const gates::Outgoing& o) const override {
        return {{1, o.text, {}}};
    }
    void send(const gates::Outgoing&, std::span<const gates::Part> parts,
              gates::SendContext& context) override {
        // The steps are chained: a part is reported as sent only if the connection, both writes
        // and the read succeed, so the dry run has to supply an answer. The key is cut after
        // "k3y", which means that masking each write by itself would miss it.
        auto link = context.connection();
        std::string answer;
        if (link->connectTo("api.example.org", 80, {}) &&
            link->writeAll("POST /send?key=k3y-777 HTTP/1.0\r\n\r\n{\"key\":\"k3y", {}) &&
            link->writeAll("-777\"}", {}) && link->readSome(answer, {})) {
            context.sent(parts.front());
        }
    }
};

// With TLS and sign-in the plan is shown, the secret never.
TEST(DryRun, SignInIsPlannedAndItsSecretMasked) {
    // The port is left empty and the plan shows 587, the one used with STARTTLS.
    gates::EmailGate gate("me@example.org", "mail.example.org",
                          {smtp::Security::StartTls, "", "me@example.org", "hunter2", ""});
    const std::string t = transcriptOf(gate);
    // Compares only what comes before the first RSET, that is, the connection and the sign-in. The
    // second EHLO belongs there: after STARTTLS the client has to greet the server again.
    EXPECT_EQ(t.substr(0, t.find("RSET")),
              "### соединение с mail.example.org:587\n"
              "EHLO box.example.org\r\n"
              "STARTTLS\r\n"
              "### TLS с mail.example.org: дальше шифровано; что пойдёт, решают предложения "
              "сервера\n"
              "EHLO box.example.org\r\n"
              "AUTH PLAIN ***\r\n");
    // This is "hunter2" in base64 without its padding; the next check looks for the plain form.
    EXPECT_EQ(t.find("aHVudGVyMg"), std::string::npos);
    EXPECT_EQ(t.find("hunter2"), std::string::npos);
    EXPECT_TRUE(
        t.ends_with("### часть 1 (1 из 1) ушла бы\nQUIT\r\n### конец: ничего не "
                    "отправлено\n"))
        << t;
}

TEST(DryRun, ProxyAuthorizationIsMasked) {
    Settings settings;
    settings.Proxy = "proxy.example.org";
    settings.Port = "3128";
    settings.User = "relay";
    settings.Pass = "s3cret";
    auto gate = gates::makeOrbisGate(settings, "sms.example.net");
    const std::string t = transcriptOf(*gate);
    // The connection goes to the proxy, not to the gateway.
    EXPECT_NE(t.find("### соединение с proxy.example.org:3128\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\r\nProxy-Authorization: ***\r\n"), std::string::npos) << t;
    // The text is "relay:s3cret" in base64, as Basic sign-in would send it.
    EXPECT_EQ(t.find("cmVsYXk6czNjcmV0"), std::string::npos) << t;
    // The body ends without a line break; the marker after it starts a line of its own.
    EXPECT_NE(t.find("mes=hello\n### часть 1 (1 из 1) ушла бы\n"), std::string::npos) << t;
}

// Answered as the phone's app answers, the send ends as a real one would.
TEST(DryRun, ThePhoneGateEndsWithoutAnError) {
    Settings settings;
    setOwnText(settings, gates::phone_settings::kUrl, "http://192.168.1.2:8080");
    setOwnText(settings, gates::phone_settings::kPass, "s3cret");
    auto gate = gates::makePhoneGate(settings, "");
    const std::string t = transcriptOf(*gate);
    // The path carries skipPhoneValidation=true for this local number; the +380 numbers of the
    // test with several go to plain /message.
    EXPECT_TRUE(
        t.starts_with("### соединение с 192.168.1.2:8080\n"
                      "POST /message?skipPhoneValidation=true HTTP/1.1\r\n"))
        << t;
    EXPECT_NE(t.find("\r\nAuthorization: ***\r\n"), std::string::npos) << t;
    EXPECT_TRUE(t.ends_with(R"({"message":"hello","phoneNumbers":["0501234567"],)"
                            R"("withDeliveryReport":true})"
                            "\n### часть 1 (1 из 1) ушла бы\n### конец: ничего не отправлено\n"))
        << t;
    // The gate would report an error if the answer it is given were not one it accepts.
    EXPECT_EQ(t.find("ошибка"), std::string::npos) << t;
}

std::string transcriptToEach(gates::Gate& gate, const std::vector<std::string>& numbers) {
    const auto o = message();
    std::vector<gates::Recipient> recipients;
    for (const auto& number : numbers) {
        // Each recipient gets parts of its own, made from the same message; the number inside that
        // message is not the one used.
        recipients.push_back({number, gate.parts(o)});
    }
    gates::SendLimits limits;
    limits.localHostName = "box.example.org";
    return cli::dryRunToEach(gate, o, recipients, limits);
}

std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    // Moves on by one character after a match, so overlapping matches count too.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// Several numbers go as the real send takes them: the phone's one request
// with every number, the mail server's one session with a mail each.
TEST(DryRun, SeveralNumbersGoAsTheGateSendsThem) {
    Settings settings;
    setOwnText(settings, gates::phone_settings::kUrl, "http://192.168.1.2:8080");
    setOwnText(settings, gates::phone_settings::kPass, "s3cret");
    auto phone = gates::makePhoneGate(settings, "");
    const std::string t =
        transcriptToEach(*phone, {"+380500000001", "+380500000002", "+380500000003"});
    // One connection and one POST for three numbers, yet each number has its own line for its
    // part.
    EXPECT_EQ(occurrences(t, "### соединение с "), 1u) << t;
    EXPECT_EQ(occurrences(t, "POST /message HTTP/1.1\r\n"), 1u) << t;
    EXPECT_NE(t.find("\r\nAuthorization: ***\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find(R"({"message":"hello","phoneNumbers":["+380500000001","+380500000002",)"
                     R"("+380500000003"],"withDeliveryReport":true})"
                     "\n### +380500000001: часть 1 (1 из 1) ушла бы\n"
                     "### +380500000002: часть 1 (1 из 1) ушла бы\n"
                     "### +380500000003: часть 1 (1 из 1) ушла бы\n"),
              std::string::npos)
        << t;
    EXPECT_EQ(t.find("ошибка"), std::string::npos) << t;

    gates::EmailGate mail("me@example.org", "mail.example.org",
                          {smtp::Security::StartTls, "", "me@example.org", "hunter2", ""});
    const std::string m = transcriptToEach(mail, {"0500000001", "0500000002"});
    EXPECT_EQ(occurrences(m, "### соединение с "), 1u) << m;
    // Two greetings in one session, before and after STARTTLS, and not one for each mail. The
    // sign-in and QUIT come once, while DATA comes once for each number.
    EXPECT_EQ(occurrences(m, "EHLO "), 2u) << m;
    EXPECT_EQ(occurrences(m, "AUTH PLAIN ***\r\n"), 1u) << m;
    EXPECT_EQ(occurrences(m, "QUIT\r\n"), 1u) << m;
    EXPECT_EQ(occurrences(m, "DATA\r\n"), 2u) << m;
    const auto first = m.find("RCPT TO:<0500000001@sms.example.net>\r\n");
    const auto second = m.find("RCPT TO:<0500000002@sms.example.net>\r\n");
    ASSERT_NE(first, std::string::npos) << m;
    ASSERT_NE(second, std::string::npos) << m;
    // The first mail must be marked as gone before the second recipient is named. A missing marker
    // fails as well, since npos is larger than any position.
    EXPECT_LT(m.find("### 0500000001: часть 1 (1 из 1) ушла бы\n", first), second) << m;
    EXPECT_NE(m.find("### 0500000002: часть 1 (1 из 1) ушла бы\n", second), std::string::npos) << m;
    EXPECT_TRUE(m.ends_with("QUIT\r\n### конец: ничего не отправлено\n")) << m;
    EXPECT_EQ(m.find("hunter2"), std::string::npos) << m;
}

// The modem's dialogue as it would go, its reports not waited for.
TEST(DryRun, TheModemGateShowsItsCommandsAndPdus) {
    Settings settings;
    setOwnText(settings, gates::modem_settings::kPort, "/dev/ttyUSB0");
    auto gate = gates::makeModemGate(settings, "/dev/ttyUSB0");
    const std::string t = transcriptOf(*gate);
    // The PDU's 38 hex digits are 19 octets. AT+CMGS gives 18 because the length leaves out the
    // leading service centre field, here the single octet 00.
    EXPECT_TRUE(
        t.starts_with("### порт /dev/ttyUSB0, 115200 бод\nAT\nATE0\nAT+CMEE=1\n"
                      "AT+CPIN?\nAT+CREG?\nAT+CMGF=0\nAT+CSMS=0\nAT+CNMI=2,1,0,1,0\n"
                      "AT+CMGS=18\n0011000A8150103254760000A705E8329BFD06 <Ctrl+Z>\n"))
        << t;
    EXPECT_TRUE(t.ends_with("### часть 1 (1 из 1) ушла бы\n### конец: ничего не отправлено\n"))
        << t;
}

TEST(DryRun, ASecretOfTheListIsMaskedWhereverTheGateWritesIt) {
    KeyedGate gate;
    // The secret is passed whole, although the gate writes it once in one piece and once in two;
    // both must come out as one "***".
    const std::string t = transcriptOf(gate, {"k3y-777"});
    EXPECT_NE(t.find("POST /send?key=*** HTTP/1.0\r\n\r\n{\"key\":\"***\"}\n"), std::string::npos)
        << t;
    // Looks for the first half alone, so a piece left over from the split write would be found
    // too.
    EXPECT_EQ(t.find("k3y"), std::string::npos) << t;
}

}  // namespace
