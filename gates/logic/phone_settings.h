#pragma once

#include <array>

#include "common/tr_mark.h"
#include "settings/logic/own_setting.h"

// What the phone gate stores of its own ("Настройка телефона"): where the
// gateway app on the user's phone answers and how to sign in to it.
namespace gates::phone_settings {

inline constexpr const char* kPart = "PhoneUrl";

inline constexpr OwnSetting kUrl{"PhoneUrl", OwnKind::Text, kPart};
// The user name the gateway app gives by default.
inline constexpr OwnSetting kUser{"PhoneUser", OwnKind::Text, kPart, "sms"};
inline constexpr OwnSetting kPass{
    "PhonePass",
    OwnKind::Sealed,
    kPart,
    "",
    0,
    PARLINO_TR_NOOP("Messages", "телефона"),
    PARLINO_TR_NOOP("Messages", "Пароль телефона не сохранён: ключ для его защиты недоступен")};
inline constexpr OwnSetting kCaFile{"PhoneCaFile", OwnKind::Text, kPart};

inline constexpr std::array kAll{kUrl, kUser, kPass, kCaFile};

// The dialog that holds them, by its button in the Options dialog.
inline constexpr const char* kDialog = PARLINO_TR_NOOP("Messages", "настройка телефона");

}  // namespace gates::phone_settings
