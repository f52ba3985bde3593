#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tolv::text {

// A hash for tables keyed by text, read eight bytes at a time: the keys (class texts, printed
// values) are short, and the library's byte-wise hash costs more than the look-ups it serves.
// Tables compare the texts of equal hashes, so it only has to spread them.
inline std::uint64_t hash_text(std::string_view text) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
    // The high bits of each product are brought down for the next word.
    const auto mix = [](std::uint64_t hash, std::uint64_t word) {
        return std::rotl((hash ^ word) * kMultiplier, 31);
    };
    // Every bit of the texts reaches the low bits that pick a slot.
    const auto finish = [](std::uint64_t hash) {
        hash ^= hash >> 33;
        hash *= 0xFF51AFD7ED558CCDULL;
        hash ^= hash >> 33;
        hash *= 0xC4CEB9FE1A85EC53ULL;
        return hash ^ (hash >> 33);
    };
    const char* bytes = text.data();
    const std::size_t size = text.size();
    std::uint64_t hash = mix(0, size);
    std::uint64_t word = 0;
    if (size >= 8) {
        for (std::size_t at = 0; at + 8 < size; at += 8) {
            std::memcpy(&word, bytes + at, 8);
            hash = mix(hash, word);
        }
        // The last eight bytes, overlapping the word before when the size is not a multiple.
        std::memcpy(&word, bytes + size - 8, 8);
    } else if (size >= 4) {
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        std::memcpy(&low, bytes, 4);
        std::memcpy(&high, bytes + size - 4, 4);
        word = low | (std::uint64_t{high} << 32);
    } else {
        for (std::size_t at = 0; at < size; ++at) {
            word |= std::uint64_t{static_cast<unsigned char>(bytes[at])} << (8 * at);
        }
    }
    return finish(mix(hash, word));
}

} // namespace tolv::text
