#pragma once

#include "common/data_folder.h"
#include "common/reporter.h"

// The program cannot run without its number history, its operator list and its
// phone book. Checked before any window is built: when one of them cannot be
// opened as its window will open it, the user is told once and false returned.
bool checkRequiredDataFiles(const DataFolder& data, Reporter& reporter);
