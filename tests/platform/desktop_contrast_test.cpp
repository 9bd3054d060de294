/*
 * Checks how the program learns that the desktop asks for high contrast, from KDE's kdeglobals
 * file and from GNOME's accessibility setting. The KDE test hands files straight to kdeAsks, while
 * the GNOME test redirects GSettings through environment variables to a key file in a temporary
 * folder.
 */
#include "platform/desktop_contrast.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/file_io.h"
#include "support/temp_folder.h"

namespace {

// The scheme's name counts with or without a hyphen in "HighContrast", but only under [General]:
// the same key under [Colors:Window] does not ask. Text that is no configuration and a missing
// file both answer no.
TEST(DesktopContrast, AKdeColourSchemeAsksByItsName) {
    TempFolder folder;
    const struct {
        const char* kdeglobals;
        bool asks;
    } cases[] = {
        {"[General]\nColorScheme=BreezeHighContrast\n", true},
        {"[General]\nColorScheme=Breeze High-Contrast\nName=x\n[KDE]\nwidgetStyle=Breeze\n", true},
        {"[General]\nColorScheme=BreezeDark\n", false},
        {"[Colors:Window]\nColorScheme=HighContrast\n", false},
        {"not a configuration file", false},
    };
    const auto file = folder.path() / "kdeglobals";
    for (const auto& c : cases) {
        ASSERT_TRUE(fileio::writeFileAtomically(file, c.kdeglobals));
        EXPECT_EQ(desktop_contrast::kdeAsks(file), c.asks) << c.kdeglobals;
    }
    EXPECT_FALSE(desktop_contrast::kdeAsks(folder.path() / "missing"));
}

// GSettings reads a key file of the test's; the schema is the desktop's own,
// from gsettings-desktop-schemas.
TEST(DesktopContrast, GnomeAsksThroughItsAccessibilitySetting) {
    // Looked up first because GLib aborts the process when settings are opened for a schema that
    // is not installed. The source itself is null where no schemas exist at all.
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    g_autoptr(GSettingsSchema) schema =
        source ? g_settings_schema_source_lookup(source, "org.gnome.desktop.a11y.interface", TRUE)
               : nullptr;
    if (!schema) {
        GTEST_SKIP() << "no org.gnome.desktop.a11y.interface schema installed "
                        "(gsettings-desktop-schemas)";
    }
    TempFolder folder;
    const auto settings = folder.path() / "glib-2.0" / "settings";
    ASSERT_TRUE(fileio::makeFolders(settings, 0700));
    ASSERT_TRUE(fileio::writeFileAtomically(
        settings / "keyfile", "[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n"));
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // Copied, since the pointer from getenv may no longer hold the old value once setenv has
    // replaced it.
    const std::string oldConfigHome = configHome ? configHome : "";
    setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
    // Has to be set before the first settings object is made, as GLib chooses its default backend
    // once per process.
    setenv("GSETTINGS_BACKEND", "keyfile", 1);
    EXPECT_TRUE(desktop_contrast::gnomeAsks());
    EXPECT_TRUE(desktop_contrast::asks());
    unsetenv("GSETTINGS_BACKEND");
    // A variable that was unset before is removed again rather than left behind as an empty
    // string.
    if (configHome) {
        setenv("XDG_CONFIG_HOME", oldConfigHome.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
}

}  // namespace
