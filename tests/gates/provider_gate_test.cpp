/*
 * Sends texts through the "provider" gate as the program would, and checks both what the user is
 * told and what arrives at the other end. A test puts a provider catalogue in use, builds
 * settings, makes the gate from its table row and hands it to a send job, then runs the Qt event
 * loop until the reports have come in. The KannelGate tests talk to a running Kannel,
 * ProviderRefusal stops before sending, and the ProviderStandIn tests read the requests from a
 * capture server. The catalogue is shared state outside the tests, so it is set before the gates
 * are made and put back to null at the end.
 */
#include "gates/logic/provider_gate.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "common/file_io.h"
#include "gates/logic/gate_table.h"
#include "gates/logic/provider_catalogue.h"
#include "gates/logic/provider_settings.h"
#include "gates/send_job.h"
#include "net/tcp_connection.h"
#include "servers/capture_server.h"
#include "servers/kannel.h"
#include "servers/tinyproxy.h"
#include "support/shown_report.h"
#include "support/temp_folder.h"
#include "support/test_clock.h"

using namespace std::chrono_literals;

namespace {

const std::filesystem::path kShipped = std::filesystem::path(PARLINO_SOURCE_DIR) / "data";
// Both limits are far below the ten seconds the waiting loops allow, so an answer that stalls
// becomes a reported failure before the loop gives up.
const net::HttpLimits kLimits{2s, 1500ms};

// Fills the provider gate's own fields. The token field carries Kannel's password or a cloud
// provider's key. The server is left empty for the cloud providers, whose host stands in their
// description, and a sender left out is written as empty text.
Settings providerSettings(const std::string& provider, const std::string& server,
                          const std::string& account, const std::string& token,
                          const std::string& sender = {}) {
    namespace own = gates::provider_settings;
    Settings s;
    setOwnText(s, own::kName, provider);
    setOwnText(s, own::kServer, server);
    setOwnText(s, own::kAccount, account);
    setOwnText(s, own::kToken, token);
    setOwnText(s, own::kSender, sender);
    return s;
}

// The gate as the window runs it: made from its row, refused or sent by a
// send job on its worker thread.
std::vector<std::string> send(const Settings& s, const std::string& number,
                              const std::string& text) {
    auto gate = gates::makeGate(*gates::rowNamed(gates::gateTable(), "provider"), s);
    gates::Outgoing o{number, "", "", text, false};
    // A refused message gets no job. The single event "refused: ..." comes back instead, so a
    // comparison with kSent fails with the reason in its output.
    if (auto why = gate->refusal(o)) {
        return {"refused: " + *why};
    }
    // The parts must be taken here, because the gate is moved into the job below and the pointer
    // is null from then on.
    auto parts = gate->parts(o);
    // Declared before the job and therefore destroyed after it, since the job reports into this
    // object.
    ShownReport shown;
    gates::SendLimits limits;
    limits.http = kLimits;
    gates::SendJob job(
        std::move(gate), o, std::move(parts), [] { return std::make_shared<net::TcpConnection>(); },
        limits, shown);
    QElapsedTimer clock;
    clock.start();
    // The reports need this thread's event loop, so a plain sleep would not do. After ten seconds
    // the events so far are returned, and the missing "finished" fails the caller's comparison.
    while (!shown.done && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return shown.events;
}

// The events of a one-part send that succeeds. A failure takes the place of the third entry, and a
// provider's message id is noted between the third and the last.
const std::vector<std::string> kSent{"started", "Отправлено 0 из 1", "Отправлено 1 из 1",
                                     "finished"};

class KannelGate : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the tests need no check of their
        // own. TearDown still runs and clears a catalogue that was not set, which is harmless.
        if (auto missing = KannelStand::missing(); !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        // The second folder is where pointAt puts a user's own descriptions. Naming the shipped
        // folder twice keeps descriptions from elsewhere out of the test.
        gates::useProviders(
            std::make_shared<gates::ProviderCatalogue>(gates::loadProviders(kShipped, kShipped)));
    }
    void TearDown() override { gates::useProviders(nullptr); }

    // The password is a parameter, not read from the stand, so that a test can sign in with a
    // wrong one.
    Settings at(const KannelStand& kannel, const std::string& password) const {
        return providerSettings("kannel",
                                "http://127.0.0.1:" + std::to_string(kannel.sendsmsPort()),
                                kannel.user(), password, "Parlino");
    }
};

TEST_F(KannelGate, TextsArriveWholeInTheirAlphabet) {
    KannelStand kannel;
    ASSERT_TRUE(kannel.running()) << kannel.log();
    std::string longCyrillic;
    for (int i = 0; i < 50; ++i) {
        longCyrillic += "Жя";
    }
    // Texts chosen for their alphabets and lengths: characters that need escaping in a URL,
    // Cyrillic with Ukrainian letters, 350 Latin letters, and 100 Cyrillic ones. The two long ones
    // change letters along the way, so parts joined in the wrong order would tend to show.
    const std::string texts[] = {"Hello & welcome = 100%", "Привет, мир! Ґанок і їжак",
                                 std::string(200, 'a') + std::string(150, 'b'), longCyrillic};
    for (const auto& text : texts) {
        // The number is typed with blanks, brackets and dashes, and must arrive below as bare
        // digits after the plus.
        EXPECT_EQ(send(at(kannel, kannel.password()), "+38 (050) 123-45-67", text), kSent) << text;
    }
    const auto got = kannel.awaitReceived(std::size(texts));
    ASSERT_EQ(got.size(), std::size(texts)) << kannel.log();
    // The texts are compared by index, so they must also arrive in the order they were sent.
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].to, "+380501234567");
        EXPECT_EQ(got[i].text, texts[i]);
    }
    // A long SMS in the 7-bit alphabet holds 153 characters a part: 350 letters fill two parts
    // (306) and run into a third. In UCS-2 a part holds 67, so 100 Cyrillic letters take two.
    EXPECT_EQ(got[2].parts, 3);
    EXPECT_EQ(got[3].parts, 2);
}

