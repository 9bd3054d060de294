#pragma once

#include <string>
#include <string_view>

// Why a server's certificate was not trusted, in words for the user.
namespace net {

enum class CertificateProblem {
    None,
    Expired,
    NotYetValid,
    OtherHost,         // issued for another name than the one dialled
    UnknownAuthority,  // no trusted authority vouches for it
    Other,
};

// The Russian reason; other carries the TLS library's own words for Other.
std::string certificateReason(CertificateProblem problem, std::string_view other);

}  // namespace net
