/*
 * Tries the files of a fixed table in turn, each with its own access, and stops at the first that
 * fails, so one error is reported however many are missing.
 */
#include "app/logic/required_files.h"

#include "common/os.h"
#include "common/tr_mark.h"

namespace {

struct RequiredFile {
    const char* name;
    os::Access access;
};

// The phone book is written back to its file, so it must be writable too.
constexpr RequiredFile kRequiredFiles[] = {{"telephone.dat", os::Access::kRead},
                                           {"operator.dat", os::Access::kRead},
                                           {"DIvore.adr", os::Access::kReadWrite}};

bool opens(const std::filesystem::path& file, os::Access access) {
    // With an error code given, is_directory returns false on failure instead of throwing. A
    // directory can pass the access check, hence the second test.
    std::error_code ignored;
    return os::accessError(file, access) == 0 && !std::filesystem::is_directory(file, ignored);
}

}  // namespace

bool checkRequiredDataFiles(const DataFolder& data, Reporter& reporter) {
    for (const RequiredFile& required : kRequiredFiles) {
        if (!opens(data.file(required.name), required.access)) {
            reporter.error(PARLINO_TR_NOOP("Messages", "Ошибка при загрузке программы"));
            return false;
        }
    }
    return true;
}
