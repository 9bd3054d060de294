#pragma once

#include <cstdint>
#include <filesystem>

// What the plain layer asks of the system beyond the standard library and
// common/file_io.h; platform/posix/os.cpp gives it.
namespace os {

enum class Access { kRead, kReadWrite };

// 0 when the user running the program may open the file so, else the
// system's error number (errno) saying why not.
int accessError(const std::filesystem::path& file, Access access);

// The home folder the system's user database gives the user running the
// program; empty when it gives none.
std::filesystem::path accountHome();

// An exclusive lock on a folder while it lives, which others taking it wait
// for; a folder that cannot be opened is not locked.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    // The system's descriptor or handle of the open folder; -1 when none.
    std::intptr_t handle_;
};

}  // namespace os
