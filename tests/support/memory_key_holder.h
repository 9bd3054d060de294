/*
 * Holds the key in an optional that is empty until store() is called, so load() gives nothing
 * before then.
 */
#pragma once

#include <optional>

#include "platform/logic/master_key.h"

// Tests keep the key in memory.
class MemoryKeyHolder : public MasterKeyHolder {
public:
    std::optional<MasterKey> load() override { return key_; }
    bool store(const MasterKey& key) override {
        key_ = key;
        return true;
    }

private:
    std::optional<MasterKey> key_;
};