TEST_F(KannelGate, AWrongPasswordIsRefusedAndAQueuedTextTaken) {
    KannelStand kannel;
    ASSERT_TRUE(kannel.running()) << kannel.log();
    // The failure comes in place of "1 из 1", and "finished" still follows it. The server's own
    // words are added on a second line under the user's explanation.
    EXPECT_EQ(send(at(kannel, "wrong"), "+380501234567", "t"),
              (std::vector<std::string>{
                  "started", "Отправлено 0 из 1",
                  "failed: Провайдер не принял имя, пароль или ключ: проверьте их в окне "
                  "«Настройка провайдера»\nответ сервера: Authorization failed for sendsms",
                  "finished"}));
    // With the SMS centre gone Kannel still takes the text and queues it, so the gate reports it
    // sent. Sent here means taken by the provider, not delivered.
    ASSERT_TRUE(kannel.stopSmsCentre()) << kannel.log();
    EXPECT_EQ(send(at(kannel, kannel.password()), "+380501234567", "later"), kSent);
    ASSERT_TRUE(kannel.startSmsCentre()) << kannel.log();
    // The centre has to connect again before the queue empties, hence the longer wait. That
    // "later" is the first text received also shows that "t", sent with the wrong password, did
    // not get there ahead of it.
    const auto got = kannel.awaitReceived(1, 20s);
    ASSERT_EQ(got.size(), 1u) << kannel.log();
    EXPECT_EQ(got[0].text, "later");
}

