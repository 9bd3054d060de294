#include "common/composed.h"

#include <vector>

namespace composed {

// Copies the pattern from left to right, putting pieces in for %1 to %9: "%2: %1" with "a" and "b"
// gives "b: a". Pieces are not scanned again, so a "%1" inside a server's answer stays as it is.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> pieces) {
    const std::vector<std::string_view> given(pieces);
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only one digit counts: "%12" is the first piece followed by a "2". A "%" at the end, or
        // before anything but 1 to 9, is copied as an ordinary character.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A place with no piece vanishes from the text instead of reading past the end of the
            // list.
            if (n < given.size()) {
                out += given[n];
            }
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::span<const char* const> patterns() {
    // The general ones last: they would take any message apart; the tally of
    // states before the states it counts.
    static const char* const all[] = {kBookFull,
                                      kHeldByModemManagerRule,
                                      kHeldByModemManager,
                                      kPortDenied,
                                      kEmptyRecipient,
                                      kTooManyRecipients,
                                      kRepeatedRecipients,
                                      kRefusedRecipient,
                                      kRecipientProgress,
                                      kRecipientsOutcome,
                                      kRecipientsDone,
                                      kNoNumberInLine,
                                      kCommandRecipientsFile,
                                      kLargeSend,
                                      kUnnamedStandIn,
                                      kUnnamedDropped,
                                      kCommandUnnamed,
                                      kDoubtfulRecipients,
                                      kDoubtfulPart,
                                      kSendsInterrupted,
                                      kSettingsUnread,
                                      kUnreadAtStart,
                                      kNoWriteRight,
                                      kExportOverBook,
                                      kContactsTooBig,
                                      kSettingsFileKept,
                                      kGroupsFileUnread,
                                      kGroupsFileSyntax,
                                      kGroupsFileField,
                                      kUnknownGroup,
                                      kGroupWithoutNumbers,
                                      kNoGroupName,
                                      kImportOverLimit,
                                      kImportUnreadable,
                                      kImportLongNumbers,
                                      kImportLossyNames,
                                      kImportExtensionsDropped,
                                      kConnected,
                                      kCommandManyParts,
                                      kNotAPartCount,
                                      kManyParts,
                                      kLostCharacters,
                                      kPartInDoubt,
                                      kCommandKeyUnreachable,
                                      kKeptPasswordUnopened,
                                      kCommandReplaced,
                                      kJournalNewer,
                                      kJournalSetAside,
                                      kJournalCorrupt,
                                      kJournalNoWriteRight,
                                      kJournalReadOnly,
                                      kJournalNotSetAside,
                                      kJournalNotOpened,
                                      kJournalNotWritten,
                                      kCommandUnknownOperator,
                                      kCommandNoOperator,
                                      kUnknownGate,
                                      kNoValue,
                                      kUnknownOption,
                                      kGatewayClosedSince,
                                      kGatewayClosing,
                                      kCommandStopped,
                                      kPartNotSent,
                                      kDryTls,
                                      kDryPart,
                                      kDryConnection,
                                      kDryPort,
                                      kFailure,
                                      kServerSaid,
                                      kCommandSays,
                                      kPhoneNotTheApp,
                                      kPhoneAnswersAt,
                                      kPhoneAppVersion,
                                      kStatesAnd,
                                      kRecipientsInState,
                                      kPhoneAccepted,
                                      kProviderAccepted,
                                      kProvidersLeftOut,
                                      kUnknownProvider,
                                      kProviderNoValue,
                                      kProviderStatus,
                                      kProviderSecretPlaced,
                                      kProviderUnknownPlaceholder,
                                      kProviderUnknownKey,
                                      kProviderBadValue,
                                      kProviderMissingKey,
                                      kPhoneError,
                                      kDeliveryUnknown,
                                      kModemNotAModem,
                                      kModemPortMissing,
                                      kModemPortBusy,
                                      kModemPortFailed,
                                      kModemCommandFailed,
                                      kModemNoAnswer,
                                      kModemNotRegistered,
                                      kModemPartFailed,
                                      kModemPartTimeout,
                                      kModemGone,
                                      kModemAnswered,
                                      kModemRegistered,
                                      kModemSignal,
                                      kModemAwaitsReports,
                                      kModemDelivered,
                                      kModemRefused,
                                      kNotDelivered,
                                      kHelpMaxParts,
                                      kHelpGate,
                                      kNotContacts,
                                      kProgress,
                                      kAboutFile,
                                      kDetail};
    return all;
}

}  // namespace composed
