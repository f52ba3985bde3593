/*
 * Wraps a byte reader and passes each read through unchanged while following the message framing
 * on the side. Headers are parsed as they arrive, and a body of up to a megabyte is held until
 * complete and tested for an exit notification; larger bodies are counted past. After an exit,
 * reads return 0 without calling the inner reader. An unparsable header stops the inspection for
 * good.
 */
#include "exit.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "frame_header.hpp"
#include "json_depth.hpp"

namespace tolv::lsp {

namespace {

constexpr std::string_view kQuotedExit = "\"exit\"";
// An exit notification is a few dozen bytes; larger bodies are passed over without being kept.
constexpr std::uint64_t kMaxInspectedBody = 1024 * 1024;

} // namespace

bool is_exit_message(std::string_view body) {
    // The substring and depth checks come first, so most bodies are never parsed and deep nesting
    // never reaches the parser.
    if (body.size() < kQuotedExit.size() || body.find(kQuotedExit) == std::string_view::npos ||
        !json_depth_within(body)) {
        return false;
    }
    const auto value = nlohmann::json::parse(body, nullptr, false);
    if (!value.is_object()) {
        return false;
    }
    const auto method = value.find("method");
    return method != value.end() && method->is_string() &&
           method->get_ref<const std::string&>() == "exit";
}

ExitOnNotification::ExitOnNotification(ByteReader inner) : inner_(std::move(inner)) {}

std::ptrdiff_t ExitOnNotification::read(std::span<char> buffer) {
    if (exit_seen_) {
        return 0;
    }
    const std::ptrdiff_t count = inner_(buffer);
    if (count <= 0 || inspection_disabled_) {
        return count;
    }
    if (scan(std::string_view(buffer.data(), static_cast<std::size_t>(count)))) {
        exit_seen_ = true;
    }
    return count;
}

bool ExitOnNotification::scan(std::string_view bytes) {
    if (skip_remaining_ > 0) {
        const std::size_t skipped =
            static_cast<std::size_t>(std::min<std::uint64_t>(skip_remaining_, bytes.size()));
        skip_remaining_ -= skipped;
        bytes.remove_prefix(skipped);
    }
    scan_buffer_.append(bytes);
    bool exit_found = false;
    while (!inspection_disabled_ && skip_remaining_ == 0) {
        if (pending_length_) {
            if (scan_buffer_.size() < *pending_length_) {
                break;
            }
            exit_found = take_body() || exit_found;
        } else if (!take_header()) {
            break;
        }
    }
    return exit_found;
}

bool ExitOnNotification::take_header() {
    const HeaderRead header = read_header(scan_buffer_, header_searched_);
    if (header.state == HeaderState::incomplete) {
        // Leading blank bytes are dropped and the searched length is kept for the next read_header
        // call.
        scan_buffer_.erase(0, header.blank_bytes);
        header_searched_ = header.searched;
        return false;
    }
    if (header.state != HeaderState::complete) {
        disable_inspection();
        return false;
    }
    scan_buffer_.erase(0, header.size);
    header_searched_ = 0;
    const std::uint64_t length = header.content_length;
    if (length > kMaxInspectedBody) {
        // Take a 2 MiB body with 100 bytes held: those 100 are dropped and the rest skipped. When
        // the whole body was held, returning true lets the scan go on to the next header.
        const std::size_t held =
            static_cast<std::size_t>(std::min<std::uint64_t>(length, scan_buffer_.size()));
        scan_buffer_.erase(0, held);
        skip_remaining_ = length - held;
        return skip_remaining_ == 0;
    }
    pending_length_ = length;
    return true;
}

bool ExitOnNotification::take_body() {
    const auto length = static_cast<std::size_t>(*pending_length_);
    const bool exit_found = is_exit_message(std::string_view(scan_buffer_.data(), length));
    // The body is dropped either way, so the bytes after it start the next header.
    scan_buffer_.erase(0, length);
    pending_length_.reset();
    return exit_found;
}

void ExitOnNotification::disable_inspection() {
    inspection_disabled_ = true;
    // Swapping with an empty string releases the buffer's storage, which clear would keep.
    std::string().swap(scan_buffer_);
}

} // namespace tolv::lsp
