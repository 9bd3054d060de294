#include "gates/logic/phone_delivery.h"

#include <gtest/gtest.h>

#include "gates/logic/gate_table.h"
#include "support/answering_links.h"
#include "support/recording_context.h"

namespace {

using namespace std::chrono_literals;

gates::PhoneAccess access() {
    return {"http://192.168.1.2:8080/base", "sms", "secret", ""};
}

std::string state(const std::string& name, const std::string& error = "") {
    std::string body = R"({"id":"a b","state":")" + name +
                       R"(","recipients":[{"phoneNumber":"+1","state":")" + name + "\"" +
                       (error.empty() ? "" : R"(,"error":")" + error + "\"") + "}]}";
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string answer(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) +
           " X\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string shown(const std::vector<gates::SendNote>& notes) {
    std::string out;
    for (const auto& n : notes) {
        out += n.kind + "=" + n.value + " \"" + n.shown + "\"" + (n.last ? " last" : "") + "\n";
    }
    return out;
}

struct Followed {
    std::string notes;
    std::vector<std::chrono::milliseconds> waits;
    std::vector<std::string> requests;
    std::vector<gates::SendNote> kept;
};

Followed follow(std::vector<std::string> answers, bool askAtOnce = false) {
    AnsweringLinks links(std::move(answers));
    TestClock clock;
    RecordingContext context(links.maker());
    context.clock = &clock;
    gates::followDelivery(access(), {{"a b", {{}}}}, context, askAtOnce);
    Followed f{shown(context.notes), clock.waits(), {}, context.notes};
    for (const auto& a : links.asked()) {
        f.requests.push_back(a.request);
    }
    return f;
}

TEST(PhoneDelivery, WalksTheStatesToAFinalOne) {
    struct Case {
        const char* name;
        std::vector<std::string> answers;
        std::string notes;
    };
    const Case cases[] = {
        {"delivered",
         {state("Pending"), state("Processed"), state("Processed"), state("Sent"),
          state("Delivered")},
         "delivery=Pending \"В очереди телефона\"\n"
         "delivery=Processed \"В очереди телефона\"\n"
         "delivery=Sent \"Отправлено телефоном\"\n"
         "delivery=Delivered \"Доставлено\" last\n"},
        {"failed with the recipient's error",
         {state("Pending"), state("Failed", "RESULT_ERROR_NO_SERVICE\\u0007")},
         "delivery=Pending \"В очереди телефона\"\n"
         "delivery=Failed \"Не доставлено: RESULT_ERROR_NO_SERVICE\" last\n"},
        {"failed without a word",
         {state("Failed")},
         "delivery=Failed \"Не доставлено: причина неизвестна\" last\n"},
        {"a failing poll is asked again",
         {state("Pending"), answer(404, R"({"message":"message not found"})"), "garbage",
          state("Delivered")},
         "delivery=Pending \"В очереди телефона\"\n"
         "delivery=Delivered \"Доставлено\" last\n"},
    };
    for (const auto& c : cases) {
        Followed f = follow(c.answers);
        EXPECT_EQ(f.notes, c.notes) << c.name;
        EXPECT_EQ(f.waits, std::vector<std::chrono::milliseconds>(f.requests.size(), 5s)) << c.name;
    }
    // The id goes into the path escaped, the request signed in.
    Followed f = follow({state("Delivered")});
    ASSERT_EQ(f.requests.size(), 1u);
    EXPECT_EQ(f.requests[0],
              "GET /base/message/a%20b HTTP/1.1\r\nHost: 192.168.1.2:8080\r\n"
              "Authorization: Basic c21zOnNlY3JldA==\r\nConnection: close\r\n\r\n");
}

TEST(PhoneDelivery, TheRecipientsErrorIsKeptWholeAndShownCut) {
    const std::string error = "<b>x</b>\\t" + std::string(300, 'e');
    Followed f = follow({state("Failed", error)});
    ASSERT_EQ(f.kept.size(), 1u);
    EXPECT_EQ(f.kept[0].detail, "<b>x</b>\t" + std::string(300, 'e'));
    EXPECT_EQ(f.kept[0].shown, "Не доставлено: <b>x</b>" + std::string(192, 'e'));
}

TEST(PhoneDelivery, AsksEveryFiveSecondsForAMinuteThenEveryHalfMinuteForTenMinutes) {
    Followed f = follow({state("Sent")});
    std::vector<std::chrono::milliseconds> expected(12, 5s);
    expected.resize(12 + 18, 30s);
    EXPECT_EQ(f.waits, expected);
    EXPECT_EQ(f.requests.size(), expected.size());
    // Still sent at the end: told as sent, once more as the last word.
    EXPECT_EQ(f.notes,
              "delivery=Sent \"Отправлено телефоном\"\n"
              "delivery=Sent \"Отправлено телефоном\" last\n");
    // A resumed message is asked for at once.
    EXPECT_EQ(follow({state("Delivered")}, true).waits.size(), 0u);
}

TEST(PhoneDelivery, ThreeFailedPollsInARowEndItWithTheReason) {
    struct Case {
        std::string failing;
        const char* reason;
    };
    const Case cases[] = {
        {answer(404, R"({"message":"message not found"})"),
         "Телефон ответил ошибкой 404: message not found"},
        {answer(200, "<html></html>"), "Ответ телефона не похож на ответ приложения SMS Gateway"},
        {answer(200, R"({"state":"Lost"})"),
         "Ответ телефона не похож на ответ приложения SMS Gateway"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n{",
         "Телефон прислал неполный или непонятный ответ"},
    };
    for (const auto& c : cases) {
        Followed f = follow({state("Pending"), c.failing, c.failing, state("Sent"), c.failing,
                             c.failing, c.failing, state("Delivered")});
        EXPECT_EQ(f.notes, std::string("delivery=Pending \"В очереди телефона\"\n") +
                               "delivery=Sent \"Отправлено телефоном\"\n" +
                               "delivery-unknown=" + c.reason +
                               " \"Состояние сообщения неизвестно: " + c.reason + "\" last\n")
            << c.reason;
        EXPECT_EQ(f.requests.size(), 7u);
    }
}

TEST(PhoneDelivery, ARefusedPasswordEndsItAtOnce) {
    const std::string reason =
        "Телефон не принял имя пользователя или пароль: проверьте их в окне «Настройка телефона»";
    for (int status : {401, 403}) {
        Followed f = follow({state("Pending"), answer(status, "{}"), state("Delivered")});
        EXPECT_EQ(f.notes, "delivery=Pending \"В очереди телефона\"\ndelivery-unknown=" + reason +
                               " \"Состояние сообщения неизвестно: " + reason + "\" last\n")
            << status;
        EXPECT_EQ(f.requests.size(), 2u);
    }
}

TEST(PhoneDelivery, ACancelOnThePhoneEndsIt) {
    for (const char* cancel : {"Cancelling", "Cancelled"}) {
        Followed f = follow({state("Pending"), state(cancel), state("Delivered")});
        EXPECT_EQ(f.notes, std::string("delivery=Pending \"В очереди телефона\"\ndelivery=") +
                               cancel + " \"" + *gates::deliveryWords(cancel, "") + "\" last\n");
        EXPECT_EQ(f.requests.size(), 2u);
        EXPECT_TRUE(gates::isFinalDelivery(cancel));
    }
    EXPECT_EQ(gates::deliveryWords("Cancelled", ""), "Отменено на телефоне");
    EXPECT_EQ(gates::deliveryWords("Cancelling", ""), "Отменяется на телефоне");
    EXPECT_FALSE(gates::deliveryWords("Lost", ""));
}

// A message to several numbers: each recipient's state its own, found by its
// number wherever the answer lists it, the message's where it lists none.
TEST(PhoneDelivery, EachRecipientOfAMessageHasItsOwnStateAndLastWord) {
    auto listed = [](const std::string& id, const std::string& message,
                     const std::vector<std::pair<const char*, const char*>>& recipients) {
        std::string list;
        for (const auto& [number, state] : recipients) {
            list += std::string(list.empty() ? "" : ",") + R"({"phoneNumber":")" + number +
                    R"(","state":")" + state + "\"" +
                    (std::string(state) == "Failed" ? R"(,"error":"NO_SERVICE")" : "") + "}";
        }
        return answer(200, R"({"id":")" + id + R"(","state":")" + message + R"(","recipients":[)" +
                               list + "]}");
    };
    // Two messages polled in turn: "a" to three numbers (listed in another
    // order, one written otherwise), "b" to one whose answers list nobody.
    AnsweringLinks links({
        listed("a", "Pending", {{"+3", "Pending"}, {"+1", "Sent"}, {"+2", "Pending"}}),
        answer(200, R"({"id":"b","state":"Pending"})"),
        listed("a", "Sent", {{"+3", "Failed"}, {"+1", "Delivered"}, {"+2", "Sent"}}),
        answer(200, R"({"id":"b","state":"Delivered"})"),
        listed("a", "Delivered", {{"+3", "Failed"}, {"+1", "Delivered"}, {"+2", "Delivered"}}),
    });
    TestClock clock;
    RecordingContext context(links.maker());
    context.clock = &clock;
    gates::followDelivery(access(), {{"a", {{"+1", 1}, {"+2", 3}, {"+ 3", 4}}}, {"b", {{"+4", 2}}}},
                          context);
    std::string told;
    for (const auto& note : context.notes) {
        told += std::to_string(note.recipient) + " " + note.value + (note.last ? " last" : "") +
                (note.detail.empty() ? "" : " " + note.detail) + "\n";
    }
    EXPECT_EQ(told,
              "1 Sent\n3 Pending\n4 Pending\n"
              "2 Pending\n"
              "1 Delivered last\n3 Sent\n4 Failed last NO_SERVICE\n"
              "2 Delivered last\n"
              "3 Delivered last\n");
    // One poll a round for each message still open.
    std::vector<std::string> paths;
    for (const auto& a : links.asked()) {
        paths.push_back(a.request.substr(0, a.request.find(" HTTP")));
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"GET /base/message/a", "GET /base/message/b",
                                               "GET /base/message/a", "GET /base/message/b",
                                               "GET /base/message/a"}));
}

TEST(PhoneDelivery, AStopEndsItWithoutAWord) {
    AnsweringLinks links({state("Pending")});
    TestClock clock;
    clock.holdAt(12s);
    RecordingContext context(links.maker());
    context.clock = &clock;
    std::thread stopper([&] {
        while (clock.waits().size() < 3) {
            std::this_thread::sleep_for(5ms);
        }
        context.stop = true;
    });
    gates::followDelivery(access(), {{"a b", {{}}}}, context);
    stopper.join();
    EXPECT_EQ(links.asked().size(), 2u);
    EXPECT_EQ(shown(context.notes), "delivery=Pending \"В очереди телефона\"\n");
}

}  // namespace
