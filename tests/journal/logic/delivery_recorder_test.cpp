#include "journal/logic/delivery_recorder.h"

#include <gtest/gtest.h>

namespace {

using journal::Entry;

Entry sent(std::int64_t time, std::string gate, std::string messageId, std::string state) {
    Entry entry;
    entry.time = time;
    entry.gate = std::move(gate);
    entry.messageId = std::move(messageId);
    entry.deliveryState = std::move(state);
    return entry;
}

TEST(UnfinishedDeliveries, OnlyThePhonesOpenMessagesOfTheLastDayNewestFirst) {
    const std::int64_t since = 1'000'000;
    const std::vector<Entry> entries = {
        sent(since - 1, "phone", "too-old", "Pending"),
        sent(since, "phone", "queued", "Pending"),
        sent(since + 1, "phone", "delivered", "Delivered"),
        sent(since + 2, "phone", "failed", "Failed"),
        sent(since + 3, "email", "<mail@host>", ""),
        sent(since + 4, "phone", "", ""),
        sent(since + 5, "phone", "never-asked", ""),
        sent(since + 6, "phone", "still-sent", "Sent"),
    };
    std::vector<std::string> ids;
    for (const auto& entry : journal::unfinishedDeliveries(entries, since, gates::gateTable())) {
        ids.push_back(entry.messageId);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"still-sent", "never-asked", "queued"}));
}

}  // namespace
