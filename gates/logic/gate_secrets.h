#pragma once

#include <string>
#include <vector>

// What a gate keeps to itself, declared by the gate and gathered for a send
// by send_secrets.h.
namespace gates {

// A password the settings keep sealed.
enum class Sealed { ProxyPass, SmtpPass, PhonePass };

// What one gate under the settings given keeps secret: the sealed passwords
// it sends, and what it writes of them besides (an Authorization value, an
// AUTH argument, a key in a body or a URL), as it writes them.
struct GateSecrets {
    std::vector<Sealed> sealed;
    std::vector<std::string> written;
};

}  // namespace gates
