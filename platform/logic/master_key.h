#pragma once

#include <array>
#include <optional>

// The per-user secret under which stored passwords are sealed.
using MasterKey = std::array<unsigned char, 32>;

class MasterKeyHolder {
public:
    virtual ~MasterKeyHolder() = default;
    // nullopt when no key is held yet or the holder does not answer.
    virtual std::optional<MasterKey> load() = 0;
    virtual bool store(const MasterKey& key) = 0;
};
