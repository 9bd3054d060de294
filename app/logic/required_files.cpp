#include "app/logic/required_files.h"

#include "common/tr_mark.h"

#include <unistd.h>

namespace {

struct RequiredFile {
    const char* name;
    int access;
};

// The phone book is written back to its file, so it must be writable too.
constexpr RequiredFile kRequiredFiles[] = {
    {"telephone.dat", R_OK}, {"operator.dat", R_OK}, {"DIvore.adr", R_OK | W_OK}};

bool opens(const std::filesystem::path& file, int access) {
    std::error_code ignored;
    return ::access(file.c_str(), access) == 0 && !std::filesystem::is_directory(file, ignored);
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
