/*
 * Wraps system calls for access checks, local time, the home folder, private files and locks. Each
 * lock type opens its file in the constructor and keeps the descriptor until the destructor closes
 * it; a negative handle means that the open failed. FolderLock and FileLock use flock, while
 * ByteLock locks one byte, which byteFree can query separately.
 */
#include "common/os.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <vector>

namespace os {

// Gives 0 or the errno; access judges by the real user id, not the effective one.
int accessError(const std::filesystem::path& file, Access access) {
    int mode = access == Access::kReadWrite ? R_OK | W_OK : R_OK;
    return ::access(file.c_str(), mode) == 0 ? 0 : errno;
}

LocalTime localNow() {
    LocalTime now;
    const std::time_t seconds = std::time(nullptr);
    if (::localtime_r(&seconds, &now.time)) {
        now.utcOffsetSeconds = now.time.tm_gmtoff;
    } else {
        ::gmtime_r(&seconds, &now.time);
    }
    return now;
}

std::filesystem::path accountHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it sets no limit; 16384 bytes then serve.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir) {
        // The string lies in buffer, so the returned path takes its own copy before buffer goes.
        return found->pw_dir;
    }
    return {};
}

// The copy shares the original's open file description, and so its flock locks.
int duplicateDescriptor(int descriptor) {
    return ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
}

void closeDescriptor(int descriptor) {
    ::close(descriptor);
}

FolderLock::FolderLock(const std::filesystem::path& folder)
    : handle_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (handle_ >= 0) {
        // A signal can interrupt the wait, which then starts again; another error ends it without
        // the lock.
        while (::flock(static_cast<int>(handle_), LOCK_EX) != 0 && errno == EINTR) {
        }
    }
}

FolderLock::~FolderLock() {
    if (handle_ >= 0) {
        ::close(static_cast<int>(handle_));
    }
}

void keepPrivate(const std::filesystem::path& file) {
    if (int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); fd >= 0) {
        struct stat st {};
        // The 0600 above counts only for a new file; an old 0644 becomes 0644 & 0700 = 0600.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) != 0) {
            ::fchmod(fd, st.st_mode & 0700);
        }
        ::close(fd);
    }
}

// O_EXCL leaves a file that is already there untouched, mode included.
void createPrivate(const std::filesystem::path& file) {
    if (int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600); fd >= 0) {
        ::close(fd);
    }
}

FileLock::FileLock(const std::filesystem::path& file)
    : handle_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {}

FileLock::~FileLock() {
    if (handle_ >= 0) {
        ::close(static_cast<int>(handle_));
    }
}

bool FileLock::tryAlone() {
    return handle_ >= 0 && ::flock(static_cast<int>(handle_), LOCK_EX | LOCK_NB) == 0;
}

bool FileLock::tryShared() {
    return handle_ >= 0 && ::flock(static_cast<int>(handle_), LOCK_SH | LOCK_NB) == 0;
}

void FileLock::shared() {
    if (handle_ >= 0) {
        while (::flock(static_cast<int>(handle_), LOCK_SH) != 0 && errno == EINTR) {
        }
    }
}

namespace {

// Open file description locks: their own descriptor's, not the process's,
// so that closing another descriptor of the file never drops them.
struct flock byteOf(std::int64_t at) {
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = static_cast<off_t>(at);
    range.l_len = 1;
    return range;
}

}  // namespace

ByteLock::ByteLock(const std::filesystem::path& file, std::int64_t at)
    : handle_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (handle_ >= 0) {
        struct flock range = byteOf(at);
        held_ = ::fcntl(static_cast<int>(handle_), F_OFD_SETLK, &range) == 0;
    }
}

ByteLock::~ByteLock() {
    if (handle_ >= 0) {
        ::close(static_cast<int>(handle_));
    }
}

bool byteFree(const std::filesystem::path& file, std::int64_t at) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct flock range = byteOf(at);
    // The query overwrites range with a conflicting lock, or sets l_type to F_UNLCK when there is
    // none. A ByteLock of this same process conflicts too, being on another descriptor.
    const bool free = ::fcntl(fd, F_OFD_GETLK, &range) == 0 && range.l_type == F_UNLCK;
    ::close(fd);
    return free;
}

}  // namespace os
