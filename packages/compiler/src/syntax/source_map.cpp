/*
 * Maps byte positions in registered source texts to 1-based lines and display columns. SourceMap
 * gives each file its own range of 32-bit global positions, starting one past the previous file's
 * end, and finds the file for a position by binary search over their starts. Each SourceFile drops
 * a leading byte-order mark and computes its line starts once. A column is found by decoding UTF-8
 * from the line start and adding up display widths. Many offsets are sorted first, so that one
 * forward walk serves them all.
 */
#include "syntax/source_map.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <stdexcept>
#include <unicode/uchar.h>

#include <tolv/text/utf8.hpp>

namespace tolv::syntax {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr std::uint32_t tab_width = 4;

bool is_zero_width(char32_t c) {
    if (c == 0x200B || (c >= 0x1160 && c <= 0x11FF)) {
        return true; // zero width space; Hangul medial vowels and final consonants join a syllable
    }
    // Any other character is zero-width by general category: controls, combining and enclosing
    // marks, and format characters.
    switch (u_charType(static_cast<UChar32>(c))) {
    case U_CONTROL_CHAR:
    case U_NON_SPACING_MARK:
    case U_ENCLOSING_MARK:
    case U_FORMAT_CHAR:
        return true;
    default:
        return false;
    }
}

// ASCII as the rules below give it, without asking ICU about every byte of a line.
constexpr auto kAsciiWidth = [] {
    std::array<std::uint8_t, 0x80> widths{};
    for (std::size_t c = 0; c < widths.size(); ++c) {
        // A tab always adds tab_width columns, whatever column it starts at; other C0 controls and
        // DEL add none.
        widths[c] = c == '\t' ? tab_width : c < 0x20 || c == 0x7F ? 0 : 1;
    }
    return widths;
}();

// An ill-formed sequence reads as U+FFFD, which takes one column.
std::uint32_t display_width(char32_t c) {
    if (c < kAsciiWidth.size()) {
        return kAsciiWidth[c];
    }
    if (is_zero_width(c)) {
        return 0;
    }
    const auto width = u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_EAST_ASIAN_WIDTH);
    // Every East Asian width class other than wide and fullwidth (narrow, halfwidth, ambiguous,
    // neutral) counts as one column.
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

std::vector<std::uint32_t> line_starts(std::string_view text) {
    std::vector<std::uint32_t> starts{0};
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    // A text with no carriage return takes the memchr path. With one, each byte is checked, so
    // that "\r\n" counts as a single break.
    if (std::memchr(begin, '\r', text.size()) == nullptr) {
        // Most texts end every line with a bare "\n", which memchr finds far faster than a walk
        // byte by byte.
        for (const char* at = begin;
             (at = static_cast<const char*>(
                  std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) != nullptr;
             ++at) {
            // The next line starts just past the newline, so a text ending in "\n" gets a last
            // start equal to its size: an empty final line.
            starts.push_back(static_cast<std::uint32_t>(at - begin + 1));
        }
        return starts;
    }
    const auto size = static_cast<std::uint32_t>(text.size());
    for (std::uint32_t i = 0; i < size; ++i) {
        // A lone "\r" ends a line, and in "\r\n" only the "\n" does. For "a\r\nb" the starts are 0
        // and 3.
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == size || text[i + 1] != '\n'))) {
            starts.push_back(i + 1);
        }
    }
    return starts;
}

} // namespace

SourceFile::SourceFile(std::string name, std::string text, std::uint32_t start)
    : name_(std::move(name)), text_(std::move(text)), start_(start) {
    // The mark is removed before the size check, so it takes no positions; register_file_if_fits
    // subtracts it the same way.
    if (text_.starts_with(byte_order_mark)) {
        text_.erase(0, byte_order_mark.size());
    }
    if (!fits_positions(text_.size(), start_)) {
        throw std::length_error("source text too large for 32-bit positions");
    }
    line_starts_ = line_starts(text_);
}

LineColumn SourceFile::line_column_of_offset(std::uint32_t offset) const {
    return line_columns_of_offsets(std::span(&offset, 1)).front();
}

