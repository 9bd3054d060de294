/*
 * Converts message text between file bytes and UTF-8, and settles the line breaks and the file's
 * name. The two directions pair up: savedFile puts a byte order mark before text it keeps as
 * UTF-8, and openedText strips it again.
 */
#include "app/logic/message_file.h"

#include "common/cp1251.h"
#include "common/utf8.h"

namespace message_file {

std::filesystem::path savePath(const std::string& chosen) {
    return chosen.find('.') == std::string::npos ? chosen + ".txt" : chosen;
}

std::string withCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += "\r\n";
            // Skipping the LF of a CR LF pair makes it one break; LF followed by CR gives two.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string openedText(std::string_view fileBytes) {
    if (!utf8::looksLikeUtf8Text(fileBytes)) {
        return withCrLf(cp1251::toUtf8(fileBytes));
    }
    // A byte order mark is no part of the text.
    if (fileBytes.starts_with(kByteOrderMark)) {
        fileBytes.remove_prefix(kByteOrderMark.size());
    }
    return withCrLf(fileBytes);
}

SavedFile savedFile(std::string_view utf8Text) {
    std::string inCodePage = cp1251::fromUtf8(utf8Text);
    // Text that does not survive the round trip unchanged would lose characters in the code page,
    // so it is kept as UTF-8.
    if (cp1251::toUtf8(inCodePage) == utf8Text) {
        return {std::move(inCodePage), false};
    }
    return {std::string(kByteOrderMark) + std::string(utf8Text), true};
}

}  // namespace message_file
