#pragma once

#include <chrono>

#include "platform/logic/master_key.h"

// The master key in the desktop's secret service (GNOME Keyring, KWallet)
// through QtKeychain. Each call waits for the answer in an event loop of its
// own, at most `timeout`; an error or no answer in time counts as no key.
class KeychainKeyHolder : public MasterKeyHolder {
public:
    static constexpr const char* kService = "Parlino";
    static constexpr const char* kKey = "master-key";

    explicit KeychainKeyHolder(std::chrono::milliseconds timeout = std::chrono::seconds(3))
        : timeout_(timeout) {}

    std::optional<MasterKey> load() override;
    bool store(const MasterKey& key) override;

private:
    std::chrono::milliseconds timeout_;
};
