/*
 * Asks a second key holder when the first cannot load or store the key, and stops at the first
 * success.
 */
#include "platform/logic/key_file_holder.h"

std::optional<MasterKey> KeyFileHolder::load() {
    return std::nullopt;
}
bool KeyFileHolder::store(const MasterKey&) {
    return false;
}

std::optional<MasterKey> FallbackKeyHolder::load() {
    if (auto key = first_.load()) {
        return key;
    }
    return second_.load();
}

bool FallbackKeyHolder::store(const MasterKey& key) {
    return first_.store(key) || second_.store(key);
}
