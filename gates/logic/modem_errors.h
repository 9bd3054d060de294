#pragma once

#include <string>

#include "gates/logic/at_dialogue.h"

namespace gates {

// What a modem's refusal means, in Russian (marked for translation), with
// its code as the modem gave it: "нет сети (+CMS ERROR: 331)".
std::string modemErrorText(const at::Answer& answer);

}  // namespace gates
