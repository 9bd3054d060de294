/*
 * Picks the Russian words for a certificate problem: four causes have fixed texts, and the
 * caller's text is used only when none of them fits.
 */
#include "net/logic/tls_problem.h"

#include "common/tr_mark.h"

namespace net {

std::string certificateReason(CertificateProblem problem, std::string_view other) {
    switch (problem) {
        case CertificateProblem::Expired:
            return PARLINO_TR_NOOP("Messages", "срок действия сертификата истёк");
        case CertificateProblem::NotYetValid:
            return PARLINO_TR_NOOP("Messages", "срок действия сертификата ещё не начался");
        case CertificateProblem::OtherHost:
            return PARLINO_TR_NOOP("Messages", "сертификат выдан другому серверу");
        case CertificateProblem::UnknownAuthority:
            return PARLINO_TR_NOOP("Messages",
                                   "сертификат выдан неизвестным удостоверяющим центром");
        default:
            // None and Other both come here; an empty text gives the general phrase, so the reason
            // is never blank.
            return other.empty()
                       ? std::string(PARLINO_TR_NOOP("Messages", "сертификат не подтверждён"))
                       : std::string(other);
    }
}

}  // namespace net
