#pragma once

#include <array>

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

inline constexpr std::array kAll{kPort, kSpeed, kPin, kCentre, kReports};

// The dialog that holds them, by its button in the Options dialog.
inline constexpr const char* kDialog = PARLINO_TR_NOOP("Messages", "настройка модема");

}  // namespace gates::modem_settings