// Kannel takes the numbers of one text blank-separated: one request, an SMS
// for each of them, and each recipient counted sent.
TEST_F(KannelGate, SeveralNumbersGoInOneRequest) {
    KannelStand kannel;
    ASSERT_TRUE(kannel.running()) << kannel.log();
    const Settings s = at(kannel, kannel.password());
    auto gate = gates::makeGate(*gates::rowNamed(gates::gateTable(), "provider"), s);
    const std::vector<std::string> numbers{"+380501234561", "+380501234562", "+380501234563"};
    std::vector<gates::Recipient> recipients;
    for (const auto& number : numbers) {
        // The numbers live in the recipients, each with its own copy of the one part. The Outgoing
        // given to the job below has an empty number.
        recipients.push_back({number, {gates::Part{1, "Собрание в 18:00", {}}}});
    }
    ShownReport shown;
    gates::SendLimits limits;
    limits.http = kLimits;
    // Counted inside the connection maker, which holds it by reference, so it is declared before
    // the job and outlives it.
    int connections = 0;
    gates::SendJob job(
        std::move(gate), {"", "", "", "Собрание в 18:00", false}, std::move(recipients),
        [&connections] {
            ++connections;
            return std::make_shared<net::TcpConnection>();
        },
        limits, shown);
    QElapsedTimer clock;
    clock.start();
    while (!shown.done && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    std::vector<std::string> expected{"started"};
    // Progress starts anew for each recipient, while "started" and "finished" come once: for three
    // numbers 1 + 3 * 2 + 1 = 8 events.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        expected.insert(expected.end(), {"Отправлено 0 из 1", "Отправлено 1 из 1"});
    }
    expected.push_back("finished");
    EXPECT_EQ(shown.events, expected);
    EXPECT_EQ(connections, 1);
    auto got = kannel.awaitReceived(numbers.size());
    ASSERT_EQ(got.size(), numbers.size()) << kannel.log();
    std::vector<std::string> to;
    for (const auto& sms : got) {
        to.push_back(sms.to);
        EXPECT_EQ(sms.text, "Собрание в 18:00");
    }
    // The messages may arrive in any order. The numbers above are already ascending, so sorting
    // what arrived is enough to compare the two lists.
    std::sort(to.begin(), to.end());
    EXPECT_EQ(to, numbers);
}

// Through the web gates' proxy the request goes in a tunnel, the proxy's
// sign-in refused telling so and sending nothing.
TEST_F(KannelGate, ThroughTheProxyOfTheWebGates) {
    KannelStand kannel;
    ASSERT_TRUE(kannel.running()) << kannel.log();
    // Must outlive the proxy, which is given this folder, so it is declared first.
    TempFolder folder;
    Tinyproxy proxy(folder.path(), "ivan", "pr0xy", {kannel.sendsmsPort()});
    if (!proxy.running()) {
        GTEST_SKIP() << "tinyproxy did not start (scripts/setup.sh installs it)";
    }
    Settings s = at(kannel, kannel.password());
    s.Proxy = "127.0.0.1";
    s.Port = std::to_string(proxy.port());
    s.User = "ivan";
    s.Pass = "wrong";
    // The explanation points to the proxy's settings window and not the provider's, so the two
    // kinds of failed sign-in must be told apart.
    EXPECT_EQ(send(s, "+380501234567", "refused"),
              (std::vector<std::string>{"started", "Отправлено 0 из 1",
                                        "failed: Прокси-сервер не принял имя пользователя или "
                                        "пароль: проверьте их в окне «Настройка прокси»",
                                        "finished"}));
    // Nothing but the proxy password changes between the two sends, so it alone accounts for the
    // different outcome.
    s.Pass = "pr0xy";
    EXPECT_EQ(send(s, "+380501234567", "via proxy"), kSent) << proxy.log();
    const auto got = kannel.awaitReceived(1);
    ASSERT_EQ(got.size(), 1u) << kannel.log();
    // Had the first send slipped past the proxy, "refused" would stand here.
    EXPECT_EQ(got[0].text, "via proxy");
}

