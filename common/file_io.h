#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole-file reading and writing. Every file the program writes goes through
// writeFileAtomically, so a crash or a full disk leaves the old file or the
// new one, never a mix. Errors are Russian UTF-8 texts for the user.
namespace fileio {

// Whole reads and writes on an open descriptor, retried across interruptions.
bool writeAll(int fd, std::string_view bytes);
bool readExactly(int fd, void* data, std::size_t size);

std::optional<std::string> readFile(const std::filesystem::path& path,
                                    std::string* error = nullptr);

// Writes a temporary file in the same folder, flushes it to disk, renames it
// over the target and flushes the folder. On failure the old file stays.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

// Lines end at CR, LF or CR LF; the last line needs no line break.
std::vector<std::string> splitLines(std::string_view text);
// Every line followed by CR LF.
std::string joinLines(const std::vector<std::string>& lines);

std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path,
                                                  std::string* error = nullptr);
bool writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                std::string* error = nullptr);

}  // namespace fileio
