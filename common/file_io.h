#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole-file reading and writing. Every file the program writes goes through
// writeFileAtomically, so a crash or a full disk leaves the old file or the
// new one, never a mix. Errors are Russian UTF-8 texts for the user.
// All but the lines are the system's calls: platform/posix/file_io.cpp.
namespace fileio {

// Whole reads and writes on an open descriptor, retried across interruptions.
bool writeAll(int fd, std::string_view bytes);
bool readExactly(int fd, void* data, std::size_t size);
// Makes a rename or a link in the folder survive a crash; best effort.
void flushFolder(const std::filesystem::path& folder);

std::optional<std::string> readFile(const std::filesystem::path& path,
                                    std::string* error = nullptr);

// Replaces the file with the bytes and keeps what the file is:
// - a symbolic link is followed, and its final target replaced in the
//   target's folder (a dangling link gets its target created);
// - a device or other special file is written directly, never replaced;
// - a regular file keeps its mode; one the user may not write is refused;
// - where the folder takes no temporary file, a writable file is written in
//   place and flushed.
// Otherwise a temporary file beside the target is written, flushed, renamed
// over it and the folder flushed; on failure the old file stays. Temporary
// files left by a run killed while writing the same file are removed. A new
// file gets newFileMode less the umask.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr, unsigned newFileMode = 0666);

// Makes the folder with mode (less the umask) and any folder missing above it
// with 0777 less the umask. On failure the error names the folder and gives
// the reason that the first step which failed met.
bool makeFolders(const std::filesystem::path& folder, unsigned mode, std::string* error = nullptr);

// Writes the bytes to the first free name of path + ".bad", ".bad.1",
// ".bad.2", ..., never replacing a file; the copy is private (mode 0600).
// Returns the name used.
std::optional<std::filesystem::path> keepCopy(const std::filesystem::path& path,
                                              std::string_view bytes, std::string* error = nullptr);
// Moves the file itself (a link stays a link) to the first free such name.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path,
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
