#pragma once

#include <string>
#include <string_view>

// The e-mail gate's message: what the user's text, addresses and subject
// become, part by part. Texts are Windows-1251.
namespace gates {

// What an SMS leaves for text once the own address and the subject (with
// four characters for the subject's separator and the address's brackets)
// are kept; 0 when nothing is left.
int emailPartLength(std::string_view ownAddress, std::string_view subject);

// Before the first "@" of the own address; empty without one. Also the SMTP user id.
std::string fromName(std::string_view ownAddress);

// Part k (from 1): the run of partLength characters where it falls, shorter
// or empty where the text ends. Line breaks go with the part they fall in.
std::string partText(std::string_view text, int k, int partLength);
// The subject for part k: the subject itself first, then its first
// character and k ("H2"), or k alone for an empty subject.
std::string partSubject(std::string_view subject, int k);

// The e-mail of one part as it reaches the gateway, before dot-stuffing.
std::string partEmail(std::string_view ownAddress, std::string_view recipient,
                      std::string_view text, std::string_view subject);

}  // namespace gates
