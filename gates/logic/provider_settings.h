#pragma once

#include <array>

#include "common/tr_mark.h"
#include "settings/logic/own_setting.h"

// What the provider gate stores of its own ("Настройка провайдера"): the
// provider chosen and the values its description asks for, the same slots
// for every provider.
namespace gates::provider_settings {

inline constexpr const char* kPart = "ProviderName";

inline constexpr OwnSetting kName{"ProviderName", OwnKind::Text, kPart};
inline constexpr OwnSetting kServer{"ProviderServer", OwnKind::Text, kPart};
inline constexpr OwnSetting kAccount{"ProviderAccount", OwnKind::Text, kPart};
inline constexpr OwnSetting kToken{
    "ProviderToken",
    OwnKind::Sealed,
    kPart,
    "",
    0,
    PARLINO_TR_NOOP("Messages", "провайдера"),
    PARLINO_TR_NOOP("Messages",
                    "Пароль или ключ провайдера не сохранён: ключ для его защиты недоступен")};
inline constexpr OwnSetting kSender{"ProviderSender", OwnKind::Text, kPart};
inline constexpr OwnSetting kCaFile{"ProviderCaFile", OwnKind::Text, kPart};

inline constexpr std::array kAll{kName, kServer, kAccount, kToken, kSender, kCaFile};

// The dialog that holds them, by its button in the Options dialog.
inline constexpr const char* kDialog = PARLINO_TR_NOOP("Messages", "настройка провайдера");

}  // namespace gates::provider_settings
