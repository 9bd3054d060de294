#pragma once

#include <filesystem>

#include "platform/logic/master_key.h"

// The master key in a file that only the user can read (mode 0600), for a
// desktop without a secret service. A key file that another user owns or
// could read, or that is not exactly one key, is not loaded.
class KeyFileHolder : public MasterKeyHolder {
public:
    explicit KeyFileHolder(std::filesystem::path file) : file_(std::move(file)) {}
    std::optional<MasterKey> load() override;
    bool store(const MasterKey& key) override;

private:
    std::filesystem::path file_;
};

// The secret service (first), with the key file as its fallback (second).
// A key is kept by the first that accepts it. Loading asks the fallback
// first: it only ever holds a key the first refused to keep, and that key has
// sealed passwords since, even if the first answers again later with an older
// key of its own.
class FallbackKeyHolder : public MasterKeyHolder {
public:
    FallbackKeyHolder(MasterKeyHolder& first, MasterKeyHolder& second)
        : first_(first), second_(second) {}
    std::optional<MasterKey> load() override;
    bool store(const MasterKey& key) override;

private:
    MasterKeyHolder& first_;
    MasterKeyHolder& second_;
};
