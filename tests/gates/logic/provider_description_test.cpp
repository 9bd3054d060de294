/*
 * Checks how a provider description in JSON is parsed, and how a catalogue of them is put together
 * from two folders. A table feeds whole descriptions to parseProvider, which gives back either a
 * ProviderDescription or a Russian refusal text that is compared word for word. The catalogue
 * tests load the source tree's data folder and then two temporary ones, looking at the providers
 * found and at the message about the files left out. The last test covers valuesAt, the JSON
 * pointer lookup, on a small document.
 */
#include "gates/logic/provider_description.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/file_io.h"
#include "gates/logic/provider_catalogue.h"
#include "support/temp_folder.h"

namespace {

// PARLINO_SOURCE_DIR comes from the build, so the data folder is found whatever directory the
// tests run in.
const std::filesystem::path kShipped = std::filesystem::path(PARLINO_SOURCE_DIR) / "data";

// A description that uses every kind of field, varied by each case.
std::string described(const std::string& extra, const std::string& url = "{server}/send",
                      const std::string& query = R"({"to": "{to}", "text": "{text}"})") {
    // The extra text lands after the closed success object, so it has to begin with a comma: `,
    // "retry": 3` adds one more top-level key. The fields declare server and token but no account
    // or sender, which is what lets a case use {account} as a slot without its field. The url goes
    // in as raw JSON text, unescaped.
    return R"({"title": "T", "source": "s", "plainHttp": true,
               "fields": {"server": {"caption": "S"}, "token": {"caption": "K"}},
               "method": "GET", "url": ")" +
           url + R"(", "query": )" + query + R"(, "success": {"status": [200]})" + extra + "}";
}

// The same folder is given as shipped and as user's, so each description is met twice and must
// still appear once in the catalogue.
TEST(ProviderDescriptionTest, ShippedDescriptionsAllLoad) {
    const auto catalogue = gates::loadProviders(kShipped, kShipped);
    EXPECT_FALSE(catalogue.problem) << catalogue.problem.value_or("");
    std::vector<std::string> names;
    for (const auto& each : catalogue.providers) {
        names.push_back(each.name);
    }
    // The vectors are compared in order, so this also holds the catalogue to ascending names. A
    // newly shipped description has to be added here at its sorted place.
    EXPECT_EQ(names, (std::vector<std::string>{"kannel", "smsru", "twilio", "vonage"}));
    // A Russian caption of theirs is one the translations know.
    for (const auto& each : catalogue.providers) {
        for (gates::ProviderSlot slot : gates::kProviderSlots) {
            const auto& field = each.field(slot);
            // A description need not have a field for each slot, hence the test before the caption
            // is read. A byte of 0x80 or above marks a caption with non-ASCII letters; purely
            // ASCII captions are not looked up.
            if (field && std::any_of(field->caption.begin(), field->caption.end(), [](char c) {
                    // Plain char may be signed. The first UTF-8 byte of a Cyrillic letter, such as
                    // 0xD0, would then be -48 and never reach 0x80, and the caption check would
                    // silently pass over everything.
                    return static_cast<unsigned char>(c) >= 0x80;
                })) {
                EXPECT_NE(std::find(std::begin(gates::kShippedCaptions),
                                    std::end(gates::kShippedCaptions), field->caption),
                          std::end(gates::kShippedCaptions))
                    << each.name << ": " << field->caption;
            }
        }
    }
}