// What the gate refuses before any connection.
TEST(ProviderRefusal, ChoiceNumberTextAndValuesAreCheckedFirst) {
    gates::useProviders(
        std::make_shared<gates::ProviderCatalogue>(gates::loadProviders(kShipped, kShipped)));
    // Nothing connects to this server, since the test asks for refusals and makes no send job. The
    // sender is left empty, and the first case shows that Kannel's description accepts that.
    const Settings kannel = providerSettings("kannel", "http://10.0.0.5:13013", "shop", "pass");
    struct Case {
        Settings settings;
        std::string number;
        std::string text;
        std::string why;  // empty: none
    };
    // Each case breaks one rule. "+" has no forbidden character but no digit either, and
    // "+1234567890123456" has 16 digits, one over the limit. In the last case the message names
    // the blank field as "Пароль", though the settings keep it as the token.
    const Case cases[] = {
        {kannel, "+38 (050) 123-45-67", "hi", ""},
        {providerSettings("", "", "", ""), "+1", "hi",
         "Не выбран провайдер. Выберите его в окне «Настройка провайдера» (кнопка «настройка "
         "провайдера» в настройках)"},
        {providerSettings("gone", "", "", ""), "+1", "hi",
         "Нет описания провайдера «gone». Выберите провайдера в окне «Настройка провайдера»"},
        {kannel, "050 12a", "hi",
         "Номер телефона может содержать только цифры, «+» в начале, пробелы, дефисы, точки и "
         "скобки"},
        {kannel, "+", "hi", "Номер телефона не содержит ни одной цифры"},
        {kannel, "+1234567890123456", "hi",
         "В международном номере после «+» может быть не больше 15 цифр"},
        {kannel, "+1", "", "Нет текста сообщения"},
        {providerSettings("kannel", "http://10.0.0.5", "shop", ""), "+1", "hi",
         "Не указано значение «Пароль». Укажите его в окне «Настройка провайдера»"},
    };
    const gates::GateRow& row = *gates::rowNamed(gates::gateTable(), "provider");
    for (const auto& c : cases) {
        // The gate is a temporary that is gone after this statement. The reason is returned by
        // value, so it can still be read below.
        const auto why =
            gates::makeGate(row, c.settings)->refusal({c.number, "", "", c.text, false});
        EXPECT_EQ(why.value_or(""), c.why) << c.number << " " << c.text;
    }
    gates::useProviders(nullptr);
}

// Each cloud provider's shipped description, pointed at a stand-in on
// loopback that answers as its reference shows: the request as it arrives,
// and what a success, a refusal and an error tell the user.
// The shipped descriptions of the cloud providers, their hosts turned into
// the stand-in's plain-HTTP address, as the user's own files.
void pointAt(const CaptureServer& server, const TempFolder& user) {
    std::filesystem::create_directories(user.path() / "providers");
    const std::string origin = "http://127.0.0.1:" + std::to_string(server.port());
    const std::pair<const char*, const char*> hosts[] = {{"twilio", "https://api.twilio.com"},
                                                         {"vonage", "https://rest.nexmo.com"},
                                                         {"smsru", "https://sms.ru"}};
    for (const auto& [name, host] : hosts) {
        std::string text =
            *fileio::readFile(kShipped / "providers" / (std::string(name) + ".json"));
        for (std::size_t at; (at = text.find(host)) != std::string::npos;) {
            text.replace(at, std::string_view(host).size(), origin);
        }
        // Goes in right after the opening brace. This relies on the file starting with "{" and
        // having at least one member, as the inserted text ends in a comma.
        text.insert(1, "\"plainHttp\": true,");
        ASSERT_TRUE(fileio::writeFileAtomically(
            user.path() / "providers" / (std::string(name) + ".json"), text));
    }
    gates::useProviders(
        std::make_shared<gates::ProviderCatalogue>(gates::loadProviders(kShipped, user.path())));
}

// The length is counted in bytes, as HTTP requires, which matters for the Cyrillic bodies below.
// The reason phrase is "X" for every status, so an outcome cannot come from it.
CaptureServer::Answer answer(int status, const std::string& body) {
    return CaptureServer::reply("HTTP/1.1 " + std::to_string(status) +
                                " X\r\nContent-Type: application/json\r\nContent-Length: " +
                                std::to_string(body.size()) + "\r\n\r\n" + body);
}

