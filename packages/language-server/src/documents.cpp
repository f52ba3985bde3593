/*
 * Builds a per-line table of byte and UTF-16 offsets for a text, and converts protocol positions
 * to byte or UTF-16 offsets and back through it. It also applies edit notifications to a
 * document's text and turns URIs into file paths. Every conversion reads spans computed from the
 * text as it was then, so the table must be rebuilt after each text change.
 */
#include "documents.hpp"

#include <algorithm>
#include <cctype>
#include <limits>

#include <tolv/text/hex_digits.hpp>
#include <tolv/text/utf16.hpp>
#include <tolv/text/utf8.hpp>

namespace tolv::lsp {

namespace {

// Offsets are 32-bit: a text longer than that in UTF-16 units counts as reaching the limit.
std::uint32_t add_saturating(std::uint32_t a, std::uint64_t b) {
    // Widening to 64 bits first keeps the addition from wrapping before the clamp.
    const std::uint64_t sum = static_cast<std::uint64_t>(a) + b;
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(sum, std::numeric_limits<std::uint32_t>::max()));
}

std::string percent_decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' is decoded only when two hex digits follow it. Otherwise it is copied as it
        // stands, as with a trailing "%4".
        const auto high = i + 2 < text.size() ? text::hex_digit_value(text[i + 1]) : std::nullopt;
        const auto low = i + 2 < text.size() ? text::hex_digit_value(text[i + 2]) : std::nullopt;
        if (text[i] == '%' && high && low) {
            out.push_back(static_cast<char>(*high * 16 + *low));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

bool is_scheme(std::string_view text) {
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

bool is_localhost(std::string_view host) {
    constexpr std::string_view kLocalhost = "localhost";
    return host.size() == kLocalhost.size() &&
           std::equal(host.begin(), host.end(), kLocalhost.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// Removes "." and ".." segments as a URL parser does when it normalises a path.
std::string remove_dot_segments(std::string_view path) {
    std::vector<std::string_view> segments;
    // This starts after the leading '/' the caller ensures, and each pass takes the text up to the
    // next '/' or the end.
    std::size_t at = 1;
    while (at <= path.size()) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        const std::string_view segment = path.substr(at, end - at);
        const bool last = end == path.size();
        if (segment == "." || segment == "%2e" || segment == "%2E") {
            // A trailing "." or ".." leaves an empty last segment to keep the trailing slash:
            // "/a/b/.." gives "/a/".
            if (last) {
                segments.emplace_back();
            }
        } else if (segment == ".." || segment == ".%2e" || segment == ".%2E" || segment == "%2e." ||
                   segment == "%2E." || segment == "%2e%2e" || segment == "%2E%2E" ||
                   segment == "%2e%2E" || segment == "%2E%2e") {
            // A ".." above the root is dropped, so "/../x" gives "/x".
            if (!segments.empty()) {
                segments.pop_back();
            }
            if (last) {
                segments.emplace_back();
            }
        } else {
            segments.push_back(segment);
        }
        at = end + 1;
    }
    std::string out;
    for (const std::string_view segment : segments) {
        out.push_back('/');
        out.append(segment);
    }
    return out.empty() ? "/" : out;
}

} // namespace

Utf16Index::Utf16Index(std::string_view text) {
    // The index is rebuilt on every keystroke: each line is found with one search (for LF alone
    // when the text holds no CR, as nearly all source text does) and counted a run of ASCII at
    // a time.
    const bool has_cr = text.find('\r') != std::string_view::npos;
    LineSpan line;
    std::uint32_t utf16 = 0;
    for (std::size_t at = 0;;) {
        const std::size_t end =
            std::min(has_cr ? text.find_first_of("\r\n", at) : text.find('\n', at), text.size());
        utf16 = add_saturating(utf16, text::utf16_length(text.substr(at, end - at)));
        line.end_byte = end;
        line.end_utf16 = utf16;
        lines_.push_back(line);
        if (end == text.size()) {
            break;
        }
        const std::size_t terminator = text.substr(end, 2) == "\r\n" ? 2 : 1;
        at = end + terminator;
        // CR and LF are one UTF-16 unit each, so the terminator's byte count is also its unit
        // count.
        utf16 = add_saturating(utf16, terminator);
        line.start_byte = at;
        line.start_utf16 = utf16;
    }
    total_bytes_ = text.size();
    total_utf16_ = utf16;
}

std::uint64_t Utf16Index::position_to_byte(std::string_view text, Position position) const {
    if (position.line >= lines_.size()) {
        return total_bytes_;
    }
    const LineSpan& line = lines_[position.line];
    // The start is clamped so that a text shorter than the index gives an empty line instead of a
    // substr out of range.
    const std::string_view line_text =
        text.substr(std::min<std::uint64_t>(line.start_byte, text.size()),
                    static_cast<std::size_t>(line.end_byte - line.start_byte));
    return line.start_byte + text::utf16_to_byte_offset(line_text, position.character);
}

std::uint32_t Utf16Index::position_to_offset(Position position) const {
    if (position.line >= lines_.size()) {
        return total_utf16_;
    }
    const LineSpan& line = lines_[position.line];
    return std::min(line.end_utf16, add_saturating(line.start_utf16, position.character));
}

Position Utf16Index::offset_to_position(std::uint32_t offset) const {
    offset = std::min(offset, total_utf16_);
    const auto after = std::upper_bound(
        lines_.begin(), lines_.end(), offset,
        [](std::uint32_t value, const LineSpan& line) { return value < line.start_utf16; });
    const auto index =
        after == lines_.begin() ? 0 : static_cast<std::size_t>(after - lines_.begin() - 1);
    const LineSpan& line = lines_[index];
    return {static_cast<std::uint32_t>(index), std::min(line.end_utf16, offset) - line.start_utf16};
}

Range Utf16Index::range_to_lsp_range(std::uint32_t start, std::uint32_t end) const {
    return {offset_to_position(start), offset_to_position(end)};
}

Document::Document(std::string uri_text, std::string content,
                   std::optional<std::int32_t> version_number)
    : uri(std::move(uri_text)), text(std::move(content)), line_index(text),
      path(file_uri_to_path(uri)), version(version_number) {}

void Document::apply_content_changes(const std::vector<ContentChange>& changes,
                                     std::optional<std::int32_t> new_version) {
    for (const ContentChange& change : changes) {
        if (change.range) {
            const auto start = line_index.position_to_byte(text, change.range->start);
            // An end before the start collapses to the start, so the change becomes an insertion.
            const auto end = std::max(start, line_index.position_to_byte(text, change.range->end));
            text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start),
                         change.text);
        } else {
            text = change.text;
        }
        // The index is rebuilt after each change because the next change's positions refer to the
        // text as changed so far.
        line_index = Utf16Index(text);
    }
    version = new_version;
}

EditorOptions Document::editor_options(const std::optional<std::string>& project_root,
                                       std::optional<std::string> config_json) const {
    EditorOptions options;
    options.configJson = std::move(config_json);
    if (path) {
        // Percent-decoding can leave ill-formed bytes in the path, hence the conversion to valid
        // UTF-8.
        options.fileName = text::to_valid_utf8(*path);
    }
    if (project_root) {
        options.projectRoot = text::to_valid_utf8(*project_root);
    }
    return options;
}

std::uint32_t utf16_length(std::string_view text) {
    return add_saturating(0, text::utf16_length(text));
}

std::optional<std::string> file_uri_to_path(std::string_view uri) {
    const std::size_t colon = uri.find(':');
    // Any well-formed scheme is accepted, not only "file".
    if (colon == std::string_view::npos || !is_scheme(uri.substr(0, colon))) {
        return std::nullopt;
    }
    std::string_view rest = uri.substr(colon + 1);
    rest = rest.substr(0, rest.find_first_of("?#"));
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const std::size_t slash = rest.find('/');
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && !is_localhost(host)) {
            return std::nullopt;
        }
        rest = slash == std::string_view::npos ? std::string_view("/") : rest.substr(slash);
    }
    if (!rest.starts_with('/')) {
        return std::nullopt;
    }
    return percent_decode(remove_dot_segments(rest));
}

} // namespace tolv::lsp
