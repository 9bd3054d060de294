#include "settings/gate_dialogs.h"

#include <array>

#include "settings/phone.h"

namespace {

const std::array<GateDialogRow, 1> kDialogs{{
    {"phone",
     [](Session& session, const Settings& stored, QWidget* owner) -> GateDialog* {
         return new TfmPhone(session, stored, owner);
     }},
}};

}  // namespace

std::span<const GateDialogRow> gateDialogTable() {
    return kDialogs;
}
