#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/tr_mark.h"

// What a gate keeps to itself, declared by the gate and gathered for a send
// by send_secrets.h.
namespace gates {

// A password the settings keep sealed: a stored value of the Options
// dialog's, or one of a gate's own (its row's sealed values).
struct Sealed {
    const char* name;   // the stored value
    const char* owner;  // whose it is, as the messages name it, marked for translation

    bool operator==(const Sealed& other) const { return std::string_view(name) == other.name; }
};

inline constexpr Sealed kProxyPass{"Pass", PARLINO_TR_NOOP("Messages", "прокси-сервера")};
inline constexpr Sealed kSmtpPass{"SmtpPass", PARLINO_TR_NOOP("Messages", "SMTP-сервера")};

// What one gate under the settings given keeps secret besides its row's
// sealed values: the Options dialog's sealed passwords it sends, and what it
// writes of its secrets (an Authorization value, an AUTH argument, a key in
// a body or a URL), as it writes them.
struct GateSecrets {
    std::vector<Sealed> sealed;
    std::vector<std::string> written;
};

}  // namespace gates
