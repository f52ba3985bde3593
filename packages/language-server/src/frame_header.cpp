/*
 * Finds where a message's header ends and what body length it announces, from the bytes held since
 * a message boundary. read_header skips leading CR LF pairs and searches a bounded window for the
 * blank line, resuming where an earlier incomplete reading stopped. It then checks UTF-8 and hands
 * the header text to announced_content_length, which tries each line in turn through line_length
 * and parse_length. find_content_length_name is a separate case-insensitive scan, used to pick up
 * again after a header that could not be followed.
 */
#include "frame_header.hpp"

#include <algorithm>

#include <tolv/text/utf8.hpp>

#include "unicode_space.hpp"

namespace tolv::lsp {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeaderEnd = "\r\n\r\n";

// Only ASCII letters are folded, so the comparison does not depend on any locale.
char ascii_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `text` is `lower`, a lower-case name, in any letter case.
bool is_name(std::string_view text, std::string_view lower) {
    return text.size() == lower.size() &&
           std::equal(text.begin(), text.end(), lower.begin(),
                      [](char a, char b) { return ascii_lower(a) == b; });
}

std::optional<std::uint64_t> parse_length(std::string_view value) {
    // "+12" and "12" both give 12, while "", "+", "-1" and "1 2" give nothing.
    if (!value.empty() && value.front() == '+') {
        value.remove_prefix(1);
    }
    if (value.empty()) {
        return std::nullopt;
    }
    std::uint64_t length = 0;
    for (const char c : value) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Refuses a digit that would carry length * 10 + digit past UINT64_MAX. For example, at
        // length 1844674407370955161, digit 6 is refused because (UINT64_MAX - 6) / 10 is
        // 1844674407370955160, while digit 5 is accepted and gives exactly UINT64_MAX.
        if (length > (UINT64_MAX - digit) / 10) {
            return std::nullopt;
        }
        length = length * 10 + digit;
    }
    return length;
}

std::optional<std::uint64_t> line_length(std::string_view line) {
    // A line without a colon, or whose trimmed name is not content-length, gives nothing. The
    // value is everything after the first colon, trimmed.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos ||
        !is_name(trim_unicode_space(line.substr(0, colon)), kContentLengthName)) {
        return std::nullopt;
    }
    return parse_length(trim_unicode_space(line.substr(colon + 1)));
}

} // namespace

HeaderRead read_header(std::string_view held, std::size_t searched) {
    HeaderRead read;
    // Only whole CR LF pairs count as blank, so blank_bytes never passes the end of held.
    while (held.substr(read.blank_bytes, kLineEnd.size()) == kLineEnd) {
        read.blank_bytes += kLineEnd.size();
    }
    const std::string_view rest = held.substr(read.blank_bytes);
    // The end must start within the bound: so the answer is the same however the bytes came in.
    const std::string_view window = rest.substr(0, kMaxHeaderBytes + kHeaderEnd.size());
    // The clamp keeps the start of the search inside the window.
    const std::size_t from = std::min(searched, window.size());
    const std::size_t end = window.find(kHeaderEnd, from);
    if (end == std::string_view::npos) {
        // Too long only when the window is full: with all 8196 bytes held and no terminator, none
        // can start within the bound. Fewer bytes may still complete it.
        read.state = window.size() == kMaxHeaderBytes + kHeaderEnd.size() ? HeaderState::too_long
                                                                          : HeaderState::incomplete;
        // The last three bytes may begin a terminator split across reads. For example, a 100-byte
        // window ending in "\r\n\r" gives 97, and once "\n" arrives the search from 97 sees all
        // four bytes.
        read.searched =
            window.size() >= kHeaderEnd.size() ? window.size() - kHeaderEnd.size() + 1 : 0;
        return read;
    }
    const std::string_view header = rest.substr(0, end);
    // Set before the UTF-8 check, so a not_utf8 or without_length header can still be dropped
    // whole.
    read.size = read.blank_bytes + end + kHeaderEnd.size();
    if (!text::is_valid_utf8(header)) {
        read.state = HeaderState::not_utf8;
        return read;
    }
    const auto length = announced_content_length(header);
    read.state = length ? HeaderState::complete : HeaderState::without_length;
    // Left at 0 when no line gave a usable length.
    read.content_length = length.value_or(0);
    return read;
}

std::optional<std::uint64_t> announced_content_length(std::string_view header) {
    // Lines are tried in order, and the first that parses wins: a later duplicate is ignored, and
    // an unparsable earlier Content-Length line falls through to the next one.
    while (true) {
        const std::size_t end = header.find(kLineEnd);
        // When no CR LF remains, substr(0, npos) is the whole rest, so the last line is still
        // tried before the loop ends.
        if (const auto length = line_length(header.substr(0, end))) {
            return length;
        }
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        header.remove_prefix(end + kLineEnd.size());
    }
}

std::size_t find_content_length_name(std::string_view text, std::size_t from) {
    // Returns npos when fewer bytes than the name's length remain at or after from.
    for (std::size_t at = from; at + kContentLengthName.size() <= text.size(); ++at) {
        if (is_name(text.substr(at, kContentLengthName.size()), kContentLengthName)) {
            return at;
        }
    }
    return std::string_view::npos;
}

} // namespace tolv::lsp
