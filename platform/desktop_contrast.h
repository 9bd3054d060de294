#pragma once

#include <filesystem>

// Whether the desktop asks programs for high contrast.
namespace desktop_contrast {

// GNOME's accessibility switch, read through GSettings where its schema is
// installed; false where it is not.
bool gnomeAsks();
// The colour scheme a KDE configuration file names, where its name says high
// contrast; false where the file or the name is missing.
bool kdeAsks(const std::filesystem::path& kdeglobals);
// Either, the KDE file the user's own (in XDG_CONFIG_HOME, else ~/.config).
bool asks();

}  // namespace desktop_contrast
