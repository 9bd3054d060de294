#pragma once

#include <string>
#include <vector>

// A contact as an address book file holds it, in UTF-8, before the phone
// book's rules (its code page, its capacities, duplicates) apply.
struct ReadContact {
    std::string name;
    std::string tel;
    std::string email;
    int line = 0;                       // where its card or row begins, counted from 1
    bool extensionDropped = false;      // its number came with an extension, left out
    std::vector<std::string> groups{};  // as the file names them
};

struct ReadContacts {
    std::vector<ReadContact> contacts;
    // Where each card or row begins that could not be read at all.
    std::vector<int> unreadableLines;
    // A table without a header row, its columns found by what they hold.
    bool headerless = false;
};
