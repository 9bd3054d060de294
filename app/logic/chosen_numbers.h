#pragma once

#include <string>
#include <string_view>
#include <vector>

// The number box after contacts were chosen in the phone book: their numbers
// alone, or with adding after the numbers the box holds; each number once
// (numbers with the same digits are the same), empty ones left out, ", "
// between them.
std::string boxWithChosen(std::string_view box, const std::vector<std::string>& chosen,
                          bool adding);
