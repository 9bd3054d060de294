#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace contact_text {

// The bytes of an address book file as its text: UTF-16 (little- or
// big-endian, after its byte order mark) turned into UTF-8, a UTF-8 byte
// order mark taken off, any other bytes as they are. Nullopt for bytes that
// are no text at all (a NUL, or control bytes beyond one in a hundred).
std::optional<std::string> textOf(std::string_view bytes);

}  // namespace contact_text
