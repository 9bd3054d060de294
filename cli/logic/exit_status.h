#pragma once

// What the command's exit status tells a script.
namespace cli {

enum ExitStatus : int {
    kAllSent = 0,
    kPartFailed = 1,  // also a stopped send
    kBadUsage = 2,    // bad options or settings
    kDataFile = 3,    // a data file the send needs is missing or unreadable
};

}  // namespace cli
