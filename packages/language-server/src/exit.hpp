#pragma once

// The standard-input wrapper that ends the input right after the client's exit notification, so
// that serving stops even when the client keeps the pipe open.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tolv::lsp {

// Reads at most `buffer.size()` bytes into `buffer`: the count read, 0 at the end of the input,
// or -1 when reading failed.
using ByteReader = std::function<std::ptrdiff_t(std::span<char> buffer)>;

// Passes the bytes of its inner reader through unchanged while it follows the framing, read as
// the message reader reads it; once a delivered message has the method "exit", every later read
// reports the end of the input without reading again. A header that the message reader cannot
// follow either switches the watch off for good.
class ExitOnNotification {
  public:
    explicit ExitOnNotification(ByteReader inner);

    std::ptrdiff_t read(std::span<char> buffer);

    bool exit_seen() const { return exit_seen_; }
    bool inspection_disabled() const { return inspection_disabled_; }

  private:
    // True when a complete message in the scanned bytes had the method "exit".
    bool scan(std::string_view bytes);
    bool take_header();
    bool take_body();
    void disable_inspection();

    ByteReader inner_;
    std::optional<std::uint64_t> pending_length_;
    std::string scan_buffer_;
    // Where the search for the end of the header resumes: bytes before it hold no terminator.
    std::size_t header_searched_ = 0;
    // Bytes of a body too large to be an exit notification that are still to be passed over.
    std::uint64_t skip_remaining_ = 0;
    bool inspection_disabled_ = false;
    bool exit_seen_ = false;
};

// Whether a message body is one that ends serving: a JSON object whose "method" is "exit",
// spelt as such in the body.
bool is_exit_message(std::string_view body);

} // namespace tolv::lsp
