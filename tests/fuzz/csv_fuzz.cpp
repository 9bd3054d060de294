/*
 * Runs arbitrary bytes through the CSV reader and writer in the shared round-trip check.
 */
#include "contact_round_trip.h"
#include "phonebook/logic/csv_reader.h"
#include "phonebook/logic/csv_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::contactRoundTrip("csv", data, size, csv::read, csv::write);
    return 0;
}
