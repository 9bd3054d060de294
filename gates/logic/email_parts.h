#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gates/logic/smtp_access.h"

// The e-mail gate's message: what the user's text, addresses and subject
// become, part by part. Texts are Windows-1251; messages for the user UTF-8.
namespace gates {

// Taken from the window when a send starts; the worker reads nothing else.
struct EmailSnapshot {
    std::string RecipientNumber;
    std::string GatewayDomain;
    std::string SubjectText;
    std::string MessageText;  // lines separated by CR LF
    std::string OwnAddress;
    std::string SmtpHost;  // host or host:port
    SmtpAccess Access;
    int PartTotal = 0;
};

inline constexpr int kSmsLength = 160;

// The operator list's value as an address part: blanks and control
// characters around it dropped.
std::string gatewayDomainOf(std::string_view value);

int emailPartLength(const EmailSnapshot& s);
std::string recipientAddress(const EmailSnapshot& s);
// Before the first "@" of the own address; empty without one. Also the SMTP user id.
std::string fromName(std::string_view ownAddress);

// Part k (from 1): the run of partLength characters where it falls, shorter
// or empty where the text ends. Line breaks go with the part they fall in.
std::string partText(std::string_view text, int k, int partLength);
// The subject for part k: the subject itself first, then its first
// character and k ("H2"), or k alone for an empty subject.
std::string partSubject(std::string_view subject, int k);

// The e-mail of one part as it reaches the gateway, before dot-stuffing.
std::string partEmail(const EmailSnapshot& s, std::string_view text, std::string_view subject);

// Why a send may not start, or nothing when it may.
std::optional<std::string> refusal(const EmailSnapshot& s);

}  // namespace gates
