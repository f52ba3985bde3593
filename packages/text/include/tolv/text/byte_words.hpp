#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// Eight bytes of text tested at once, as one word: scans for the few bytes that matter (a quote,
// a bracket, a control) pass over the plain ones eight at a time. Each test gives the high bit of
// every byte it finds, and no other bit, so that the first one found can be located.
namespace tolv::text {

inline constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
inline constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7FULL;

// The eight bytes of `text` from `at`, which must have eight left.
inline std::uint64_t word_at(std::string_view text, std::size_t at) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, sizeof word);
    return word;
}

// The bytes of `word` that are zero.
constexpr std::uint64_t zero_bytes(std::uint64_t word) {
    return ~(((word & kLowBits) + kLowBits) | word | kLowBits);
}

// The bytes of `word` equal to `byte`.
constexpr std::uint64_t bytes_equal(std::uint64_t word, char byte) {
    return zero_bytes(word ^ (kEveryByte * static_cast<unsigned char>(byte)));
}

// The bytes of `word` below `limit` (at most 0x80).
constexpr std::uint64_t bytes_below(std::uint64_t word, unsigned char limit) {
    return ~((word & kLowBits) + kEveryByte * (0x80 - limit)) & ~word & ~kLowBits;
}

// The offset within its word of the first byte found (`found` not zero).
inline std::size_t first_found_byte(std::uint64_t found) {
    // The first byte in the text is the word's lowest on a little-endian machine.
    const int bit = std::endian::native == std::endian::little ? std::countr_zero(found)
                                                               : std::countl_zero(found);
    return static_cast<std::size_t>(bit) / 8;
}

} // namespace tolv::text
