// The system part of common/file_io.h, over POSIX calls.
#include "common/file_io.h"

#include "common/composed.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace fileio {
namespace {

// The temporary file of a write: "." + the target's name + this + six letters.
constexpr std::string_view kTempMark = ".parlino-";
constexpr std::size_t kTempLetters = 6;
// Kept copies beyond this many mean something keeps breaking the file.
constexpr int kMaxCopies = 1000;
// Links deeper than this are a loop, as the system itself counts them.
constexpr int kMaxLinks = 40;

std::string describe(const char* what, const std::filesystem::path& path, int err) {
    return composed::fill(composed::kAboutFile, {what, path.string(), std::strerror(err)});
}

std::string cannotWrite(const std::filesystem::path& path, int err) {
    return describe(PARLINO_TR_NOOP("Messages", "Не удается записать файл"), path, err ? err : EIO);
}

void setError(std::string* error, std::string text) {
    if (error) {
        *error = std::move(text);
    }
}

std::filesystem::path folderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// The final target of a chain of symbolic links, which need not exist.
bool followLinks(std::filesystem::path path, std::filesystem::path* target, int* err) {
    for (int depth = 0; depth <= kMaxLinks; ++depth) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            *target = std::move(path);
            return true;
        }
        std::error_code ec;
        std::filesystem::path next = std::filesystem::read_symlink(path, ec);
        if (ec) {
            *err = ec.value();
            return false;
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    *err = ELOOP;
    return false;
}

bool isTempName(std::string_view entry, std::string_view prefix) {
    if (entry.size() != prefix.size() + kTempLetters || !entry.starts_with(prefix)) {
        return false;
    }
    for (char c : entry.substr(prefix.size())) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letter) {
            return false;
        }
    }
    return true;
}

// A writer holds a lock on its temporary file until it is renamed, so one
// that can be locked was left by a run that died.
void removeStaleTemps(const std::filesystem::path& folder, const std::string& prefix) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTempName(entry->d_name, prefix)) {
            continue;
        }
        int fd =
            ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
        ::close(fd);
    }
    ::closedir(dir);
}

// A new temporary file beside the target, locked; -1 with errno on failure.
int makeTemp(const std::filesystem::path& target, std::string* tempPath) {
    std::string prefix = "." + target.filename().string() + std::string(kTempMark);
    std::filesystem::path folder = folderOf(target);
    removeStaleTemps(folder, prefix);
    *tempPath = (folder / (prefix + std::string(kTempLetters, 'X'))).string();
    int fd = ::mkostemp(tempPath->data(), O_CLOEXEC);
    if (fd >= 0) {
        ::flock(fd, LOCK_EX);
    }
    return fd;
}

// Writes the temporary file whole and flushes it; errno on failure.
bool fillTemp(int fd, std::string_view bytes, unsigned mode, int* err) {
    if (::fchmod(fd, mode) != 0 || !writeAll(fd, bytes) || ::fsync(fd) != 0) {
        *err = errno;
        return false;
    }
    return true;
}

mode_t newMode(unsigned requested) {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(requested) & ~mask & 07777;
}

// A device, a pipe: written as it is; replacing it would make it a plain file.
bool writeSpecial(const std::filesystem::path& path, const std::filesystem::path& target,
                  std::string_view bytes, std::string* error) {
    // Non-blocking only to open: a pipe that nobody reads fails instead of hanging.
    int fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        setError(error, cannotWrite(path, errno));
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    bool ok = writeAll(fd, bytes);
    int err = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        setError(error, cannotWrite(path, err));
    }
    return ok;
}

// For a folder that takes no new file: the file itself, rewritten and flushed.
bool writeInPlace(const std::filesystem::path& path, const std::filesystem::path& target,
                  std::string_view bytes, std::string* error) {
    int fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        setError(error, cannotWrite(path, errno));
        return false;
    }
    bool ok = writeAll(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
              ::fsync(fd) == 0;
    int err = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        setError(error, cannotWrite(path, err));
    }
    return ok;
}

std::filesystem::path copyName(const std::filesystem::path& path, int number) {
    std::filesystem::path name = path;
    name += number == 0 ? ".bad" : ".bad." + std::to_string(number);
    return name;
}

}  // namespace

void flushFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool readExactly(int fd, void* data, std::size_t size) {
    auto* out = static_cast<char*>(data);
    while (size > 0) {
        ssize_t n = ::read(fd, out, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        out += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool makeFolders(const std::filesystem::path& folder, unsigned mode, std::string* error) {
    std::filesystem::path whole = folder.lexically_normal();
    if (!whole.has_filename()) {
        whole = whole.parent_path();
    }
    std::filesystem::path made;
    for (auto part = whole.begin(); part != whole.end(); ++part) {
        made /= *part;
        struct stat st {};
        if (::stat(made.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            continue;
        }
        bool last = std::next(part) == whole.end();
        int err = ::mkdir(made.c_str(), last ? mode : 0777) == 0 ? 0 : errno;
        // Made meanwhile by another, or there already but not a folder.
        if (err == EEXIST) {
            err = ::stat(made.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
        }
        if (err != 0) {
            if (error) {
                *error =
                    describe(PARLINO_TR_NOOP("Messages", "Не удается создать папку"), whole, err);
            }
            return false;
        }
    }
    return true;
}

std::optional<std::string> readFile(const std::filesystem::path& path, std::string* error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        setError(error,
                 describe(PARLINO_TR_NOOP("Messages", "Не удается открыть файл"), path, errno));
        return std::nullopt;
    }
    std::string content;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            int err = errno;
            ::close(fd);
            setError(error,
                     describe(PARLINO_TR_NOOP("Messages", "Не удается прочитать файл"), path, err));
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error, unsigned newFileMode) {
    std::filesystem::path target;
    int err = 0;
    if (!followLinks(path, &target, &err)) {
        setError(error, cannotWrite(path, err));
        return false;
    }
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) {
        setError(error, cannotWrite(path, EISDIR));
        return false;
    }
    if (exists && !S_ISREG(old.st_mode)) {
        return writeSpecial(path, target, bytes, error);
    }
    // Renaming over a file needs only the folder's permission; the file's own must hold too.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        setError(error, composed::fill(composed::kNoWriteRight, {path.string()}));
        return false;
    }

    std::string temp;
    int fd = makeTemp(target, &temp);
    if (fd < 0) {
        if (exists && (errno == EACCES || errno == EPERM)) {
            return writeInPlace(path, target, bytes, error);
        }
        setError(error, cannotWrite(path, errno));
        return false;
    }
    if (exists && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
        // Where the owner may be kept, it is; otherwise the file becomes the writer's.
        [[maybe_unused]] int ignored = ::fchown(fd, old.st_uid, old.st_gid);
    }
    bool ok = fillTemp(fd, bytes, exists ? (old.st_mode & 07777) : newMode(newFileMode), &err);
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        err = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
    }
    // Closing only now keeps the lock until the name is taken.
    if (::close(fd) != 0 && ok) {
        err = errno;
        ok = false;
    }
    if (!ok) {
        setError(error, cannotWrite(path, err));
        return false;
    }
    flushFolder(folderOf(target));
    return true;
}

std::optional<std::filesystem::path> keepCopy(const std::filesystem::path& path,
                                              std::string_view bytes, std::string* error) {
    std::string temp;
    int fd = makeTemp(path, &temp);
    int err = errno;
    bool ok = fd >= 0 && fillTemp(fd, bytes, 0600, &err);
    std::optional<std::filesystem::path> kept;
    for (int number = 0; ok && !kept && number < kMaxCopies; ++number) {
        std::filesystem::path name = copyName(path, number);
        // A link fails on a taken name where a rename would replace the file.
        if (::link(temp.c_str(), name.c_str()) == 0) {
            kept = name;
        } else if (errno != EEXIST) {
            err = errno;
            ok = false;
        }
    }
    if (fd >= 0) {
        ::unlink(temp.c_str());
        ::close(fd);
    }
    if (!kept) {
        setError(error, describe(PARLINO_TR_NOOP("Messages", "Не удается сохранить копию файла"),
                                 path, ok ? EEXIST : err));
        return std::nullopt;
    }
    flushFolder(folderOf(path));
    return kept;
}

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path,
                                               std::string* error) {
    int err = 0;
    for (int number = 0; number < kMaxCopies; ++number) {
        std::filesystem::path name = copyName(path, number);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
            flushFolder(folderOf(path));
            return name;
        }
        err = errno;
        if (err == EINVAL || err == ENOSYS) {
            // A file system without the no-replace rename: a second name, then the first goes.
            if (::link(path.c_str(), name.c_str()) == 0) {
                ::unlink(path.c_str());
                flushFolder(folderOf(path));
                return name;
            }
            err = errno;
        }
        if (err != EEXIST) {
            break;
        }
    }
    setError(error,
             describe(PARLINO_TR_NOOP("Messages", "Не удается сохранить копию файла"), path, err));
    return std::nullopt;
}

}  // namespace fileio
