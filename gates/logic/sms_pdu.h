#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gates/logic/gsm_counts.h"

// The binary form of an SMS as a modem takes it in PDU mode (3GPP TS
// 23.040): SMS-SUBMIT out, SMS-STATUS-REPORT in; hexadecimal as on the wire.
namespace gates::pdu {

// Relative validity of one day.
inline constexpr std::uint8_t kOneDay = 0xA7;

struct Submit {
    // Digits, "+" first for an international number (typed so).
    std::string number;
    // The SMS centre in the same form; empty: the SIM's own.
    std::string centre;
    bool statusReport = false;
    std::uint8_t validity = kOneDay;
};

struct Encoded {
    std::string hex;
    // What AT+CMGS is told: the octets after the SMS centre's address.
    int length = 0;
};

// Part index (from 0) of a message cut so; a message of several parts
// carries reference in the header that joins them.
Encoded submit(const Submit& message, const SmsCut& cut, std::size_t index, std::uint8_t reference);

// Whether a number of that form can be written as an address (at most 20
// digits, "+" only first).
bool isAddress(std::string_view number);

struct StatusReport {
    int reference = 0;      // the message reference +CMGS gave
    std::string recipient;  // as Submit::number
    int status = 0;         // TP-ST
};

// A status report as +CDS or +CMGL hand it, the SMS centre's address first;
// nothing for any other PDU or a broken one.
std::optional<StatusReport> statusReport(std::string_view hex);

// TP-ST: the message reached the recipient; the centre gave up on it.
bool isDelivered(int status);
bool isUndeliverable(int status);

}  // namespace gates::pdu
