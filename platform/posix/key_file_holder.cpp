/*
 * Keeps a master key on disk and chains two key holders. Storing fills a temporary file beside the
 * target, syncs it and renames it into place, so a reader meets the old key or the new one, never
 * half of one. Loading checks and reads through a single descriptor, so the file checked is the
 * file read.
 */
#include "platform/posix/key_file_holder.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "common/file_io.h"

namespace {

// An empty path means the current folder. Missing parents get the default mode and only the last
// folder 0700; one that exists keeps its mode.
bool makePrivateFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (folder.empty() || std::filesystem::is_directory(folder, ec)) {
        return true;
    }
    std::filesystem::create_directories(folder.parent_path(), ec);
    return (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) &&
           std::filesystem::is_directory(folder, ec);
}

}  // namespace

std::optional<MasterKey> KeyFileHolder::load() {
    int fd = ::open(file_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    // A key that someone else owns or could have read seals nothing safely.
    struct stat st {};
    MasterKey key;
    // The mask 077 picks the group and other bits: 0640 leaves 040 and is refused, 0600 leaves 0.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
              (st.st_mode & 077) == 0 && st.st_size == static_cast<off_t>(key.size()) &&
              fileio::readExactly(fd, key.data(), key.size());
    ::close(fd);
    if (!ok) {
        // A read that failed midway may have left part of the key here.
        sodium_memzero(key.data(), key.size());
        return std::nullopt;
    }
    return key;
}

bool KeyFileHolder::store(const MasterKey& key) {
    std::filesystem::path folder = file_.parent_path();
    if (!makePrivateFolder(folder)) {
        return false;
    }
    // mkostemp creates the file with mode 0600: the key is never readable by others.
    std::string temp =
        ((folder.empty() ? "." : folder) / ("." + file_.filename().string() + ".XXXXXX")).string();
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool ok = ::fchmod(fd, 0600) == 0 &&
              fileio::writeAll(
                  fd, std::string_view(reinterpret_cast<const char*>(key.data()), key.size())) &&
              ::fsync(fd) == 0;
    // close stands before ok so that it runs even after a failed write.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), file_.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself last through a crash; the key is already in
    // place, so a failure here is ignored.
    int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

std::optional<MasterKey> FallbackKeyHolder::load() {
    if (auto key = second_.load()) {
        return key;
    }
    return first_.load();
}

bool FallbackKeyHolder::store(const MasterKey& key) {
    return first_.store(key) || second_.store(key);
}
