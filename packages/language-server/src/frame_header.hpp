#pragma once

// The one reading of a message's header, shared by the message reader and the exit watch, so
// that the two agree on where every message starts: blank lines (CR LF pairs, which some clients
// send between messages), then header lines up to a blank line, of which one gives the body's
// length as "Content-Length: N".

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tolv::lsp {

// The name of the header line that gives the body's length, as written in any letter case.
inline constexpr std::string_view kContentLengthName = "content-length";

// Headers are a line or two: one whose blank line does not start within this many bytes is not
// a header of this protocol.
inline constexpr std::size_t kMaxHeaderBytes = 8 * 1024;

enum class HeaderState {
    // More bytes are needed to tell.
    incomplete,
    complete,
    // Complete, but without a line giving a usable length.
    without_length,
    // Complete, but not UTF-8: the protocol's headers are ASCII.
    not_utf8,
    too_long,
};

struct HeaderRead {
    HeaderState state = HeaderState::incomplete;
    // The blank lines before the header, which may be dropped whatever the state.
    std::size_t blank_bytes = 0;
    // Once the end is found: the blank lines, the header and the blank line after it.
    std::size_t size = 0;
    // Once complete: the body's length.
    std::uint64_t content_length = 0;
    // While incomplete: how far into the header the search for its end has gone, to pass to the
    // next reading of the same header once more bytes have come, with the blank lines dropped.
    std::size_t searched = 0;
};

// Reads the header at the start of `held`, the bytes from a message boundary on. `searched` is
// what an earlier incomplete reading of this header gave, or 0.
HeaderRead read_header(std::string_view held, std::size_t searched = 0);

// The body length that a header text announces: the first line of the form
// "content-length: N" (name in any letter case, blanks around name and value) whose value is an
// unsigned 64-bit decimal number with at most one leading '+'.
std::optional<std::uint64_t> announced_content_length(std::string_view header);

// Where the next "Content-Length" name, in any letter case, starts in `text` at or after
// `from`: where a reader that could not follow a header most likely finds the next one.
std::size_t find_content_length_name(std::string_view text, std::size_t from);

} // namespace tolv::lsp
