#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>

// What the plain layer asks of the system beyond the standard library and
// common/file_io.h; platform/posix/os.cpp gives it.
namespace os {

enum class Access { kRead, kReadWrite };

// The time now on the local clock, and how far ahead of UTC that clock runs.
struct LocalTime {
    std::tm time{};
    long utcOffsetSeconds = 0;
};
LocalTime localNow();

// 0 when the user running the program may open the file so, else the
// system's error number (errno) saying why not.
int accessError(const std::filesystem::path& file, Access access);

// The home folder the system's user database gives the user running the
// program; empty when it gives none.
std::filesystem::path accountHome();

// A second descriptor of an open socket, which outlives the first one's
// close, or -1; and its close, for one that found no new owner.
int duplicateDescriptor(int descriptor);
void closeDescriptor(int descriptor);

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

// Makes the file when it is missing, open to its owner alone, and takes from
// one that is there what its group and others were let do.
void keepPrivate(const std::filesystem::path& file);

// Makes the file, empty and open to its owner alone, unless one is there.
void createPrivate(const std::filesystem::path& file);

// A lock file that processes hold together, or one of them alone; made when
// missing, open to its owner alone. Its hold ends with it.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool opened() const { return handle_ >= 0; }
    // Without waiting: true when held so now.
    bool tryAlone();
    bool tryShared();
    // Held together with others from now, waiting for one that holds it alone.
    void shared();

private:
    std::intptr_t handle_;
};

// A lock on the byte at offset `at` of a lock file, taken without waiting and
// held while it lives against every other holder, in this process too; the
// system drops it when the process dies.
class ByteLock {
public:
    ByteLock(const std::filesystem::path& file, std::int64_t at);
    ~ByteLock();
    ByteLock(const ByteLock&) = delete;
    ByteLock& operator=(const ByteLock&) = delete;

    bool held() const { return held_; }

private:
    std::intptr_t handle_;
    bool held_ = false;
};

// True only when nobody holds the byte at `at` of the lock file; a file that
// cannot be opened or asked counts as held.
bool byteFree(const std::filesystem::path& file, std::int64_t at);

}  // namespace os
