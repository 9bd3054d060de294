#pragma once

#include <ctime>
#include <string>
#include <string_view>

// The e-mail gate's message: what the user's text, addresses and subject
// become, part by part. The own address is Windows-1251, as the settings
// hold it; the user's subject and text are UTF-8, counted in characters.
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

// What a mail says beside its part's text and subject.
struct MailHeader {
    std::string ownAddress;
    std::string recipient;
    std::string date;       // RFC 5322
    std::string messageId;  // in its angle brackets
};

// What makes each mail its own: its date and the left of its Message-ID.
struct MailStamp {
    std::string date;
    std::string idLeft;
};
// The local time with its offset, and 128 random bits.
MailStamp stampNow();

// A time as a mail's Date gives it: "Sun, 03 Jan 2027 18:24:34 +0200".
std::string mailDate(const std::tm& local, long utcOffsetSeconds);

// The e-mail of one part as it reaches the gateway, before dot-stuffing. A
// subject or text beyond ASCII goes as Windows-1251 when every character of
// both fits the code page, else both as UTF-8: the subject in encoded words,
// the text as it is where the server takes 8BITMIME (eightBitTaken), else
// quoted-printable.
std::string partEmail(const MailHeader& header, std::string_view text, std::string_view subject,
                      bool eightBitTaken);

}  // namespace gates
