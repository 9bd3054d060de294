// Adds records to a journal as a second program would: journal_writer FILE COUNT TAG.
// Each record's number is TAG-<n>; the exit code is the number of records lost.
#include <cstdlib>
#include <iostream>
#include <string>

#include "journal/logic/journal.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: journal_writer FILE COUNT TAG\n";
        return 125;
    }
    journal::Journal journal(argv[1], {.busyTimeout = std::chrono::seconds(20)});
    const int count = std::atoi(argv[2]);
    int lost = 0;
    for (int i = 0; i < count; ++i) {
        journal::Entry entry;
        entry.time = 1700000000 + i;
        entry.number = std::string(argv[3]) + "-" + std::to_string(i);
        entry.gate = "email";
        entry.text = "text";
        entry.parts = {{1, "text", ""}};
        std::string error;
        auto id = journal.add(entry, &error);
        if (!id || !journal.confirm(*id, 1, &error) ||
            !journal.finish(*id, journal::kSent, &error)) {
            std::cerr << error << '\n';
            ++lost;
        }
    }
    return std::min(lost, 124);
}
