#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "net/logic/http_fetch.h"
#include "net/logic/url_encode.h"
#include "net/tcp_connection.h"

#include "servers/kannel.h"

// What Debian's Kannel answers to sendsms requests and what its SMS centre
// then gets, as the provider tests rely on it.
namespace {

struct Answer {
    int status = 0;
    std::string body;
};

Answer send(const KannelStand& kannel, const std::string& request) {
    net::TcpConnection link;
    net::HttpTarget target;
    target.server = {"127.0.0.1", kannel.sendsmsPort()};
    net::HttpResult result = net::fetch(link, target, request, net::HttpLimits{});
    EXPECT_EQ(result.failure, net::HttpResult::Failure::None) << result.detail;
    return {result.status, result.body};
}

std::string get(const std::string& query, const std::string& headers = {}) {
    return "GET /cgi-bin/sendsms?" + query + " HTTP/1.0\r\nHost: 127.0.0.1\r\n" + headers + "\r\n";
}

std::string sendsms(const KannelStand& kannel, const std::string& to, const std::string& text,
                    const std::string& extra = {}) {
    return get("username=" + kannel.user() + "&password=" + kannel.password() +
               "&from=Parlino&to=" + net::urlEncode(to) + "&text=" + net::urlEncode(text) + extra);
}

class KannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (auto missing = KannelStand::missing(); !missing.empty()) {
            GTEST_SKIP() << missing;
        }
    }
};

TEST_F(KannelTest, AcceptedTextsArriveWholeAtTheSmsCentre) {
    KannelStand kannel;
    ASSERT_TRUE(kannel.running()) << kannel.log();
    const std::string latin = "Hello, world & more = 100%";
    const std::string cyrillic = "Привет, мир! Ґанок і їжак";
    const std::string longLatin = std::string(200, 'a') + std::string(200, 'b');
    std::string longCyrillic;
    for (int i = 0; i < 60; ++i) {
        longCyrillic += "Жя";
    }
    struct Case {
        const char* name;
        std::string to;
        std::string text;
        std::string extra;
        std::vector<KannelStand::Sms> arrived;
    };
    const Case cases[] = {
        {"Latin", "+380501234567", latin, "", {{"Parlino", "+380501234567", latin, 1}}},
        {"Cyrillic in UCS-2",
         "0501234567",
         cyrillic,
         "&charset=UTF-8&coding=2",
         {{"Parlino", "0501234567", cyrillic, 1}}},
        {"Cyrillic without a coding turns into question marks",
         "0501234567",
         "Привет",
         "&charset=UTF-8",
         {{"Parlino", "0501234567", "??????", 1}}},
        {"a line end in UCS-2",
         "0501234567",
         "Строка\nещё",
         "&charset=UTF-8&coding=2",
         {{"Parlino", "0501234567", "Строка\nещё", 1}}},
        {"a long text in concatenated parts",
         "0501234567",
         longLatin,
         "",
         {{"Parlino", "0501234567", longLatin, 3}}},
        {"a long Cyrillic text in concatenated UCS-2 parts",
         "0501234567",
         longCyrillic,
         "&charset=UTF-8&coding=2",
         {{"Parlino", "0501234567", longCyrillic, 2}}},
        {"a blank parts two recipients",
         "050 123",
         "two",
         "",
         {{"Parlino", "050", "two", 1}, {"Parlino", "123", "two", 1}}},
    };
    // The SMS centre takes a message about once a second: all are sent first.
    std::vector<KannelStand::Sms> expected;
    for (const auto& c : cases) {
        Answer answer = send(kannel, sendsms(kannel, c.to, c.text, c.extra));
        EXPECT_EQ(answer.status, 202) << c.name;
        EXPECT_EQ(answer.body, "0: Accepted for delivery") << c.name;
        expected.insert(expected.end(), c.arrived.begin(), c.arrived.end());
    }
    auto got = kannel.awaitReceived(expected.size());
    ASSERT_EQ(got.size(), expected.size()) << kannel.log();
    auto byNumberAndText = [](const KannelStand::Sms& a, const KannelStand::Sms& b) {
        return std::tie(a.to, a.text) < std::tie(b.to, b.text);
    };
    std::sort(got.begin(), got.end(), byNumberAndText);
    std::sort(expected.begin(), expected.end(), byNumberAndText);
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].from, expected[i].from);
        EXPECT_EQ(got[i].to, expected[i].to);
        EXPECT_EQ(got[i].text, expected[i].text);
        EXPECT_EQ(got[i].parts, expected[i].parts) << expected[i].text;
    }
}

TEST_F(KannelTest, RefusedRequestsSendNothing) {
    KannelStand kannel;
    ASSERT_TRUE(kannel.running()) << kannel.log();
    const std::string login = "username=" + kannel.user() + "&password=" + kannel.password();
    const std::string form = login + "&from=Parlino&to=0501234567&text=hi";
    struct Case {
        const char* name;
        std::string request;
        int status;
        std::string body;
    };
    const Case cases[] = {
        {"wrong password",
         get("username=" + kannel.user() + "&password=wrong&from=P&to=0501234567&text=hi"), 403,
         "Authorization failed for sendsms"},
        {"HTTP Basic in place of the query's login",
         get("from=P&to=0501234567&text=hi", "Authorization: Basic cGFybGlubzpUcjFhbC1QYXNz\r\n"),
         403, "Authorization failed for sendsms"},
        {"a form-encoded POST",
         "POST /cgi-bin/sendsms HTTP/1.0\r\nHost: 127.0.0.1\r\nContent-Type: "
         "application/x-www-form-urlencoded\r\nContent-Length: " +
             std::to_string(form.size()) + "\r\n\r\n" + form,
         400, "Invalid content-type"},
        {"no sender and none set on the server", get(login + "&to=0501234567&text=hi"), 400,
         "Sender missing and no global set, rejected"},
    };
    for (const auto& c : cases) {
        Answer answer = send(kannel, c.request);
        EXPECT_EQ(answer.status, c.status) << c.name;
        EXPECT_EQ(answer.body, c.body) << c.name;
    }
    // A message sent after them is the first to arrive.
    ASSERT_EQ(send(kannel, sendsms(kannel, "0501234567", "after")).status, 202);
    auto got = kannel.awaitReceived(1);
    ASSERT_EQ(got.size(), 1u) << kannel.log();
    EXPECT_EQ(got[0].text, "after");
}

TEST_F(KannelTest, WhileTheSmsCentreIsDownMessagesAreQueuedAndLaterDelivered) {
    KannelStand kannel("Stand");
    ASSERT_TRUE(kannel.running()) << kannel.log();
    ASSERT_TRUE(kannel.stopSmsCentre()) << kannel.log();
    Answer answer =
        send(kannel, get("username=" + kannel.user() + "&password=" + kannel.password() +
                         "&to=0501234567&text=later"));
    EXPECT_EQ(answer.status, 202);
    EXPECT_EQ(answer.body, "3: Queued for later delivery");
    ASSERT_TRUE(kannel.startSmsCentre()) << kannel.log();
    auto got = kannel.awaitReceived(1);
    ASSERT_EQ(got.size(), 1u) << kannel.log();
    EXPECT_EQ(got[0].from, "Stand");
    EXPECT_EQ(got[0].to, "0501234567");
    EXPECT_EQ(got[0].text, "later");
}

}  // namespace
