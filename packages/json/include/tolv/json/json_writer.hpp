#pragma once

// Compact JSON writing shared by every record that the library writes as JSON.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tolv::json {

// The shortest decimal digits that read back to `value`. Magnitudes from 1e-5 up to but not
// including 1e16 in plain notation, whole values with ".0" (16.0, 0.00001); others with one
// digit before the point and a signed exponent (1e+16, 1.5e-7); -0.0 keeps its sign; NaN and
// the infinities as null.
void write_json_float(std::string& out, double value);

// The text in quotation marks; '"' and '\\' escaped, U+0008, U+0009, U+000A, U+000C, U+000D as
// \b \t \n \f \r, other control characters below U+0020 as \u00xx (lower-case hex), each
// ill-formed UTF-8 sequence as U+FFFD, every other byte as it is.
void write_json_string(std::string& out, std::string_view text);

// Whether `write_json_string` writes `text` as it is between the quotation marks, as it does
// most texts.
bool is_verbatim_json_string(std::string_view text);

// The bytes that `is_verbatim_json_block` reads at a time.
inline constexpr std::size_t kVerbatimBlock = 16;

// Whether `write_json_string` writes the `size` bytes at `bytes` as they are, for texts composed
// in a buffer of the caller's: they are read in whole blocks, so the bytes after them up to the
// next multiple of `kVerbatimBlock` must be there and be plain ones, such as spaces. Inline:
// records check every entry this way.
inline bool is_verbatim_json_block(const char* bytes, std::size_t size) {
    // Sixteen bytes compared at once (a GCC and Clang vector type); signed, so that the bytes
    // from 0x80 up fall below the space along with the controls. Flipping the bit 0x02 takes the
    // quotation mark (0x22) below 0x21 with them and keeps every other byte on its side.
    using Block = signed char __attribute__((vector_size(kVerbatimBlock)));
    Block care = {};
    for (std::size_t at = 0; at < size; at += sizeof(Block)) {
        Block block;
        std::memcpy(&block, bytes + at, sizeof block);
        care |= ((block ^ 0x02) < 0x21) | (block == '\\');
    }
    std::uint64_t halves[2];
    static_assert(sizeof halves == sizeof care);
    std::memcpy(halves, &care, sizeof halves);
    return (halves[0] | halves[1]) == 0;
}

// The shortest digits in plain notation at any magnitude, a whole value with ".0" (1e20 as
// 100000000000000000000.0). Used to quote a number inside a message. `value` must be finite.
void write_plain_float(std::string& out, double value);

} // namespace tolv::json
