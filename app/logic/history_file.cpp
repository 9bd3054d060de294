#include "app/logic/history_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/logic/number_history.h"
#include "common/file_io.h"

namespace history_file {

namespace {

// Held while the file is read, merged and replaced.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ >= 0) {
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_;
};

}  // namespace

bool remember(const std::filesystem::path& file, const std::vector<std::string>& numbers,
              std::string* error) {
    std::filesystem::path folder = file.parent_path();
    FolderLock lock(folder.empty() ? "." : folder);
    NumberHistory history;
    std::string why;
    if (auto lines = fileio::readLines(file, &why)) {
        history.load(*lines);
    } else {
        std::error_code ec;
        if (std::filesystem::exists(file, ec) || ec) {
            if (error) {
                *error = why;
            }
            return false;
        }
    }
    for (const auto& number : numbers) {
        history.remember(number);
    }
    return fileio::writeLines(file, history.entries(), error);
}

}  // namespace history_file
