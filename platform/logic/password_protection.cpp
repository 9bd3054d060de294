#include "platform/logic/password_protection.h"

std::optional<std::string> PasswordProtection::protect(std::string_view) {
    return std::nullopt;
}

std::optional<std::string> PasswordProtection::unprotect(std::string_view) {
    return std::nullopt;
}
