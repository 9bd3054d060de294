#pragma once

#include <string>
#include <string_view>

// What the SMTP client puts on the wire, and how it judges the answers.
namespace smtp {

// The steps of one send, each judged by its own threshold.
enum class Step {
    Greeting,
    Helo,
    Ehlo,
    StartTls,
    Tls,  // the handshake, from the first byte or after STARTTLS
    Auth,
    Rset,
    Mail,
    Rcpt,
    Data,
    Message,
    Quit
};

bool accepted(Step step, int code);

// A command line with its CR LF. The caller has kept CR, LF and NUL out of arg.
std::string command(std::string_view verb, std::string_view arg = {});

// The message as it goes after "DATA": every line ended by CR LF (a lone CR
// or LF too), every line starting with "." given one more, then the line ".".
std::string dataBlock(std::string_view message);

}  // namespace smtp
