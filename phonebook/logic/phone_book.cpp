/*
 * Keeps up to 99 contacts in memory and maps them to a file of fixed 123-byte records. Load cuts
 * the bytes into records, drops the blank ones at the end and leaves one blank slot after the last
 * contact; adding and deleting preserve that slot, and Save writes it out too. When a file holds
 * more than fits, its bytes are held from Load until a Save has copied them beside, and only then
 * is the file replaced.
 */
#include "phonebook/logic/phone_book.h"

#include "common/composed.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/cp1251.h"
#include "common/file_io.h"
#include "common/os.h"

namespace phone_record {
namespace {

// The name takes bytes 0 to 60, the email 61 to 91 and the number 92 to 122, each starting with
// its length byte.
constexpr std::size_t kEmailOffset = 1 + TPhoneEntry::kNameCapacity;
constexpr std::size_t kTelOffset = kEmailOffset + 1 + TPhoneEntry::kEmailCapacity;

std::string field(std::string_view record, std::size_t offset, std::size_t capacity) {
    // Guards the read of the length byte and the unsigned subtraction below. In a record torn at
    // 70 bytes the email, at 61, keeps at most 8 characters, and the number, at 92, is empty.
    if (offset >= record.size()) {
        return {};
    }
    // A torn record holds fewer characters than its length byte promises.
    std::size_t length = std::min<std::size_t>(
        {static_cast<unsigned char>(record[offset]), capacity, record.size() - offset - 1});
    return std::string(record.substr(offset + 1, length));
}

// Expects a full-size record of zeros, as the bytes after a short text are left alone. The cut to
// capacity keeps one field from running into the next.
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

TPhoneEntry fit(std::string_view name, std::string_view email, std::string_view tel) {
    return {std::string(name.substr(0, TPhoneEntry::kNameCapacity)),
            std::string(email.substr(0, TPhoneEntry::kEmailCapacity)),
            std::string(tel.substr(0, TPhoneEntry::kTelCapacity))};
}

}  // namespace phone_record

namespace {

std::vector<TPhoneEntry> readRecords(std::string_view bytes) {
    std::vector<TPhoneEntry> records;
    while (!bytes.empty()) {
        std::string_view record = bytes.substr(0, TPhoneEntry::kSize);
        records.push_back(phone_record::decode(record));
        // Removes what was taken rather than kSize, since a torn last record is shorter: 250 bytes
        // give records of 123, 123 and 4.
        bytes.remove_prefix(record.size());
    }
    // One blank slot stands for every blank record at the end, a torn one too.
    while (!records.empty() && records.back().empty()) {
        records.pop_back();
    }
    return records;
}

bool taken(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// A free name beside the file for a copy of it: DIvore.adr.bak, .bak2, ...
std::filesystem::path freeCopyName(const std::filesystem::path& file) {
    std::filesystem::path copy = file;
    copy += ".bak";
    for (int n = 2; taken(copy); ++n) {
        copy = file;
        copy += ".bak" + std::to_string(n);
    }
    return copy;
}

std::string shownAs(const TPhoneEntry& entry) {
    const std::string& text =
        !entry.Name.empty() ? entry.Name : (!entry.Tel.empty() ? entry.Tel : entry.Email);
    return cp1251::toUtf8(text);
}

}  // namespace

bool TPhoneBook::Load(const std::filesystem::path& file, std::string* error, std::string* notice) {
    if (int err = os::accessError(file, os::Access::kReadWrite)) {
        if (error) {
            *error = composed::fill(composed::kAboutFile,
                                    {PARLINO_TR_NOOP("Messages", "Не удается открыть файл"),
                                     file.string(), std::strerror(err)});
        }
        return false;
    }
    auto content = fileio::readFile(file, error);
    if (!content) {
        return false;
    }
    // Both failures have returned by now, so a file that cannot be opened leaves the present
    // contacts, and an original still waiting to be copied, untouched.
    file_ = file;
    Records = {};
    Modified = false;
    original_.clear();
    keptCopy_.clear();

    std::vector<TPhoneEntry> records = readRecords(*content);
    // The last entry stays blank, so the next contact added overwrites nothing.
    std::size_t loaded = std::min<std::size_t>(records.size(), kMaxContacts);
    // Where the room ends inside a run of blank records, the blank slot stands for them too.
    while (loaded > 0 && records[loaded - 1].empty()) {
        --loaded;
    }
    std::copy_n(records.begin(), loaded, Records.begin());
    // With 120 contacts in the file, loaded is 99 and Count 100, so full() holds; an empty file
    // gives Count 1, the blank slot alone.
    Count = static_cast<int>(loaded) + 1;

    auto holds = [](const TPhoneEntry& e) { return !e.empty(); };
    auto first =
        std::find_if(records.begin() + static_cast<std::ptrdiff_t>(loaded), records.end(), holds);
    if (first != records.end()) {
        original_ = std::move(*content);
        keptCopy_ = freeCopyName(file);
        if (notice) {
            auto left = std::count_if(first, records.end(), holds);
            *notice =
                composed::fill(composed::kBookFull,
                               {std::to_string(kMaxContacts), file.string(), std::to_string(left),
                                shownAs(*first), keptCopy_.filename().string()});
        }
    }
    return true;
}

bool TPhoneBook::keepOriginal(std::string* error) {
    if (original_.empty()) {
        return true;
    }
    // The name was free at Load but may have been taken since, and writing there would replace
    // another file.
    if (taken(keptCopy_)) {
        keptCopy_ = freeCopyName(file_);
    }
    if (!fileio::writeFileAtomically(keptCopy_, original_, error)) {
        return false;
    }
    // A failed copy keeps the bytes, so the next Save tries again; after a success later saves
    // skip this step.
    original_.clear();
    return true;
}

bool TPhoneBook::Save(std::string* error) {
    // The contacts that did not fit go nowhere until their file is safe beside.
    if (!keepOriginal(error)) {
        return false;
    }
    std::string bytes;
    bytes.reserve(TPhoneEntry::kSize * static_cast<std::size_t>(Count));
    for (int k = 1; k <= Count; ++k) {
        bytes += phone_record::encode(entry(k));
    }
    return fileio::writeFileAtomically(file_, bytes, error);
}

bool TPhoneBook::AddEntry(std::string_view name, std::string_view email, std::string_view tel) {
    if (full()) {
        return false;
    }
    // Fills the blank slot. The one after it is already blank, since Load resets the array and
    // DeleteEntry clears the slot it frees, so raising Count is enough.
    Records[static_cast<std::size_t>(Count - 1)] = phone_record::fit(name, email, tel);
    ++Count;
    Modified = true;
    return true;
}

void TPhoneBook::ChangeEntry(int k, std::string_view name, std::string_view email,
                             std::string_view tel) {
    if (!isContact(k)) {
        return;
    }
    Records[static_cast<std::size_t>(k - 1)] = phone_record::fit(name, email, tel);
    Modified = true;
}

void TPhoneBook::DeleteEntry(int k) {
    if (!isContact(k)) {
        return;
    }
    auto at = Records.begin() + (k - 1);
    // Shifts the blank slot down too: deleting entry 1 with Count 4 moves entries 2 to 4 into 1 to
    // 3. Strings that were moved from hold unspecified text, hence the explicit reset of the
    // fourth.
    std::move(at + 1, Records.begin() + Count, at);
    Records[static_cast<std::size_t>(Count - 1)] = {};
    --Count;
    Modified = true;
}

std::string TPhoneBook::nameOf(std::string_view tel) const {
    using phone_record::digitsOf;
    const std::string wanted = digitsOf(tel);
    // A query without digits would otherwise match the first contact whose number has none.
    if (wanted.empty()) {
        return {};
    }
    for (int k = 1; k < Count; ++k) {
        if (digitsOf(entry(k).Tel) == wanted) {
            return entry(k).Name;
        }
    }
    return {};
}

std::vector<std::string> TPhoneBook::numbersOf(std::vector<int> ks) const {
    // The blanks of Windows-1251, a no-break space among them.
    auto blank = [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b == ' ' || (b >= '\t' && b <= '\r') || b == 0xA0;
    };
    std::sort(ks.begin(), ks.end());
    std::vector<std::string> numbers;
    for (int k : ks) {
        if (isContact(k) && !std::all_of(entry(k).Tel.begin(), entry(k).Tel.end(), blank)) {
            numbers.push_back(entry(k).Tel);
        }
    }
    return numbers;
}

namespace phone_record {

// Drops the plus sign and punctuation but does not reconcile country codes, so 0501234567 and
// +380501234567 stay different numbers.
std::string digitsOf(std::string_view tel) {
    std::string digits;
    for (char c : tel) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    return digits;
}

}  // namespace phone_record
