// make_journal FILE RECORDS: a journal of that many records for the
// whole-program benchmark, synced to disk.
#include <cstdio>
#include <cstdlib>

#include "bench/journal_fill.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_journal FILE RECORDS\n");
        return 2;
    }
    bench::fillJournal(argv[1], std::atoi(argv[2]));
    return 0;
}
