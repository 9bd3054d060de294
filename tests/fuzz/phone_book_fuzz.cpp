// Any bytes as the phone book file: loading never fails on them, the book
// ends in its blank slot, and what a load and a save leave on disk holds
// every contact of the file, in the book or in the copy kept beside.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/file_io.h"
#include "phonebook/logic/phone_book.h"

namespace {

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "phone book fuzz: %s\n", what);
        std::abort();
    }
}

// Memory-backed where there is one: every run writes and flushes files.
const std::filesystem::path& folder() {
    static const std::filesystem::path path = [] {
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        std::string pattern = (base / "parlino-fuzz-XXXXXX").string();
        require(::mkdtemp(pattern.data()) != nullptr, "no temporary folder");
        std::atexit([] { std::filesystem::remove_all(folder()); });
        return std::filesystem::path(pattern);
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
        std::filesystem::remove(entry.path());
    }
    auto file = folder() / "DIvore.adr";
    require(fileio::writeFileAtomically(file, bytes), "cannot write the input");

    TPhoneBook book;
    std::string notice;
    require(book.Load(file, nullptr, &notice), "load refused");
    require(book.Count >= 1 && book.Count <= TPhoneBook::kMaxEntries, "count out of range");
    for (int k = book.Count; k <= TPhoneBook::kMaxEntries; ++k) {
        require(book.entry(k).empty(), "an entry from the blank slot on holds something");
    }

    // Every record of the file up to the blank slot is in the book as it stood there.
    int beyond = 0;
    for (std::size_t at = 0, k = 1; at < bytes.size(); at += TPhoneEntry::kSize, ++k) {
        TPhoneEntry record = phone_record::decode(std::string_view(bytes).substr(at, 123));
        if (static_cast<int>(k) < book.Count) {
            require(book.entry(static_cast<int>(k)) == record, "a contact read wrong");
        } else if (!record.empty()) {
            ++beyond;
        }
    }
    require((beyond > 0) == !notice.empty(),
            "contacts left out without a word, or a word for none");

    require(book.Save(), "save failed");
    if (beyond > 0) {
        // The folder holds the book and the copy beside it alone.
        bool kept = false;
        for (const auto& entry : std::filesystem::directory_iterator(folder())) {
            kept = kept || (entry.path() != file && fileio::readFile(entry.path()) == bytes);
        }
        require(kept, "the copy beside is not the file");
    }
    auto written = fileio::readFile(file);
    require(written && written->size() == TPhoneEntry::kSize * static_cast<std::size_t>(book.Count),
            "the file written is not Count records");
    TPhoneBook again;
    require(again.Load(file), "the book written cannot be loaded");
    require(again.Count == book.Count && again.Records == book.Records,
            "the book written reads back different");
    return 0;
}