std::vector<LineColumn>
SourceFile::line_columns_of_offsets(std::span<const std::uint32_t> offsets) const {
    const auto size = static_cast<std::uint32_t>(text_.size());
    // Offsets past the end are clamped to the text size, so they report the position just after
    // the last character.
    const auto clamped = [&](std::size_t index) { return std::min(offsets[index], size); };
    // The walk only moves forward, so the offsets are visited through a sorted permutation of
    // their indices, and each result is stored back at the caller's index.
    std::vector<std::size_t> order(offsets.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return clamped(a) < clamped(b); });

    std::vector<LineColumn> result(offsets.size());
    // The walk stands on a character boundary of the current line, with that boundary's column.
    auto line = line_starts_.begin();
    std::uint32_t at = 0;
    std::uint32_t column = 1;
    for (const std::size_t index : order) {
        const std::uint32_t offset = clamped(index);
        // The search starts at the current line, because sorted offsets never go back to an
        // earlier one. The start of the current line is never above the offset, so prev is always
        // valid. Example: with starts {0, 4}, offset 4 gives the second line.
        const auto on_line = std::prev(std::upper_bound(line, line_starts_.end(), offset));
        // A new line restarts the walk at its start. An offset on the same line goes on from where
        // the previous offset stopped.
        if (on_line != line) {
            line = on_line;
            at = *line;
            column = 1;
        }
        while (at < offset) {
            const text::Utf8Char c = text::decode_utf8(text_, at);
            // A character that runs past the offset is not counted, and `at` stays on the boundary
            // before it.
            if (at + c.length > offset) {
                break;
            }
            column += display_width(c.code);
            at += static_cast<std::uint32_t>(c.length);
        }
        // A character that the offset cuts shows as one replacement character.
        const std::uint32_t cut = at < offset ? 1 : 0;
        // Example: offset 2 inside a 3-byte character at a line start stops the walk at 0, so the
        // column is 1 + 1 = 2.
        result[index] = {static_cast<std::uint32_t>(line - line_starts_.begin()) + 1, column + cut};
    }
    return result;
}

const SourceFile& SourceMap::register_file(std::string name, std::string text) {
    const SourceFile* file = register_file_if_fits(std::move(name), std::move(text));
    if (file == nullptr) {
        throw std::length_error("source text too large for 32-bit positions");
    }
    return *file;
}

const SourceFile* SourceMap::register_file_if_fits(std::string name, std::string text) {
    // One position is left between files so that a file's end position stays its own.
    const std::uint32_t start = files_.empty() ? 0 : files_.back()->end() + 1;
    // The constructor strips the byte-order mark, so its length must not count against the
    // positions left.
    const std::size_t mark = text.starts_with(byte_order_mark) ? byte_order_mark.size() : 0;
    if (!fits_positions(text.size() - mark, start)) {
        return nullptr;
    }
    // Files are held through unique_ptr, so returned pointers and references stay put when files_
    // grows. Starts only increase, which the binary search in file_at relies on.
    files_.push_back(std::make_unique<SourceFile>(std::move(name), std::move(text), start));
    return files_.back().get();
}

const SourceFile* SourceMap::file_at(std::uint32_t position) const {
    // This finds the first file that starts after the position; only the file before it can hold
    // the position.
    const auto after = std::upper_bound(
        files_.begin(), files_.end(), position,
        [](std::uint32_t p, const std::unique_ptr<SourceFile>& file) { return p < file->start(); });
    if (after == files_.begin()) {
        return nullptr;
    }
    const SourceFile& file = **std::prev(after);
    // The end position belongs to the file (offset equal to its size), but the one-position gap
    // after it belongs to no file.
    return position <= file.end() ? &file : nullptr;
}

LineColumn SourceMap::line_column(std::uint32_t position) const {
    const SourceFile* file = file_at(position);
    return file ? file->line_column_of_offset(position - file->start()) : LineColumn{};
}

} // namespace tolv::syntax
