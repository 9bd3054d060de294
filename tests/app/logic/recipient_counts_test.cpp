#include "app/logic/recipient_counts.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Ten characters to an SMS.
class TenToAnSms final : public gates::Gate {
public:
    gates::Counts count(const gates::Outgoing& o) const override {
        const int characters = static_cast<int>(o.text.size());
        return {characters, (characters + 9) / 10};
    }
    std::optional<std::string> refusal(const gates::Outgoing&) const override { return {}; }
    std::vector<gates::Part> parts(const gates::Outgoing&) const override { return {}; }
    void send(const gates::Outgoing&, std::span<const gates::Part>, gates::SendContext&) override {}
};

RecipientCounts counted(const std::string& text, const std::vector<std::string>& numbers,
                        bool* standInAsked = nullptr) {
    const std::map<std::string, std::string> names = {{"0501", "Bob"},
                                                      {"0502", "Alexandra Longname"}};
    gates::Outgoing composed;
    composed.number = "ignored";
    composed.text = text;
    return recipientCounts(
        TenToAnSms(), composed, numbers,
        [&](const std::string& number) {
            const auto found = names.find(number);
            return found == names.end() ? std::string() : found->second;
        },
        [&] {
            if (standInAsked) {
                *standInAsked = true;
            }
            return std::string("friend");
        });
}

TEST(RecipientCounts, OneTextCountsForEveryNumber) {
    bool asked = false;
    const RecipientCounts c = counted("Hello there, all", {"0501", "0502", "0503"}, &asked);
    EXPECT_EQ(c.shown.characters, 16);
    EXPECT_EQ(c.shown.messages, 2);
    EXPECT_EQ(c.messages, 6);
    EXPECT_FALSE(asked);
}

TEST(RecipientCounts, WithoutNumbersTheTextIsCountedAndNothingGoes) {
    const RecipientCounts c = counted("Hi {name}!", {});
    EXPECT_EQ(c.shown.characters, 10);
    EXPECT_EQ(c.messages, 0);
}

// Texts "Hi Bob!", "Hi Alexandra Longname!" and "Hi friend!": the longest is
// shown, wherever it stands, and the SMS of all of them are summed.
TEST(RecipientCounts, WithANameEachRecipientHasItsOwnText) {
    const RecipientCounts c = counted("Hi {name}!", {"0501", "0502", "0503"});
    EXPECT_EQ(c.shown.characters, 22);
    EXPECT_EQ(c.shown.messages, 3);
    EXPECT_EQ(c.messages, 5);
}

}  // namespace
