#include "exit.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include <tolv/text/utf8.hpp>

#include "json_depth.hpp"
#include "unicode_space.hpp"

namespace tolv::lsp {

namespace {

constexpr std::string_view kHeaderEnd = "\r\n\r\n";
constexpr std::string_view kQuotedExit = "\"exit\"";
// A header of the protocol is a line or two; one that runs on this long without its blank line
// is not one the watch can follow.
constexpr std::size_t kMaxHeaderBytes = 8 * 1024;
// An exit notification is a few dozen bytes; larger bodies are passed over without being kept.
constexpr std::uint64_t kMaxInspectedBody = 1024 * 1024;

bool equals_ascii_case_insensitive(std::string_view text, std::string_view lower) {
    return text.size() == lower.size() &&
           std::equal(text.begin(), text.end(), lower.begin(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
           });
}

std::optional<std::uint64_t> parse_length(std::string_view value) {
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
        if (length > (UINT64_MAX - digit) / 10) {
            return std::nullopt;
        }
        length = length * 10 + digit;
    }
    return length;
}

std::optional<std::uint64_t> line_length(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos ||
        !equals_ascii_case_insensitive(trim_unicode_space(line.substr(0, colon)),
                                       "content-length")) {
        return std::nullopt;
    }
    return parse_length(trim_unicode_space(line.substr(colon + 1)));
}

bool is_exit_message(std::string_view body) {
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

} // namespace

std::optional<std::uint64_t> announced_content_length(std::string_view header) {
    while (true) {
        const std::size_t end = header.find("\r\n");
        if (const auto length = line_length(header.substr(0, end))) {
            return length;
        }
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        header.remove_prefix(end + 2);
    }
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
    if (scan_buffer_.size() < kHeaderEnd.size()) {
        return false;
    }
    const std::size_t from =
        header_searched_ >= kHeaderEnd.size() - 1 ? header_searched_ - (kHeaderEnd.size() - 1) : 0;
    const std::size_t end = scan_buffer_.find(kHeaderEnd, from);
    if (end == std::string::npos) {
        header_searched_ = scan_buffer_.size();
        if (scan_buffer_.size() > kMaxHeaderBytes) {
            disable_inspection();
        }
        return false;
    }
    const std::string_view header(scan_buffer_.data(), end);
    const auto length = text::is_valid_utf8(header) ? announced_content_length(header) : std::nullopt;
    if (!length) {
        disable_inspection();
        return false;
    }
    scan_buffer_.erase(0, end + kHeaderEnd.size());
    header_searched_ = 0;
    if (*length > kMaxInspectedBody) {
        const std::size_t held =
            static_cast<std::size_t>(std::min<std::uint64_t>(*length, scan_buffer_.size()));
        scan_buffer_.erase(0, held);
        skip_remaining_ = *length - held;
        return skip_remaining_ == 0;
    }
    pending_length_ = length;
    return true;
}

bool ExitOnNotification::take_body() {
    const auto length = static_cast<std::size_t>(*pending_length_);
    const bool exit_found = is_exit_message(std::string_view(scan_buffer_.data(), length));
    scan_buffer_.erase(0, length);
    pending_length_.reset();
    return exit_found;
}

void ExitOnNotification::disable_inspection() {
    inspection_disabled_ = true;
    std::string().swap(scan_buffer_);
}

} // namespace tolv::lsp
