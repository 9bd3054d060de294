#include "platform/desktop_contrast.h"

#include <gio/gio.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "common/xdg_folders.h"

namespace desktop_contrast {
namespace {

constexpr const char* kSchema = "org.gnome.desktop.a11y.interface";
constexpr const char* kKey = "high-contrast";

// "Breeze High Contrast", "BreezeHighContrast", "high-contrast"...
bool namesHighContrast(const char* name) {
    std::string letters;
    for (const char* c = name; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            letters += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        }
    }
    return letters.find("highcontrast") != std::string::npos;
}

}  // namespace

bool gnomeAsks() {
    // Asked of the sources rather than assumed: a missing schema ends a
    // program that opens it.
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source) {
        return false;
    }
    g_autoptr(GSettingsSchema) schema = g_settings_schema_source_lookup(source, kSchema, TRUE);
    if (!schema || !g_settings_schema_has_key(schema, kKey)) {
        return false;
    }
    g_autoptr(GSettings) settings = g_settings_new_full(schema, nullptr, nullptr);
    return g_settings_get_boolean(settings, kKey) != FALSE;
}

bool kdeAsks(const std::filesystem::path& kdeglobals) {
    g_autoptr(GKeyFile) file = g_key_file_new();
    if (!g_key_file_load_from_file(file, kdeglobals.c_str(), G_KEY_FILE_NONE, nullptr)) {
        return false;
    }
    g_autofree gchar* scheme = g_key_file_get_string(file, "General", "ColorScheme", nullptr);
    return scheme && namesHighContrast(scheme);
}

bool asks() {
    return gnomeAsks() ||
           kdeAsks(xdg::baseFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), ".config") /
                   "kdeglobals");
}

}  // namespace desktop_contrast
