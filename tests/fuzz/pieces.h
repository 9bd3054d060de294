#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

// The first bytes of a fuzz input choose how the rest is cut into the pieces
// a socket might hand over, so one input plays one way of arriving.
namespace fuzz {

struct Pieces {
    std::vector<std::size_t> sizes;  // used in turn, over and over; 0 is an empty read
    std::string_view bytes;          // what arrives
};

// The first byte tells how many size bytes follow (one to eight), each a
// piece size: below 128 that many bytes, from 128 on whole blocks of 512
// bytes, as large reads bring.
inline Pieces pieces(const std::uint8_t* data, std::size_t size) {
    Pieces out;
    if (size == 0) {
        out.sizes = {1};
        return out;
    }
    std::size_t count = 1 + data[0] % 8;
    std::size_t at = 1;
    bool grows = false;
    for (; at < size && out.sizes.size() < count; ++at) {
        out.sizes.push_back(data[at] < 128 ? data[at] : (data[at] - 127) * std::size_t{512});
        grows = grows || data[at] > 0;
    }
    if (!grows) {
        out.sizes.push_back(1);  // empty reads alone would never end
    }
    out.bytes = std::string_view(reinterpret_cast<const char*>(data) + at, size - at);
    return out;
}

// Hands `bytes` to `take` in pieces of the given sizes.
template <class Take>
void feedInPieces(std::string_view bytes, const std::vector<std::size_t>& sizes, Take take) {
    for (std::size_t at = 0, k = 0; at < bytes.size(); k = (k + 1) % sizes.size()) {
        std::string_view piece = bytes.substr(at, sizes[k]);
        take(piece);
        at += piece.size();
    }
}

inline void require(bool holds, const char* target, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "%s fuzz: %s\n", target, what);
        std::abort();
    }
}

}  // namespace fuzz
