#pragma once

#include <filesystem>

#include "platform/logic/master_key.h"

// The master key in a file that only the user can read (mode 0600), for a
// desktop without a secret service.
class KeyFileHolder : public MasterKeyHolder {
public:
    explicit KeyFileHolder(std::filesystem::path file) : file_(std::move(file)) {}
    std::optional<MasterKey> load() override;
    bool store(const MasterKey& key) override;

private:
    std::filesystem::path file_;
};

// The first holder that answers: the secret service, then the key file.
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
