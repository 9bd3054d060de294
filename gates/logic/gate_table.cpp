#include "gates/logic/gate_table.h"

#include "common/tr_mark.h"

#include <algorithm>
#include <vector>

#include "gates/logic/email_gate.h"
#include "gates/logic/modem_delivery.h"
#include "gates/logic/modem_gate.h"
#include "gates/logic/modem_settings.h"
#include "gates/logic/phone_delivery.h"
#include "gates/logic/phone_gate.h"
#include "gates/logic/phone_settings.h"
#include "gates/logic/provider_delivery.h"
#include "gates/logic/provider_gate.h"
#include "gates/logic/provider_settings.h"
#include "gates/logic/web_gates.h"

namespace gates {

namespace {

constexpr FollowUp kPhoneFollowUp{&makePhoneFollower, &isFinalDelivery, &deliveryWords};
constexpr FollowUp kProviderFollowUp{&makeProviderFollower, &isFinalProviderState,
                                     &providerStateWords};
constexpr FollowUp kModemFollowUp{&makeModemFollower, &modem::isFinalModemDelivery,
                                  &modem::modemDeliveryWords, true};

std::vector<GateRow> programRows() {
    return {
        {0,
         "email",
         "Email",
         {Shown::No, Shown::Yes, Shown::Yes, Shown::Yes},
         false,
         true,
         [](const Settings& s) { return s.SMTP; },
         &makeEmailGate,
         &emailSecrets,
         {},
         kSmtpDialog,
         nullptr,
         Charset::Unicode},
        {1,
         "kyivstar",
         PARLINO_TR_NOOP("Messages", "Шлюз Kyivstar, UMS, Well-Com, Golden Telekom"),
         {Shown::Yes, Shown::No, Shown::No, Shown::Unchanged},
         true,
         false,
         [](const Settings& s) { return s.KyivstarHost; },
         &makeKyivstarGate,
         &webSecrets,
         {},
         kProxyDialog},
        {2,
         "orbis",
         PARLINO_TR_NOOP("Messages", "Шлюз Orbis_Site (по всему миру 2 SMS на один номер)"),
         {Shown::No, Shown::No, Shown::No, Shown::No},
         true,
         false,
         [](const Settings& s) { return s.OrbisHost; },
         &makeOrbisGate,
         &webSecrets,
         {},
         kProxyDialog},
        {3,
         "phone",
         PARLINO_TR_NOOP("Messages", "Мой телефон (Android)"),
         {Shown::No, Shown::No, Shown::No, Shown::No},
         false,
         false,
         [](const Settings& s) { return ownText(s, phone_settings::kUrl); },
         &makePhoneGate,
         &phoneSecrets,
         phone_settings::kAll,
         phone_settings::kDialog,
         &kPhoneFollowUp,
         Charset::Unicode},
        {4,
         "provider",
         PARLINO_TR_NOOP("Messages", "SMS-провайдер (HTTP API)"),
         {Shown::No, Shown::No, Shown::No, Shown::No},
         false,
         false,
         &providerServer,
         &makeProviderGate,
         &providerSecrets,
         provider_settings::kAll,
         provider_settings::kDialog,
         &kProviderFollowUp,
         Charset::Unicode},
        {5,
         "modem",
         PARLINO_TR_NOOP("Messages", "GSM-модем"),
         {Shown::No, Shown::No, Shown::No, Shown::No},
         false,
         true,
         [](const Settings& s) { return ownText(s, modem_settings::kPort); },
         &makeModemGate,
         &modemSecrets,
         modem_settings::kAll,
         modem_settings::kDialog,
         &kModemFollowUp,
         Charset::Unicode},
    };
}

}  // namespace

std::span<const GateRow> gateTable() {
    static const std::vector<GateRow> table = programRows();
    return table;
}

std::vector<GateRow> tableWith(std::span<const GateRow> table, GateRow row) {
    std::vector<GateRow> rows(table.begin(), table.end());
    row.storedIndex = 0;
    for (const auto& existing : table) {
        row.storedIndex = std::max(row.storedIndex, existing.storedIndex + 1);
    }
    rows.push_back(row);
    return rows;
}

std::vector<OwnSetting> ownSettings(std::span<const GateRow> table) {
    std::vector<OwnSetting> own;
    for (const auto& row : table) {
        own.insert(own.end(), row.own.begin(), row.own.end());
    }
    return own;
}

const GateRow* rowAt(std::span<const GateRow> table, int storedIndex) {
    for (const auto& row : table) {
        if (row.storedIndex == storedIndex) {
            // Points into the caller's table, so it is good only as long as those rows live.
            return &row;
        }
    }
    return nullptr;
}

const GateRow* rowNamed(std::span<const GateRow> table, std::string_view name) {
    for (const auto& row : table) {
        if (row.name == name) {
            return &row;
        }
    }
    return nullptr;
}

const GateRow& storedRow(std::span<const GateRow> table, std::uint32_t stored) {
    for (const auto& row : table) {
        if (static_cast<std::uint32_t>(row.storedIndex) == stored) {
            return row;
        }
    }
    // A stored value of 7 matches no row here and gives the Email row. The table must not be
    // empty, as front() needs a row.
    return table.front();
}

std::size_t lostCharacters(const GateRow& row, const Outgoing& o) {
    if (row.charset == Charset::Unicode) {
        return 0;
    }
    return outsideCp1251(o.text) +
           (row.fields.subjectBox == Shown::Yes ? outsideCp1251(o.subject) : 0);
}

std::unique_ptr<Gate> makeGate(const GateRow& row, const Settings& settings) {
    return row.make(settings, row.host(settings));
}

}  // namespace gates
