#include "net/logic/tls_problem.h"

namespace net {

std::string certificateReason(CertificateProblem problem, std::string_view other) {
    switch (problem) {
        case CertificateProblem::Expired:
            return "срок действия сертификата истёк";
        case CertificateProblem::NotYetValid:
            return "срок действия сертификата ещё не начался";
        case CertificateProblem::OtherHost:
            return "сертификат выдан другому серверу";
        case CertificateProblem::UnknownAuthority:
            return "сертификат выдан неизвестным удостоверяющим центром";
        default:
            return other.empty() ? std::string("сертификат не подтверждён") : std::string(other);
    }
}

}  // namespace net
