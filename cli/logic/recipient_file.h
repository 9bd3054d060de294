#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The numbers of --to-file: one a line, or a CSV whose rows hold a number and
// a name (in either order, "," or ";" between them, a header row skipped). A
// group of the phone book ("@Родители 5А") stands where a number may.
namespace cli {

struct Listed {
    std::string number;
    std::string name;  // empty where the file gives none
};

// text as read (UTF-8); error (Russian UTF-8) names the first line that holds no number.
std::optional<std::vector<Listed>> recipientsFromFile(std::string_view text, std::string& error);

}  // namespace cli
