#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/logic/master_key.h"

// protect/unprotect as the data protection API does on Windows: a blob that
// only the same user on the same machine turns back into the password. Here
// it is libsodium's secretbox (nonce, then the sealed text) under the master
// key. The key is fetched once, on first use, and made when none exists.
class PasswordProtection {
public:
    explicit PasswordProtection(MasterKeyHolder& holder) : holder_(holder) {}
    ~PasswordProtection();
    PasswordProtection(const PasswordProtection&) = delete;
    PasswordProtection& operator=(const PasswordProtection&) = delete;

    // nullopt when no master key could be had or kept.
    std::optional<std::string> protect(std::string_view password);
    // nullopt for a blob that cannot be opened (another user, another key, damage).
    std::optional<std::string> unprotect(std::string_view blob);

private:
    // The holder is asked once; a slow secret service is not waited for twice.
    bool loadKey();
    // Only when no key was found is a new one made, and used only once kept.
    bool makeKey();

    MasterKeyHolder& holder_;
    std::optional<MasterKey> key_;
    bool loadTried_ = false;
};
