// Any bytes as the answer to EHLO, in any pieces: what is read as offered
// comes from the lines after the greeting alone, whatever their case, and no
// line taken away adds an offer; the text shown of a reply stays printable and
// short; the name given after "EHLO" is never one that could break its line.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "net/logic/smtp_login.h"
#include "net/logic/smtp_reply.h"
#include "pieces.h"

namespace {

using smtp::Extensions;
using smtp::ReplyReader;

void require(bool holds, const char* what) {
    fuzz::require(holds, "smtp ehlo", what);
}

bool same(const Extensions& a, const Extensions& b) {
    return a.startTls == b.startTls && a.authPlain == b.authPlain && a.authLogin == b.authLogin;
}

// Every offer of `fewer` is in `more`.
bool within(const Extensions& fewer, const Extensions& more) {
    // Each pair reads as "if fewer has it, more has it too"; offers found only in `more` are fine.
    return (!fewer.startTls || more.startTls) && (!fewer.authPlain || more.authPlain) &&
           (!fewer.authLogin || more.authLogin);
}

std::string upper(std::string text) {
    for (char& c : text) {
        // The cast matters because toupper is undefined for negative values, which bytes from 0x80
        // on give where char is signed.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// Some line after the greeting names `word`, in any case.
bool named(const smtp::Reply& reply, const std::string& word) {
    // Skipping the greeting with begin() + 1 needs a reply of at least one line.
    return std::any_of(reply.lines.begin() + 1, reply.lines.end(), [&](const std::string& line) {
        return upper(line).find(word) != std::string::npos;
    });
}

std::vector<smtp::Reply> replies(std::string_view bytes, const std::vector<std::size_t>& sizes) {
    ReplyReader reader;
    std::vector<smtp::Reply> out;
    fuzz::feedInPieces(bytes, sizes, [&](std::string_view piece) {
        reader.feed(piece);
        // One piece can complete several replies, so the reader is drained after each feed;
        // Incomplete and Broken both end the loop.
        for (smtp::Reply reply; reader.next(reply) == ReplyReader::Status::Complete;) {
            out.push_back(std::move(reply));
        }
    });
    return out;
}

void checkOffers(const smtp::Reply& reply) {
    Extensions offered = smtp::parseEhlo(reply);
    // These checks run one way only: an offer must have its word somewhere in the lines, but a
    // word without an offer is accepted.
    require(!offered.startTls || named(reply, "STARTTLS"), "STARTTLS read from nowhere");
    require(!offered.authPlain || (named(reply, "AUTH") && named(reply, "PLAIN")),
            "AUTH PLAIN read from nowhere");
    require(!offered.authLogin || (named(reply, "AUTH") && named(reply, "LOGIN")),
            "AUTH LOGIN read from nowhere");

    smtp::Reply changed = reply;
    // The new greeting names all three offers, so a parser that read the first line would now
    // report more than before.
    changed.lines.front() = "STARTTLS AUTH PLAIN LOGIN";
    for (std::size_t i = 1; i < changed.lines.size(); ++i) {
        changed.lines[i] = upper(changed.lines[i]);
    }
    require(same(smtp::parseEhlo(changed), offered), "the greeting or the case changed the offers");

    // Lines go from the end until the greeting alone is left, and each shortened reply is compared
    // with the offers of the full one.
    while (changed.lines.size() > 1) {
        changed.lines.pop_back();
        require(within(smtp::parseEhlo(changed), offered), "a line taken away added an offer");
    }

    std::string shown = smtp::replyText(reply);
    require(shown.starts_with(std::to_string(reply.code)), "the text shown lost the code");
    require(shown.size() <= 303, "the text shown is too long");
    // Bytes from 0x80 on fail whether char is signed or not: they are either negative or above
    // 0x7e.
    require(std::all_of(shown.begin(), shown.end(), [](char c) { return c >= 0x20 && c < 0x7f; }),
            "the text shown holds a byte that is not printable");
}

void checkName(std::string_view host) {
    std::string name = smtp::ehloName(host);
    require(name == host || name == "[127.0.0.1]", "a name made up");
    require(!name.empty() && name.size() <= 253, "a name of no length or too long");
    require(std::all_of(name.begin(), name.end(),
                        [](char c) {
                            // Brackets are allowed because the fallback name contains them.
                            return std::isalnum(static_cast<unsigned char>(c)) || c == '-' ||
                                   c == '.' || c == '[' || c == ']';
                        }),
            "a name that could break its line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = fuzz::pieces(data, size);
    // A size one past the input's length hands everything over as the first piece.
    auto atOnce = replies(input.bytes, {input.bytes.size() + 1});
    auto inPieces = replies(input.bytes, input.sizes);
    // The counts must agree before the loop, which indexes inPieces by positions in atOnce.
    require(inPieces.size() == atOnce.size(), "the pieces read other replies");
    for (std::size_t i = 0; i < atOnce.size(); ++i) {
        require(inPieces[i].lines == atOnce[i].lines, "the pieces read other lines");
        require(same(smtp::parseEhlo(inPieces[i]), smtp::parseEhlo(atOnce[i])),
                "the pieces read other offers");
        checkOffers(atOnce[i]);
    }
    // The same bytes serve as a host name, cut at 300 so that hosts beyond the 253 limit are tried
    // too.
    checkName(input.bytes.substr(0, 300));
    return 0;
}
