#include "phonebook/logic/phone_book.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/file_io.h"

namespace phone_record {
namespace {

constexpr std::size_t kEmailOffset = 1 + TPhoneEntry::kNameCapacity;
constexpr std::size_t kTelOffset = kEmailOffset + 1 + TPhoneEntry::kEmailCapacity;

std::string field(std::string_view record, std::size_t offset, std::size_t capacity) {
    std::size_t length =
        std::min<std::size_t>(static_cast<unsigned char>(record[offset]), capacity);
    return std::string(record.substr(offset + 1, length));
}

void put(std::string& record, std::size_t offset, std::size_t capacity, std::string_view text) {
    std::size_t length = std::min(text.size(), capacity);
    record[offset] = static_cast<char>(length);
    std::copy_n(text.begin(), length, record.begin() + static_cast<std::ptrdiff_t>(offset + 1));
}

}  // namespace

TPhoneEntry decode(std::string_view record) {
    return {field(record, 0, TPhoneEntry::kNameCapacity),
            field(record, kEmailOffset, TPhoneEntry::kEmailCapacity),
            field(record, kTelOffset, TPhoneEntry::kTelCapacity)};
}

std::string encode(const TPhoneEntry& entry) {
    std::string record(TPhoneEntry::kSize, '\0');
    put(record, 0, TPhoneEntry::kNameCapacity, entry.Name);
    put(record, kEmailOffset, TPhoneEntry::kEmailCapacity, entry.Email);
    put(record, kTelOffset, TPhoneEntry::kTelCapacity, entry.Tel);
    return record;
}

}  // namespace phone_record

bool TPhoneBook::Load(const std::filesystem::path& file, std::string* error) {
    if (::access(file.c_str(), R_OK | W_OK) != 0) {
        if (error) {
            *error = "Не удается открыть файл «" + file.string() + "»: " + std::strerror(errno);
        }
        return false;
    }
    auto content = fileio::readFile(file, error);
    if (!content) {
        return false;
    }
    Records = {};
    int read = 0;
    std::string_view bytes = *content;
    while (bytes.size() >= TPhoneEntry::kSize && read < kMaxEntries) {
        Records[static_cast<std::size_t>(read++)] =
            phone_record::decode(bytes.substr(0, TPhoneEntry::kSize));
        bytes.remove_prefix(TPhoneEntry::kSize);
    }
    // Keep a blank slot last, so the next contact added overwrites nothing.
    if (read == 0 || !Records[static_cast<std::size_t>(read - 1)].empty()) {
        if (read == kMaxEntries) {
            Records[kMaxEntries - 1] = {};
        } else {
            ++read;
        }
    }
    Count = read;
    Modified = false;
    return true;
}