TEST(ProviderDescriptionTest, WhatTheEngineLacksOrWouldPasteUnsafelyIsRefused) {
    // One description and its expected outcome; what is the label printed when the row fails.
    struct Case {
        const char* what;
        std::string text;
        const char* why;  // empty: it loads
    };
    // Each refused row breaks one rule, and the refusal names the key, field or value at fault.
    // The token rows show the secrecy rule: {token} in query field k is refused until "secret"
    // lists k, while the auth header takes it unlisted. A header name holding a line break is
    // quoted without the break, so "A: b\r\nC" appears as «A: bC». Joined recipients need a bound
    // above one, and the separator may be a blank but not a digit, which would run into the
    // numbers.
    const Case cases[] = {
        {"good", described(""), ""},
        {"not JSON", "{\"title\": ", "это не JSON"},
        {"no object", "[1]", "в файле нет объекта JSON"},
        {"an unknown key", described(R"(, "retry": 3)"), "неизвестный ключ «retry»"},
        {"no success rule", R"({"title": "T", "source": "s", "fields": {}, "method": "GET",
                               "url": "https://x/"})",
         "нет ключа «success»"},
        {"an unknown placeholder", described("", "{server}/{user}"),
         "неизвестная подстановка «{user}»"},
        {"a slot without its field", described("", "{server}/{account}"),
         "неизвестная подстановка «{account}»"},
        {"the token in the path", described("", "{server}/{token}"),
         "секрет в поле «url», не отмеченном как секретное"},
        {"the token in an unmarked query field", described("", "{server}/s", R"({"k": "{token}"})"),
         "секрет в поле «k», не отмеченном как секретное"},
        {"the token in a marked query field",
         described(R"(, "secret": ["k"])", "{server}/s", R"({"k": "{token}"})"), ""},
        {"the token in a header", described(R"(, "headers": {"X-Key": "{token}"})"),
         "секрет в поле «X-Key», не отмеченном как секретное"},
        {"the token as a key header", described(R"(, "auth": {"header": {"name": "X-Key",
                                                  "value": "{token}"}})"),
         ""},
        {"a header name that breaks the line", described(R"(, "headers": {"A: b\r\nC": "d"})"),
         "неверное значение «A: bC»"},
        {"a GET with a body", described(R"(, "form": {"a": "b"})"), "неверное значение «method»"},
        {"plain HTTP not allowed", R"({"title": "T", "source": "s", "fields": {},
                                      "method": "GET", "url": "http://x/",
                                      "success": {"status": [200]}})",
         "неверное значение «url»"},
        {"a query in the URL", described("", "{server}/s?a=b"), "неверное значение «url»"},
        {"another counting", described(R"(, "counting": "latin1")"),
         "неверное значение «counting»"},
        {"another character set", described(R"(, "charset": "UCS-2")"),
         "неверное значение «charset»"},
        {"a state the journal lacks",
         described(R"(, "id": "/id", "state": {"url": "{server}/s/{id}", "value": "/s",
                                               "states": {"x": "lost"}})"),
         "неверное значение «x»"},
        {"numbers joined with a blank",
         described(R"(, "recipients": {"joinedWith": " ", "most": 50})"), ""},
        {"numbers joined with a digit",
         described(R"(, "recipients": {"joinedWith": "0", "most": 50})"),
         "неверное значение «joinedWith»"},
        {"numbers joined one at a time",
         described(R"(, "recipients": {"joinedWith": " ", "most": 1})"),
         "неверное значение «most»"},
        {"numbers joined without a bound", described(R"(, "recipients": {"joinedWith": " "})"),
         "неверное значение «most»"},
        {"a state query without an id",
         described(R"(, "state": {"url": "{server}/s/{id}", "value": "/s",
                                  "states": {"x": "sent"}})"),
         "нет ключа «id»"},
        {"a lone brace", described("", "{server}/a}"), "неверное значение «url»"},
    };
    for (const auto& c : cases) {
        auto parsed = gates::parseProvider("p", c.text);
        if (*c.why == '\0') {
            // The streamed part is evaluated only when the expectation fails, so
            // std::get<std::string> never runs on a description that loaded.
            EXPECT_TRUE(std::holds_alternative<gates::ProviderDescription>(parsed))
                << c.what << ": " << std::get<std::string>(parsed);
        } else {
            // Fatal, because std::get on the next line would throw if the text had loaded. The
            // rows after it are then not run.
            ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.what;
            EXPECT_EQ(std::get<std::string>(parsed), c.why) << c.what;
        }
    }
}

