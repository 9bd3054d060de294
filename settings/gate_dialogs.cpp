/*
 * Matches gate rows with the dialogs they name. A fixed table pairs dialog names with factories,
 * and a session's own table takes its place unless it is empty; namedDialogs looks the rows' names
 * up in the table it is given, and buttonName derives an object name from a match. A match holds
 * pointers into both the rows and the table, so these must outlive it.
 */
#include "settings/gate_dialogs.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "gates/logic/email_gate.h"
#include "gates/logic/modem_settings.h"
#include "gates/logic/phone_settings.h"
#include "gates/logic/provider_settings.h"
#include "gates/logic/web_gates.h"
#include "settings/modem.h"
#include "settings/phone.h"
#include "settings/provider.h"
#include "settings/proxy.h"
#include "settings/smtp.h"
#include "ui/session.h"

namespace {

// The array is static, so the spans that gateDialogTable gives of it stay valid for the whole run.
const std::array<GateDialogRow, 5> kDialogs{{
    {gates::kSmtpDialog,
     [](Session& session, const Settings& stored, QWidget* owner) -> GateDialog* {
         return new TfmSmtp(session, stored, owner);
     },
     "SpeedButton4", 109},
    {gates::kProxyDialog,
     [](Session&, const Settings& stored, QWidget* owner) -> GateDialog* {
         return new TfmProxy(stored, owner);
     },
     "SpeedButton3"},
    {gates::phone_settings::kDialog,
     [](Session& session, const Settings& stored, QWidget* owner) -> GateDialog* {
         return new TfmPhone(session, stored, owner);
     }},
    {gates::provider_settings::kDialog,
     [](Session&, const Settings& stored, QWidget* owner) -> GateDialog* {
         return new TfmProvider(stored, owner);
     }},
    {gates::modem_settings::kDialog,
     [](Session& session, const Settings& stored, QWidget* owner) -> GateDialog* {
         return new TfmModem(session, stored, owner);
     }},
}};

}  // namespace

std::span<const GateDialogRow> gateDialogTable() {
    return kDialogs;
}

std::span<const GateDialogRow> gateDialogTable(const Session& session) {
    return session.gateDialogs.empty() ? gateDialogTable() : session.gateDialogs;
}

std::vector<NamedDialog> namedDialogs(std::span<const gates::GateRow> rows,
                                      std::span<const GateDialogRow> forms) {
    std::vector<NamedDialog> named;
    for (const auto& row : rows) {
        if (!row.dialog) {
            continue;
        }
        const std::string_view name = row.dialog;
        const auto form = std::find_if(forms.begin(), forms.end(),
                                       [&](const auto& each) { return each.dialog == name; });
        // A look through the matches so far keeps one entry per dialog: rows naming A, B, A give A
        // and B, with A's firstRow the first of the three.
        const bool seen = std::any_of(named.begin(), named.end(),
                                      [&](const auto& each) { return each.form->dialog == name; });
        if (form != forms.end() && !seen) {
            named.push_back({&*form, &row});
        }
    }
    return named;
}

QString buttonName(const NamedDialog& dialog) {
    if (dialog.form->buttonName) {
        return QString::fromUtf8(dialog.form->buttonName);
    }
    QString name = QString::fromUtf8(dialog.firstRow->name);
    // Indexing needs a first letter, so an empty row name skips this and gives plain "sb".
    if (!name.isEmpty()) {
        name[0] = name[0].toUpper();
    }
    return QStringLiteral("sb") + name;
}
