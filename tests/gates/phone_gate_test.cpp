/*
 * Runs the phone gate and the phone check over real local connections against a phone server and,
 * for odd answers, a scripted capture server. Settings from phoneAt are turned into a gate, which
 * either refuses at once or is moved into a SendJob; the job's reports are collected while the
 * test pumps the Qt event loop. send() stops at "finished", while sendAndFollow() goes on until
 * delivery polling has ended too. Beside the texts told, tests compare the requests the server
 * received, so a repeated or altered request shows.
 */
#include "gates/logic/phone_gate.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <future>

#include "gates/logic/gate_table.h"
#include "gates/logic/phone_settings.h"
#include "gates/phone_check.h"
#include "gates/send_job.h"
#include "net/tcp_connection.h"
#include "servers/capture_server.h"
#include "servers/phone_server.h"
#include "servers/test_certificates.h"
#include "support/shown_report.h"
#include "support/test_clock.h"

using namespace std::chrono_literals;

namespace {

// Short limits keep the slow phone quick.
const net::HttpLimits kLimits{2s, 1500ms};

// The user name is left to its default; the Authorization header expected below is the same one a
// check made with the name "sms" produces.
Settings phoneAt(const std::string& url, std::string password = "secret") {
    Settings s;
    s.Gate = static_cast<std::uint32_t>(TGate::gtPhone);
    setOwnText(s, gates::phone_settings::kUrl, url);
    setOwnText(s, gates::phone_settings::kPass, std::move(password));
    return s;
}

// The gate as the window runs it: made from its row, refused or sent by a
// send job on its worker thread.
std::vector<std::string> send(const Settings& s, const std::string& number,
                              const std::string& text) {
    // rowAt gives a pointer that is used unchecked, so row 3 has to exist and be the phone's; a
    // reordered gate table breaks this line.
    auto gate = gates::makeGate(*gates::rowAt(gates::gateTable(), 3), s);
    gates::Outgoing o{number, "", "", text, false};
    // A refusal comes before any job exists, so the result is this one line, without "started" or
    // "finished".
    if (auto why = gate->refusal(o)) {
        return {"refused: " + *why};
    }
    // Must precede the std::move(gate) below: the order in which arguments are evaluated is not
    // fixed, so gate->parts(o) inside the call could meet an empty pointer.
    auto parts = gate->parts(o);
    ShownReport shown;
    gates::SendLimits limits;
    limits.http = kLimits;
    gates::SendJob job(
        std::move(gate), o, std::move(parts), [] { return std::make_shared<net::TcpConnection>(); },
        limits, shown);
    QElapsedTimer clock;
    clock.start();
    // Ends as soon as the send is finished. Delivery states that would come later are not part of
    // the result; sendAndFollow is for those.
    while (!shown.done && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return shown.events;
}

// A send whose job is followed to its end, the delivery polls included, on
// a test clock.
std::vector<std::string> sendAndFollow(const Settings& s) {
    auto gate = gates::makeGate(*gates::rowAt(gates::gateTable(), 3), s);
    gates::Outgoing o{"+380501234567", "", "", "t", false};
    ShownReport shown;
    gates::SendLimits limits;
    limits.http = kLimits;
    limits.clock = std::make_shared<TestClock>();
    // The parts come from a second gate made of the same settings, because the first is moved away
    // in the same argument list.
    gates::SendJob job(
        std::move(gate), o, gates::makeGate(*gates::rowAt(gates::gateTable(), 3), s)->parts(o),
        [] { return std::make_shared<net::TcpConnection>(); }, limits, shown);
    QElapsedTimer clock;
    clock.start();
    // ended() turns true only when following is over, so waiting for shown.done would cut off the
    // delivery notes.
    while (!job.ended() && clock.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
    return shown.events;
}

std::string url(const PhoneServer& phone, const char* scheme = "http",
                const char* host = "127.0.0.1") {
    return std::string(scheme) + "://" + host + ":" + std::to_string(phone.port());
}

// The events of one message in one part that the phone accepted; the note comes between the last
// progress and "finished".
std::vector<std::string> sentWith(const std::string& note) {
    return {"started", "Отправлено 0 из 1", "Отправлено 1 из 1", note, "finished"};
}

// No "Отправлено 1 из 1" here: a failed part is not counted as sent.
std::vector<std::string> failedWith(const std::string& why) {
    return {"started", "Отправлено 0 из 1", "failed: " + why, "finished"};
}

// Added to failures that come after the request has gone out. The phone may have taken the
// message, so the user is warned before sending it again.
const char* kMaybeSent = "сообщение могло уйти, проверьте телефон, прежде чем отправлять его снова";

}  // namespace

TEST(PhoneSend, TheRequestReachesThePhoneByteForByteAndEachAnswerIsRead) {
    // One answer is used up by each request, in this order. The eight sends below must keep to it,
    // or each would meet its neighbour's answer.
    PhoneServer phone({"--answers", "accepted,chunked,closed,400,500,html,drop,slow"});
    ASSERT_TRUE(phone.running());
    const Settings s = phoneAt(url(phone));
    // The line break, the Cyrillic and an emoji outside the 16-bit range test the JSON writing and
    // the byte count together.
    const std::string text = "Привет,\r\nмир ✓ 😀";

    // A number without "+" is stripped to its digits, 0501234567, and sent with
    // skipPhoneValidation=true in the address.
    EXPECT_EQ(send(s, "050 123-45-67", text),
              sentWith("noted: message-id=msg-1 Телефон принял SMS: ожидает отправки"));
    // The \r\n of the text becomes a single \n escape, and the other characters go as plain UTF-8.
    // The raw literal keeps the backslash and n as two characters.
    const std::string body =
        R"({"message":"Привет,\nмир ✓ 😀","phoneNumbers":["0501234567"],"withDeliveryReport":true})";
    ASSERT_EQ(phone.requests().size(), 1u);
    // Content-Length is body.size(), which counts UTF-8 bytes, not letters; counting letters would
    // cut this body short.
    EXPECT_EQ(phone.requests()[0],
              "POST /message?skipPhoneValidation=true HTTP/1.1\r\nHost: 127.0.0.1:" +
                  std::to_string(phone.port()) +
                  "\r\nAuthorization: Basic c21zOnNlY3JldA==\r\nContent-Type: "
                  "application/json\r\nContent-Length: " +
                  std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);

    EXPECT_EQ(send(s, "+380501234567", "chunked"),
              sentWith("noted: message-id=msg-2 Телефон принял SMS: ожидает отправки"));
    // An international number goes without the flag, so the phone checks it itself.
    EXPECT_TRUE(phone.requests()[1].starts_with("POST /message HTTP/1.1\r\n"));
    EXPECT_EQ(send(s, "+380501234567", "closed"),
              sentWith("noted: message-id=msg-3 Телефон принял SMS: ожидает отправки"));
    EXPECT_EQ(send(s, "+380501234567", "t"),
              failedWith("Телефон ответил ошибкой 400: phone says 400"));
    EXPECT_EQ(send(s, "+380501234567", "t"),
              failedWith("Телефон ответил ошибкой 500: phone says 500"));
    // The answer is complete but holds no message id. It is told as a failure, yet with a warning,
    // because the phone may have acted on the request.
    EXPECT_EQ(send(s, "+380501234567", "t"),
              failedWith("Ответ телефона не похож на ответ приложения SMS Gateway: в нём нет "
                         "номера сообщения; сообщение могло уйти, проверьте телефон"));
    EXPECT_EQ(
        send(s, "+380501234567", "t"),
        failedWith(std::string("Телефон прислал неполный или непонятный ответ; ") + kMaybeSent));
    // The answer outlasts kLimits. Keeping those short is what lets this case finish in about two
    // seconds.
    EXPECT_EQ(send(s, "+380501234567", "t"),
              failedWith(std::string("Телефон не ответил вовремя; ") + kMaybeSent));
    // Nothing went twice.
    EXPECT_EQ(phone.requests().size(), 8u);
}

TEST(PhoneSend, AfterTheSendIsOverTheMessageIsFollowedToItsLastState) {
    struct Case {
        // What the phone says to successive polls, split at commas: a state, a state with its
        // reason after a colon, an HTTP status, or a spoilt answer such as drop or html.
        const char* states;
        std::vector<std::string> delivery;  // what follows "finished"
    };
    // A repeated state is told once: Pending,Pending gives one note, while Processed after Pending
    // gives its own despite the same words. A 401 ends the following at once, so the Delivered
    // after it is not told. Other bad polls are borne for a while: drop and html do not prevent
    // Sent from being told, but 404, 404 and drop after it end with "unknown" and the words of the
    // drop.
    const Case cases[] = {
        {"Pending,Processed,Sent,Delivered",
         {"noted: delivery=Pending В очереди телефона",
          "noted: delivery=Processed В очереди телефона",
          "noted: delivery=Sent Отправлено телефоном", "noted: delivery=Delivered Доставлено"}},
        {"Pending,Pending,Failed:RESULT_ERROR_NO_SERVICE",
         {"noted: delivery=Pending В очереди телефона",
          "noted: delivery=Failed Не доставлено: RESULT_ERROR_NO_SERVICE"}},
        {"Pending,Cancelling,Cancelled",
         {"noted: delivery=Pending В очереди телефона",
          "noted: delivery=Cancelling Отменяется на телефоне"}},
        {"Cancelled", {"noted: delivery=Cancelled Отменено на телефоне"}},
        {"Pending,401,Delivered",
         {"noted: delivery=Pending В очереди телефона",
          "noted: delivery-unknown=Телефон не принял имя пользователя или пароль: проверьте их в "
          "окне «Настройка телефона» Состояние сообщения неизвестно: Телефон не принял имя "
          "пользователя или пароль: проверьте их в окне «Настройка телефона»"}},
        {"Pending,drop,html,Sent,404,404,drop",
         {"noted: delivery=Pending В очереди телефона", "noted: delivery=Sent Отправлено телефоном",
          "noted: delivery-unknown=Телефон прислал неполный или непонятный ответ Состояние "
          "сообщения неизвестно: Телефон прислал неполный или непонятный ответ"}},
    };
    for (const auto& c : cases) {
        // A new server for each case, so the first message is msg-1 every time and no states are
        // left from the case before.
        PhoneServer phone({"--states", c.states});
        ASSERT_TRUE(phone.running());
        std::vector<std::string> expected =
            sentWith("noted: message-id=msg-1 Телефон принял SMS: ожидает отправки");
        expected.insert(expected.end(), c.delivery.begin(), c.delivery.end());
        EXPECT_EQ(sendAndFollow(phoneAt(url(phone))), expected) << c.states;
        const auto requests = phone.requests();
        // The message itself and at least one poll; the line below reads the second request.
        ASSERT_GE(requests.size(), 2u);
        // A poll signs in like the send but has no body, hence no Content-Type or Content-Length.
        EXPECT_EQ(requests[1],
                  "GET /message/msg-1 HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(phone.port()) +
                      "\r\nAuthorization: Basic c21zOnNlY3JldA==\r\nConnection: "
                      "close\r\n\r\n");
    }
}

TEST(PhoneSend, AnAppOlderThanTextMessageTakesTheMessageAsEveryVersionDoes) {
    PhoneServer phone({"--version", "1.38.0"});
    ASSERT_TRUE(phone.running());
    EXPECT_EQ(send(phoneAt(url(phone)), "+380501234567", "old"),
              sentWith("noted: message-id=msg-1 Телефон принял SMS: ожидает отправки"));
    ASSERT_EQ(phone.requests().size(), 1u);
    // Searching from the blank line on pins "message" as the first field of the body, the same one
    // sent to the newer app.
    EXPECT_NE(phone.requests()[0].find("\r\n\r\n{\"message\":\"old\""), std::string::npos);
}

TEST(PhoneSend, AnyIdThePhoneGivesIsFollowedExactlyOrNotAtAll) {
    // 15 bytes before the run of z, as ф takes two, and 136 after: 151 in all, under the 256 that
    // the refusal text below names. It mixes characters that would end or change an address if
    // they went in raw.
    const std::string odd = "a b/c?d%e#ф+~\"" + std::string(136, 'z');
    // The first send gets the odd id, the second gets the one with a tab.
    PhoneServer phone(
        {"--id", QString::fromStdString(odd), "--id", "msg\t2", "--states", "Delivered"});
    ASSERT_TRUE(phone.running());
    std::vector<std::string> expected =
        sentWith("noted: message-id=" + odd + " Телефон принял SMS: ожидает отправки");
    expected.push_back("noted: delivery=Delivered Доставлено");
    EXPECT_EQ(sendAndFollow(phoneAt(url(phone))), expected);
    // The message was accepted, so the send still counts as sent. The id holds a control
    // character, so no message-id note is given and the following ends at once as unknown.
    EXPECT_EQ(sendAndFollow(phoneAt(url(phone))),
              sentWith("noted: delivery-unknown= Телефон принял SMS, но дал ему номер, по "
                       "которому нельзя узнать его состояние (длиннее 256 байт или с "
                       "управляющими символами)"));
    // The odd id asked for once, found; the one with a tab never asked for.
    const auto requests = phone.requests();
    // POST and GET for the first message, POST alone for the second.
    ASSERT_EQ(requests.size(), 3u);
    // The id is escaped byte by byte: "/" becomes %2F, so it cannot split the path, and ф becomes
    // %D1%84. Only letters and "~" stay as they are here.
    EXPECT_TRUE(requests[1].starts_with("GET /message/a%20b%2Fc%3Fd%25e%23%D1%84%2B~%22zzz"))
        << requests[1];
}

// A send to several numbers: those of one text, all international or all
// local, in one request; each recipient told its own outcome, then followed
// under its own name.
TEST(PhoneSend, NumbersOfOneTextGoInOneRequestEachToldItsOwn) {
    class Told final : public gates::SendReport {
    public:
        void started() override {}
        void recipient(int index, int) override { add("to " + std::to_string(index)); }
        void progress(int sent, int, int) override {
            if (sent > 0) {
                add("sent");
            }
        }
        void failed(const gates::SendFailure& failure) override {
            add("failed: " + failure.message);
        }
        // The recipient is 0 while its own send is being told and counts from 1 in the later
        // delivery notes.
        void noted(const gates::SendNote& note) override {
            add(note.kind + "=" + note.value +
                (note.recipient ? " of " + std::to_string(note.recipient) : ""));
        }
        void finished() override { add("over"); }
        std::string events;

    private:
        void add(const std::string& event) { events += event + "\n"; }
    };
    PhoneServer phone({"--refuse", "+380500000004", "--states", "Delivered"});
    ASSERT_TRUE(phone.running());
    const Settings s = phoneAt(url(phone));
    // One part for each recipient, so a single "sent" means that the whole message went.
    auto recipient = [](const char* number, const char* text) {
        return gates::Recipient{number, {{1, text, {}}}};
    };
    Told told;
    gates::SendLimits limits;
    limits.http = kLimits;
    limits.clock = std::make_shared<TestClock>();
    // The message itself is empty: numbers and texts come from the recipients. 1, 4 and 5 share
    // the text A and are international, so they go together; 2 has the same text but is local and
    // needs the flag, and 3 has another text.
    gates::SendJob job(
        gates::makeGate(*gates::rowAt(gates::gateTable(), 3), s), {},
        {recipient("+380500000001", "A"), recipient("050 000-00-02", "A"),
         recipient("+380500000003", "B"), recipient("+380500000004", "A"),
         recipient("+380500000005", "A")},
        [] { return std::make_shared<net::TcpConnection>(); }, limits, told);
    QElapsedTimer clock;
    clock.start();
    while (!job.ended() && clock.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
    // Told in the order of the requests, not of the list: 1, 4, 5, then 2, then 3. Recipients 1
    // and 5 share msg-1, and each gets its own note. Number 4 is refused inside an accepted
    // request, which fails it alone, and it is not followed.
    EXPECT_EQ(told.events,
              "to 1\nsent\nmessage-id=msg-1\n"
              "to 4\nfailed: Не доставлено: invalid phone number\n"
              "to 5\nsent\nmessage-id=msg-1\n"
              "to 2\nsent\nmessage-id=msg-2\n"
              "to 3\nsent\nmessage-id=msg-3\n"
              "over\n"
              "delivery=Delivered of 1\ndelivery=Delivered of 5\n"
              "delivery=Delivered of 2\ndelivery=Delivered of 3\n");
    const auto requests = phone.requests();
    // Three POSTs and three GETs: msg-1 is polled once for both of its recipients.
    ASSERT_EQ(requests.size(), 6u);
    // Keeps the method, the path and the body. The search starts at 5 to pass the space after
    // POST, so it finds the one before HTTP/1.1; the 4 skips the blank line's \r\n\r\n.
    auto body = [](const std::string& request) {
        return request.substr(0, request.find(' ', 5)) + " " +
               request.substr(request.find("\r\n\r\n") + 4);
    };
    EXPECT_EQ(body(requests[0]),
              R"(POST /message {"message":"A","phoneNumbers":["+380500000001","+380500000004",)"
              R"("+380500000005"],"withDeliveryReport":true})");
    EXPECT_EQ(body(requests[1]),
              R"(POST /message?skipPhoneValidation=true {"message":"A","phoneNumbers":)"
              R"(["0500000002"],"withDeliveryReport":true})");
    EXPECT_EQ(body(requests[2]), R"(POST /message {"message":"B","phoneNumbers":["+380500000003"],)"
                                 R"("withDeliveryReport":true})");
}

TEST(PhoneSend, AWrongPasswordOrNoPhoneIsOneClearWord) {
    PhoneServer phone;
    ASSERT_TRUE(phone.running());
    EXPECT_EQ(send(phoneAt(url(phone), "wrong"), "+1", "t"),
              failedWith("Телефон не принял имя пользователя или пароль: проверьте их в окне "
                         "«Настройка телефона»"));
    // The app's own check of the request: a local number needs its flag.
    EXPECT_EQ(phone.requests().size(), 1u);

    // The server is gone when its block ends, which leaves a port number where nothing listens and
    // a connection is refused.
    std::uint16_t closedPort = 0;
    {
        PhoneServer gone;
        closedPort = gone.port();
    }
    EXPECT_EQ(send(phoneAt("http://127.0.0.1:" + std::to_string(closedPort)), "+1", "t"),
              failedWith("Телефон недоступен: проверьте адрес, что компьютер и телефон в одной "
                         "сети и что сервер приложения на телефоне включён"));
    // An empty address is caught by refusal(), before any connection is tried.
    EXPECT_EQ(send(phoneAt(""), "+1", "t"),
              (std::vector<std::string>{
                  "refused: Не указан адрес телефона. Укажите его в окне «Настройка телефона» "
                  "(кнопка «настройка телефона» в настройках)"}));
}

TEST(PhoneSend, OverTlsTheCertificateIsAlwaysVerified) {
    const auto& certificates = TestCertificates::get();
    ASSERT_TRUE(certificates.made());
    // Both certificates are tried with the test CA set; they differ in whether they are made out
    // to the host being asked.
    for (const char* name : {"good", "other"}) {
        PhoneServer phone(certificates.tls(name));
        ASSERT_TRUE(phone.running());
        Settings s = phoneAt(url(phone, "https"));
        if (std::string(name) == "good") {
            // The system's authorities alone do not know the test CA.
            EXPECT_EQ(send(s, "+1", "t"),
                      failedWith("Сертификат телефона не прошёл проверку: сертификат выдан "
                                 "неизвестным удостоверяющим центром"));
        }
        // With the CA known, the only obstacle left is the name, so the "other" certificate must
        // still fail: a known issuer is not enough.
        setOwnText(s, gates::phone_settings::kCaFile, certificates.caFile());
        EXPECT_EQ(send(s, "+1", "t"),
                  std::string(name) == "good"
                      ? sentWith("noted: message-id=msg-1 Телефон принял SMS: ожидает отправки")
                      : failedWith("Сертификат телефона не прошёл проверку: сертификат выдан "
                                   "другому серверу"))
            << name;
        // The good phone sees one request, from the second try, and the other sees none. A failed
        // check of the certificate stops the send before the password or the text leaves.
        EXPECT_EQ(phone.requests().size(), std::string(name) == "good" ? 1u : 0u) << name;
    }
}

TEST(PhoneCheckTest, SaysWhatItFound) {
    const auto& certificates = TestCertificates::get();
    ASSERT_TRUE(certificates.made());
    PhoneServer phone;
    PhoneServer secure(certificates.tls());
    ASSERT_TRUE(phone.running() && secure.running());
    // Each check gets two fresh connections, one for the health question and one for the sign-in;
    // requests close their connection, so one could not serve both.
    auto check = [](gates::PhoneAccess access) {
        net::TcpConnection health;
        net::TcpConnection signIn;
        return gates::checkPhone(access, health, signIn, kLimits);
    };
    const std::string at = "Телефон отвечает по адресу ";
    EXPECT_EQ(check({url(phone), "sms", "secret", ""}),
              at + url(phone) +
                  "\nПриложение работает, версия 1.40.0\nВход выполнен: имя пользователя и "
                  "пароль приняты");
    EXPECT_EQ(check({url(phone), "sms", "wrong", ""}),
              at + url(phone) +
                  "\nПриложение работает, версия 1.40.0\nТелефон не принял имя пользователя или "
                  "пароль: проверьте их в окне «Настройка телефона»");
    // Asked by the name "localhost". The extra line about the certificate appears only for https.
    EXPECT_EQ(check({url(secure, "https", "localhost"), "sms", "secret", certificates.caFile()}),
              at + url(secure, "https", "localhost") +
                  "\nСертификат телефона подтверждён, соединение защищено\nПриложение работает, "
                  "версия 1.40.0\nВход выполнен: имя пользователя и пароль приняты");
    // An address that is no http or https URL is answered with advice alone, without the "at"
    // line, since nothing was contacted.
    EXPECT_EQ(check({"phone", "sms", "secret", ""}),
              "Адрес телефона должен иметь вид http://адрес:порт или https://адрес:порт "
              "(например, http://192.168.1.2:8080)");
    // A phone whose own checks fail, an app that says nothing of itself, a
    // server that lets any sign-in in.
    PhoneServer ailing({"--health", "fail"});
    ASSERT_TRUE(ailing.running());
    // A failing health check does not end the account: the sign-in is still tried and told.
    EXPECT_EQ(check({url(ailing), "sms", "secret", ""}),
              at + url(ailing) +
                  "\nПриложение отвечает, но сообщает о неполадке: battery:level (Battery level in "
                  "percent)\nВход выполнен: имя пользователя и пароль приняты");
    const std::string notTheApp =
        "Телефон ответил не так, как отвечает приложение SMS Gateway: похоже, по этому адресу "
        "другой сервер";
    // The least that passes for the app here: the same answer without a version is taken for
    // another server.
    const std::string appHealth = R"({"status":"pass","version":"1.40.0","checks":{}})";
    auto answer = [](int status, const std::string& body) {
        return CaptureServer::reply("HTTP/1.1 " + std::to_string(status) +
                                    " X\r\nContent-Length: " + std::to_string(body.size()) +
                                    "\r\n\r\n" + body);
    };
    auto ok = [&answer](const std::string& body) { return answer(200, body); };
    CaptureServer other;
    // Eight answers for five checks. The first two checks stop after one answer each, as the
    // health reply is not the app's. The other three use two each, health and sign-in: 1 + 1 + 2 +
    // 2 + 2.
    other.script({ok("<html>router</html>"), ok(R"({"status":"pass"})"), ok(appHealth),
                  ok("<html>welcome</html>"), ok(appHealth), CaptureServer::status(500),
                  answer(500, R"({"status":"fail","checks":{"<b>x</b>":{"status":"fail"}}})"),
                  answer(404, R"({"message":"message not found"})")});
    const std::string otherUrl = "http://" + other.address();
    EXPECT_EQ(check({otherUrl, "sms", "secret", ""}), at + otherUrl + "\n" + notTheApp);
    EXPECT_EQ(check({otherUrl, "sms", "secret", ""}), at + otherUrl + "\n" + notTheApp);
    EXPECT_EQ(check({otherUrl, "sms", "secret", ""}),
              at + otherUrl + "\nПриложение работает, версия 1.40.0\n" + notTheApp);
    EXPECT_EQ(check({otherUrl, "sms", "secret", ""}),
              at + otherUrl +
                  "\nПриложение работает, версия 1.40.0\nТелефон ответил ошибкой 500: похоже, по "
                  "этому адресу не приложение SMS Gateway");
    // Health comes with status 500, yet its body is the app's, so it is believed. The failing
    // check has no description, so its name stands alone, markup and all. The 404 "message not
    // found" proves the sign-in: the account was let in, and only the message asked for is
    // missing.
    EXPECT_EQ(check({otherUrl, "sms", "secret", ""}),
              at + otherUrl +
                  "\nПриложение отвечает, но сообщает о неполадке: <b>x</b>\nВход выполнен: имя "
                  "пользователя и пароль приняты");

    const auto requests = phone.requests();
    // Two checks of this phone with two requests each; the malformed address reached no server.
    ASSERT_EQ(requests.size(), 4u);
    // The health question goes without Authorization, so the account is not shown before the
    // server has answered like the app.
    EXPECT_EQ(requests[0], "GET /health HTTP/1.1\r\nHost: 127.0.0.1:" +
                               std::to_string(phone.port()) + "\r\nConnection: close\r\n\r\n");
    // The sign-in is tried by asking for a message id that does not exist, so a check sends no
    // SMS.
    EXPECT_EQ(requests[1], "GET /message/parlino-check HTTP/1.1\r\nHost: 127.0.0.1:" +
                               std::to_string(phone.port()) +
                               "\r\nAuthorization: Basic c21zOnNlY3JldA==\r\nConnection: "
                               "close\r\n\r\n");

    // On its thread, the account reaches the caller once.
    std::promise<std::string> account;
    {
        // The promise is declared outside this block and so outlives the running check. A second
        // call would make set_value throw, which is how the test holds it to one.
        gates::PhoneCheck running(
            {url(phone), "sms", "secret", ""},
            [] { return std::make_shared<net::TcpConnection>(); }, kLimits,
            [&account](std::string text) { account.set_value(text); });
        auto found = account.get_future();
        // Asserted before get(), which would otherwise block for good if no account came.
        ASSERT_EQ(found.wait_for(10s), std::future_status::ready);
        EXPECT_TRUE(found.get().ends_with("Вход выполнен: имя пользователя и пароль приняты"));
    }
}
