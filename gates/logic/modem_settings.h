#pragma once

#include <array>
#include <cstdint>

#include "common/tr_mark.h"
#include "settings/logic/own_setting.h"

// What the modem gate stores of its own ("Настройка модема"): the serial
// port and its speed, the SIM's PIN and the SMS centre.
namespace gates::modem_settings {

inline constexpr const char* kPart = "ModemPort";

inline constexpr OwnSetting kPort{"ModemPort", OwnKind::Text, kPart};
inline constexpr OwnSetting kSpeed{"ModemSpeed", OwnKind::Number, kPart, "", 115200};
inline constexpr OwnSetting kPin{
    "ModemPin",
    OwnKind::Sealed,
    kPart,
    "",
    0,
    PARLINO_TR_NOOP("Messages", "SIM-карты"),
    PARLINO_TR_NOOP("Messages", "PIN-код SIM-карты не сохранён: ключ для его защиты недоступен")};
// Empty: the SIM's own.
inline constexpr OwnSetting kCentre{"ModemCentre", OwnKind::Text, kPart};
inline constexpr OwnSetting kReports{"ModemReports", OwnKind::Flag, kPart, "", 1};

// How long the SMS centre keeps a message it cannot deliver yet: the choice's
// index, and each choice as relative validity (3GPP TS 23.040 §9.2.3.12.1)
// with its words, marked for translation.
struct Validity {
    std::uint8_t code;
    const char* words;
};
inline constexpr std::array<Validity, 6> kValidities{{
    {0xA7, PARLINO_TR_NOOP("Messages", "сутки")},
    {0x0B, PARLINO_TR_NOOP("Messages", "1 час")},
    {0x8F, PARLINO_TR_NOOP("Messages", "12 часов")},
    {0xA9, PARLINO_TR_NOOP("Messages", "3 суток")},
    {0xAD, PARLINO_TR_NOOP("Messages", "неделя")},
    {0xFF, PARLINO_TR_NOOP("Messages", "сколько позволит центр")},
}};
inline constexpr OwnSetting kValidity{"ModemValidity", OwnKind::Item, kPart, "",
                                      kValidities.size() - 1};

inline constexpr std::array kAll{kPort, kSpeed, kPin, kCentre, kReports, kValidity};

// The dialog that holds them, by its button in the Options dialog.
inline constexpr const char* kDialog = PARLINO_TR_NOOP("Messages", "настройка модема");

}  // namespace gates::modem_settings