// The user's file of a shipped name wins; each bad file is named in the one
// message and left out, the others still load.
TEST(ProviderDescriptionTest, UsersFilesOverShippedOnesAndBadOnesNamedOnce) {
    TempFolder shipped, user;
    // The loader is given the parent folder and looks in its providers subfolder, taking the name
    // from the file name: providers/mine.json becomes "mine".
    std::filesystem::create_directories(shipped.path() / "providers");
    std::filesystem::create_directories(user.path() / "providers");
    auto write = [](const std::filesystem::path& path, const std::string& text) {
        // ASSERT_TRUE returns from the enclosing function, here the lambda, which must therefore
        // return void. A failed write is recorded, but the test itself goes on.
        ASSERT_TRUE(fileio::writeFileAtomically(path, text));
    };
    write(shipped.path() / "providers/mine.json", described(""));
    write(shipped.path() / "providers/kept.json", described(""));
    // The first "T" with its quotes, three characters, is the title's value. The offset comes from
    // a second copy of the same text, so it fits the one being changed.
    write(user.path() / "providers/mine.json",
          described("").replace(described("").find("\"T\""), 3, "\"Mine\""));
    write(user.path() / "providers/broken.json", "{");
    write(user.path() / "providers/odd.json", described(R"(, "retry": 1)"));
    // Not a .json file: it must be neither loaded nor named in the problem message.
    write(user.path() / "providers/notes.txt", "not a description");

    const auto catalogue = gates::loadProviders(shipped.path(), user.path());
    // Four files are good or replaced, two are bad, one is ignored: mine counts once although both
    // folders have it, and kept comes from the shipped folder alone. The size is asserted before
    // the entries are used.
    ASSERT_EQ(catalogue.providers.size(), 2u);
    EXPECT_EQ(catalogue.find("mine")->title, "Mine");
    EXPECT_NE(catalogue.find("kept"), nullptr);
    EXPECT_EQ(catalogue.find("broken"), nullptr);
    ASSERT_TRUE(catalogue.problem);
    const std::string brokenPath = (user.path() / "providers/broken.json").string();
    const std::string oddPath = (user.path() / "providers/odd.json").string();
    // The whole message is compared, so the order of the lines matters: broken before odd.
    // Directory iteration promises no order, so the loader has to settle one itself.
    EXPECT_EQ(*catalogue.problem, "Описания провайдеров пропущены:\n" + brokenPath +
                                      ": это не JSON\n" + oddPath + ": неизвестный ключ «retry»");
}

TEST(ProviderDescriptionTest, PointersReachEveryMemberThroughAStar) {
    const auto document = nlohmann::json::parse(
        R"({"messages": [{"status": "0"}, {"status": "9"}], "sms": {"7912": {"id": "a/b"}},
            "a/b": {"~": 1}})");
    // dump() keeps the JSON type visible: the string "0" comes out with its quotes, the number 1
    // without them.
    auto texts = [&](std::string_view pointer) {
        std::vector<std::string> out;
        for (const auto* value : gates::valuesAt(document, pointer)) {
            out.push_back(value->dump());
        }
        return out;
    };
    // A star steps through the elements of an array in order, and below through the members of an
    // object whose key is not known beforehand, as with the phone number under sms.
    EXPECT_EQ(texts("/messages/*/status"), (std::vector<std::string>{"\"0\"", "\"9\""}));
    EXPECT_EQ(texts("/messages/1/status"), (std::vector<std::string>{"\"9\""}));
    EXPECT_EQ(texts("/sms/*/id"), (std::vector<std::string>{"\"a/b\""}));
    // In a pointer ~1 stands for a slash and ~0 for a tilde, so this goes to member "a/b" and then
    // to its member "~".
    EXPECT_EQ(texts("/a~1b/~0"), (std::vector<std::string>{"1"}));
    // An index past the end, a missing member and a pointer with no leading slash each give an
    // empty result rather than an exception.
    EXPECT_TRUE(texts("/messages/2/status").empty());
    EXPECT_TRUE(texts("/nothing/*").empty());
    EXPECT_TRUE(texts("no pointer").empty());
}

}  // namespace
