/*
 * Runs arbitrary bytes through the vCard reader and writer in the shared round-trip check.
 */
#include "contact_round_trip.h"
#include "phonebook/logic/vcard_reader.h"
#include "phonebook/logic/vcard_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::contactRoundTrip("vcard", data, size, vcard::read, vcard::write);
    return 0;
}