TEST(ProviderStandIn, EachCloudProviderThroughTheGate) {
    CaptureServer server;
    TempFolder user;
    pointAt(server, user);
    struct Case {
        const char* provider;
        CaptureServer::Answer answer;
        // Left empty where the request is not of interest: starts_with holds for an empty string.
        std::string requestStart;
        std::string outcome;    // empty: sent
        std::string note = {};  // a sent message's id, where it is followed
    };
    // The port belongs in the header because it is not the default one for HTTP. The cases expect
    // this line directly after the request line.
    const std::string host = "Host: 127.0.0.1:" + std::to_string(server.port()) + "\r\n";
    // The outcome depends on the body as well as the HTTP status: vonage and smsru report refusals
    // in a 200 answer. Where the answer is incomplete or fits no rule, the SMS may have gone, so
    // the user is told to check before sending it again.
    const Case cases[] = {
        {"twilio", answer(201, R"({"sid": "SM1", "status": "queued"})"),
         "POST /2010-04-01/Accounts/AC1/Messages.json HTTP/1.1\r\n" + host, "",
         "noted: message-id=twilio:SM1 Провайдер принял SMS: SM1"},
        {"twilio", answer(400, R"({"code": 21211, "message": "Invalid 'To' Phone Number"})"), "",
         "Провайдер не принял номер получателя\nответ сервера: Invalid 'To' Phone Number"},
        {"twilio", CaptureServer::stall(), "",
         "Провайдер не дал полного ответа вовремя; SMS могло уйти: проверьте отчёт провайдера, "
         "прежде чем отправлять его снова"},
        {"vonage", answer(200, R"({"messages": [{"status": "0", "message-id": "M1"}]})"),
         "POST /sms/json HTTP/1.1\r\n" + host, ""},
        {"vonage",
         answer(200, R"({"messages": [{"status": "9", "error-text": "Quota Exceeded"}]})"), "",
         "Провайдер не отправил SMS: на счёте не хватает средств\nответ сервера: Quota Exceeded"},
        {"vonage", answer(500, "<html>oops</html>"), "",
         "Провайдер ответил ошибкой 500\nответ сервера: <html>oops</html>"},
        {"smsru",
         answer(200,
                R"({"status": "OK", "sms": {"380501234567": {"status": "OK", "sms_id": "1"}}})"),
         "GET /sms/send?to=380501234567&msg=Hi&from=Me&api_id=ID&json=1 HTTP/1.1\r\n" + host, "",
         "noted: message-id=smsru:1 Провайдер принял SMS: 1"},
        {"smsru",
         answer(200,
                R"({"status": "ERROR", "status_code": 200, "status_text": "Неправильный api_id"})"),
         "",
         "Провайдер не принял имя, пароль или ключ: проверьте их в окне «Настройка "
         "провайдера»\nответ сервера: Неправильный api_id"},
        {"smsru", answer(200, "not json"), "",
         "Ответ провайдера не подходит ни под одно правило его описания; SMS могло уйти: "
         "проверьте отчёт провайдера, прежде чем отправлять его снова\nответ сервера: not json"},
    };
    for (const auto& c : cases) {
        server.script({c.answer});
        // The server keeps the requests of earlier cases, so this case's request is the one at
        // this index. In the third case two are there already, and at(2) is read.
        const std::size_t before = server.requests().size();
        // The account shows up in twilio's path and the token in smsru's api_id. The comparison
        // goes through std::string because comparing two char pointers would compare addresses.
        const auto events =
            send(providerSettings(c.provider, "", "AC1",
                                  c.provider == std::string("smsru") ? "ID" : "tok", "Me"),
                 "+380501234567", "Hi");
        if (!c.note.empty()) {
            EXPECT_EQ(events,
                      (std::vector<std::string>{kSent[0], kSent[1], kSent[2], c.note, kSent[3]}))
                << c.provider;
        } else if (c.outcome.empty()) {
            EXPECT_EQ(events, kSent) << c.provider;
        } else {
            // The four are "started", "0 из 1", the failure and "finished". The size is asserted
            // first so that the index below is valid.
            ASSERT_EQ(events.size(), 4u) << c.provider;
            EXPECT_EQ(events[2], "failed: " + c.outcome) << c.provider;
        }
        // Waits for the request to be recorded, as at() throws if it is not there yet.
        ASSERT_TRUE(server.waitForRequests(before + 1, 2s)) << c.provider;
        const std::string request = server.requests().at(before);
        EXPECT_TRUE(request.starts_with(c.requestStart)) << c.provider << "\n" << request;
    }
    gates::useProviders(nullptr);
}

