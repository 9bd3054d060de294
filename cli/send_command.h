#pragma once

#include "cli/logic/command_line.h"

// One run of parlino-send under the user's settings and data files, with the
// Qt Core application already made. Returns the exit status.
int sendCommand(const cli::Request& request);
