#pragma once

#include "app/program.h"
#include "settings/phone.h"

// The phone gate's own dialog of a started program.
inline TfmPhone* phoneDialog(const Program& program) {
    return static_cast<TfmPhone*>(program.gateDialog("phone"));
}
