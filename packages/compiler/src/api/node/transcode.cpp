/*
 * Converts text between UTF-8 and UTF-16 for strings crossing to and from the host, copying ASCII
 * runs sixteen characters at a time with vector conversions and handling only the characters
 * between them one by one. utf16_of_utf8 alternates widening a known ASCII run with decoding one
 * sequence, then measures the next run. utf8_of_utf16 first narrows the whole input as ASCII; at
 * the first other unit it moves to a worst-case buffer, alternating one encoded character with
 * further ASCII runs.
 */
#include "api/node/transcode.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include <tolv/text/utf16.hpp>
#include <tolv/text/utf8.hpp>

namespace tolv::node {

namespace {

using Bytes = unsigned char __attribute__((vector_size(16)));
using Units = char16_t __attribute__((vector_size(32)));
// Sixteen: the bytes in a Bytes vector and the units in a Units vector, so each block step moves
// sixteen characters.
constexpr std::size_t kBlock = sizeof(Bytes);

// Copies `count` ASCII bytes as as many units.
char16_t* widen(const char* from, std::size_t count, char16_t* to) {
    std::size_t i = 0;
    // With count 40, two blocks copy 32 units and the scalar loop copies the last 8.
    for (; count - i >= kBlock; i += kBlock) {
        const Units units =
            __builtin_convertvector(text::utf8_detail::load<Bytes>(from + i), Units);
        std::memcpy(to + i, &units, sizeof units);
    }
    for (; i < count; ++i) {
        to[i] = static_cast<unsigned char>(from[i]);
    }
    return to + count;
}

// Copies units as bytes while they are ASCII and gives back how many it copied.
std::size_t narrow_ascii(std::u16string_view units, char* to) {
    using Words = std::uint64_t __attribute__((vector_size(32)));
    // Each word holds four units; the mask keeps bits 7 to 15 of each, so any unit of 0x80 or more
    // leaves a bit set.
    constexpr std::uint64_t kHighBits = 0xFF80FF80FF80FF80;
    std::size_t i = 0;
    for (; units.size() - i >= kBlock; i += kBlock) {
        Words words;
        std::memcpy(&words, units.data() + i, sizeof words);
        if ((((words[0] | words[1]) | (words[2] | words[3])) & kHighBits) != 0) {
            // The scalar loop then copies this block's ASCII prefix and stops at its first other
            // unit.
            break;
        }
        const Bytes bytes = __builtin_convertvector(reinterpret_cast<Units>(words), Bytes);
        std::memcpy(to + i, &bytes, sizeof bytes);
    }
    for (; i < units.size() && units[i] < 0x80; ++i) {
        to[i] = static_cast<char>(units[i]);
    }
    return i;
}

} // namespace

std::optional<std::size_t> utf16_of_utf8(std::string_view text, std::size_t ascii,
                                         char16_t* const out) {
    char16_t* end = out;
    std::size_t at = 0;
    while (true) {
        // Each ASCII byte gives one unit and each decoded sequence one or two, never more than its
        // length, so the caller's room of a unit a byte suffices.
        end = widen(text.data() + at, ascii, end);
        at += ascii;
        if (at == text.size()) {
            break;
        }
        const text::Utf8Char c = text::decode_utf8_sequence(text, at);
        if (!c.valid) {
            return std::nullopt;
        }
        if (c.code >= 0x10000) {
            // U+1F600 gives offset 0xF600, so units 0xD83D and 0xDE00.
            const char32_t offset = c.code - 0x10000;
            *end++ = static_cast<char16_t>(0xD800 + (offset >> 10));
            *end++ = static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
        } else {
            *end++ = static_cast<char16_t>(c.code);
        }
        at += c.length;
        ascii = text::ascii_prefix_length(text.substr(at));
    }
    return static_cast<std::size_t>(end - out);
}

std::string utf8_of_utf16(std::u16string_view units) {
    // Nearly every text is ASCII, a byte a unit.
    std::string ascii_text(units.size(), '\0');
    std::size_t at = narrow_ascii(units, ascii_text.data());
    if (at == units.size()) {
        return ascii_text;
    }
    // Never more than three bytes a unit (a pair of units is four), and left uncleared: only
    // what is written is kept.
    const auto room = std::make_unique_for_overwrite<char[]>(units.size() * 3);
    char* out = std::copy_n(ascii_text.data(), at, room.get());
    while (at < units.size()) {
        char32_t code = units[at++];
        if (text::is_high_surrogate(code) && at < units.size() &&
            text::is_low_surrogate(units[at])) {
            // 0xD83D followed by 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (units[at++] - 0xDC00);
        } else if (text::is_high_surrogate(code) || text::is_low_surrogate(code)) {
            code = text::kReplacementCharacter;
        }
        std::string piece;
        text::append_utf8(piece, code);
        out = std::copy(piece.begin(), piece.end(), out);
        const std::size_t ascii = narrow_ascii(units.substr(at), out);
        out += ascii;
        at += ascii;
    }
    return std::string(room.get(), out);
}

} // namespace tolv::node