// A provider whose description asks for the state: the message followed to
// its end after the send, and asked for again from its noted id as a later
// run does.
TEST(ProviderStandIn, StatesFollowedAfterTheSendAndInALaterRun) {
    CaptureServer server;
    TempFolder user;
    pointAt(server, user);
    const Settings s = providerSettings("twilio", "", "AC1", "tok", "+15017122661");
    const gates::GateRow& row = *gates::rowNamed(gates::gateTable(), "provider");
    // Runs one job to its very end and returns its events. Used both for a send with its follow-up
    // and for a follow-up alone, which is given no parts.
    auto follow = [&](std::unique_ptr<gates::Gate> gate, std::vector<gates::Part> parts) {
        ShownReport shown;
        gates::SendLimits limits;
        limits.http = kLimits;
        limits.clock = std::make_shared<TestClock>();
        gates::Outgoing o{"+15558675310", "", "", "Hi", false};
        gates::SendJob job(
            std::move(gate), o, std::move(parts),
            [] { return std::make_shared<net::TcpConnection>(); }, limits, shown);
        QElapsedTimer clock;
        clock.start();
        // Waits for the job to end, not for "finished": the delivery notes come after that event
        // and would be missed.
        while (!job.ended() && clock.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        // One more pass delivers reports still queued for this thread when the job ended.
        QCoreApplication::processEvents();
        return shown.events;
    };
    // One answer for the POST, then one for each time the state is asked. "queued" and "sent" keep
    // the job asking and "undelivered" ends it, which makes the four requests counted below.
    server.script({answer(201, R"({"sid": "SM1", "status": "queued"})"),
                   answer(200, R"({"sid": "SM1", "status": "queued"})"),
                   answer(200, R"({"sid": "SM1", "status": "sent"})"),
                   answer(200, R"({"sid": "SM1", "status": "undelivered"})")});
    EXPECT_EQ(
        follow(gates::makeGate(row, s), {gates::Part{1, "Hi", {}}}),
        (std::vector<std::string>{"started", "Отправлено 0 из 1", "Отправлено 1 из 1",
                                  "noted: message-id=twilio:SM1 Провайдер принял SMS: SM1",
                                  "finished", "noted: delivery=Pending В очереди провайдера",
                                  "noted: delivery=Sent Отправлено провайдером",
                                  "noted: delivery=Failed Не доставлено: причина неизвестна"}));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_TRUE(
        requests[1].starts_with("GET /2010-04-01/Accounts/AC1/Messages/SM1.json HTTP/1.1\r\n"))
        << requests[1];

    server.script({answer(200, R"({"status": "delivered"})")});
    // The id has the form noted after a send, "provider:id". With no parts nothing is sent, hence
    // "0 из 0", and the state is asked for at once.
    EXPECT_EQ(follow(row.followUp->make(s, {"twilio:SM2"}), {}),
              (std::vector<std::string>{"started", "Отправлено 0 из 0", "finished",
                                        "noted: delivery=Delivered Доставлено"}));
    // The four requests of the first run are still kept, so the fifth, at index 4, belongs to this
    // one.
    ASSERT_TRUE(server.waitForRequests(5, 2s));
    EXPECT_TRUE(server.requests()[4].starts_with(
        "GET /2010-04-01/Accounts/AC1/Messages/SM2.json HTTP/1.1\r\n"));
    gates::useProviders(nullptr);
}

}  // namespace
