/*
 * Seals passwords with libsodium's secretbox under a master key from a holder, and opens them
 * again. protect makes and stores a key when none was loaded, while unprotect only loads one. Both
 * share key_, which stays in memory once obtained and is wiped by the destructor.
 */
#include "platform/logic/password_protection.h"

#include <sodium.h>

namespace {

bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

}  // namespace

PasswordProtection::~PasswordProtection() {
    if (key_) {
        sodium_memzero(key_->data(), key_->size());
    }
}

bool PasswordProtection::loadKey() {
    // The holder is asked to load at most once, even if it returned nothing, so later calls do not
    // wait for it again.
    if (!key_ && !loadTried_ && sodiumReady()) {
        loadTried_ = true;
        key_ = holder_.load();
    }
    return key_.has_value();
}

bool PasswordProtection::makeKey() {
    if (loadKey()) {
        return true;
    }
    if (!sodiumReady()) {
        return false;
    }
    MasterKey fresh;
    randombytes_buf(fresh.data(), fresh.size());
    // The new key is kept only once the holder has stored it, so nothing is sealed under a key
    // that would vanish with this object.
    if (holder_.store(fresh)) {
        key_ = fresh;
    }
    sodium_memzero(fresh.data(), fresh.size());
    return key_.has_value();
}

std::optional<std::string> PasswordProtection::protect(std::string_view password) {
    if (!makeKey()) {
        return std::nullopt;
    }
    // The blob is a 24-byte nonce, a 16-byte tag and the ciphertext: a 10-byte password gives 50
    // bytes.
    std::string blob(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + password.size(),
                     '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(blob.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(password.data()), password.size(),
                          nonce, key_->data());
    return blob;
}

std::optional<std::string> PasswordProtection::unprotect(std::string_view blob) {
    constexpr std::size_t kOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Without a key nothing was ever sealed here; reading makes no key.
    if (blob.size() < kOverhead || !loadKey()) {
        return std::nullopt;
    }
    const auto* nonce = reinterpret_cast<const unsigned char*>(blob.data());
    std::string password(blob.size() - kOverhead, '\0');
    // Fails when the tag does not match, as with another key or altered bytes.
    if (crypto_secretbox_open_easy(
            reinterpret_cast<unsigned char*>(password.data()), nonce + crypto_secretbox_NONCEBYTES,
            blob.size() - crypto_secretbox_NONCEBYTES, nonce, key_->data()) != 0) {
        return std::nullopt;
    }
    return password;
}
