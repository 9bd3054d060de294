#include "gates/logic/name_in_text.h"

#include <gtest/gtest.h>

#include <map>

#include "common/composed.h"

namespace {

struct Filled {
    const char* name;
    const char* text;
    const char* contact;
    const char* standIn;
    const char* expected;
};

class WithName : public ::testing::TestWithParam<Filled> {};

TEST_P(WithName, PutsTheNameOrItsStandInOrDropsThePlaceholder) {
    const Filled& c = GetParam();
    EXPECT_EQ(gates::withName(c.text, c.contact, c.standIn), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WithName,
    ::testing::Values(
        Filled{"contact", "Здравствуйте, {имя}!", "Ольга", "", "Здравствуйте, Ольга!"},
        Filled{"contact_over_stand_in", "Здравствуйте, {имя}!", "Ольга", "клиент",
               "Здравствуйте, Ольга!"},
        Filled{"stand_in", "Здравствуйте, {имя}!", "", "клиент", "Здравствуйте, клиент!"},
        Filled{"dropped_with_one_blank", "Здравствуйте {имя}!", "", "", "Здравствуйте!"},
        Filled{"only_one_blank_dropped", "Здравствуйте  {имя}!", "", "", "Здравствуйте !"},
        Filled{"dropped_at_the_start", "{имя}, привет", "", "", ", привет"},
        Filled{"latin_placeholder", "Hello {name}!", "Anna", "", "Hello Anna!"},
        Filled{"twice", "{имя}, {name}, {имя}", "Ян", "", "Ян, Ян, Ян"},
        Filled{"twice_dropped", "Да {имя} и {имя}.", "", "", "Да и."},
        Filled{"other_spellings_stay", "{Имя} {NAME} {имя", "Ян", "", "{Имя} {NAME} {имя"},
        Filled{"no_placeholder", "Привет", "Ян", "x", "Привет"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NamedTexts, EachNumberItsOwnTextAndThoseWithoutANameNamed) {
    const std::map<std::string, std::string> book = {{"0501", "Ольга"}, {"0503", "Иван"}};
    auto nameOf = [&](const std::string& number) {
        const auto found = book.find(number);
        return found == book.end() ? std::string() : found->second;
    };
    const gates::NamedTexts named =
        gates::namedTexts("Привет, {имя}!", {"0501", "0502", "0503", "0504"}, nameOf, "друг");
    EXPECT_EQ(named.texts, (std::vector<std::string>{"Привет, Ольга!", "Привет, друг!",
                                                     "Привет, Иван!", "Привет, друг!"}));
    EXPECT_EQ(named.unnamed, (std::vector<std::string>{"0502", "0504"}));
}

TEST(NamedTexts, TheQuestionNamesAFewAndSaysWhatTakesTheirPlace) {
    EXPECT_EQ(gates::unnamedQuestion({"1", "2"}, "клиент"),
              composed::fill(composed::kUnnamedStandIn, {"1, 2", "клиент"}));
    EXPECT_EQ(gates::unnamedQuestion({"1", "2", "3", "4", "5", "6", "7"}, ""),
              composed::fill(composed::kUnnamedDropped, {"1, 2, 3, 4, 5, …"}));
}

// A transliteration between the placeholders keeps them.
TEST(OutsidePlaceholders, RewritesTheTextAroundThem) {
    auto upper = [](std::string_view piece) {
        std::string out(piece);
        for (char& c : out) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        return out;
    };
    EXPECT_EQ(gates::outsidePlaceholders("hi {name}, {имя}! {x}", upper), "HI {name}, {имя}! {X}");
    EXPECT_EQ(gates::outsidePlaceholders("", upper), "");
}

}  // namespace
