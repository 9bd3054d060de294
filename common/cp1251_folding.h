#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cp1251 {

// UTF-8 text in the code page, losing as little as it can: a Latin letter the
// code page lacks is written without its diacritics (ü as u, ł as l, ß as ss),
// a combining mark joins the Cyrillic letter it makes (и and a breve as й) or
// is dropped; only what is left becomes '?'. lost counts those characters.
std::string fromUtf8Folded(std::string_view utf8, std::size_t* lost = nullptr);

}  // namespace cp1251
