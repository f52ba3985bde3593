/*
 * Reads base-protocol frames from a byte source into one buffer, and writes framed answers to a
 * sink. `consumed_` marks the first unread byte of `buffer_`, and `erased_` counts the bytes
 * dropped from its front, so together they give the input position. `next` parses a header with
 * `read_header`, asking `fill` for more bytes until the header is complete. It then returns the
 * body, or skips what it cannot use and returns an error, or reports the end of the input.
 * `MessageWriter` adds the length header and passes each message on under its mutex, so messages
 * never interleave.
 */
#include "transport.hpp"

#include <algorithm>
#include <array>

#include "frame_header.hpp"

namespace tolv::lsp {

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

// Every state other than too long or not UTF-8 that reaches here is reported as a missing length.
std::string_view header_problem(HeaderState state) {
    switch (state) {
    case HeaderState::too_long:
        return "Header too long";
    case HeaderState::not_utf8:
        return "Header not in UTF-8";
    default:
        return "Header without a Content-Length";
    }
}

} // namespace

std::size_t byte_count(const MessagePieces& pieces) {
    std::size_t count = 0;
    for (const std::string& piece : pieces) {
        count += piece.size();
    }
    return count;
}

MessageReader::MessageReader(ByteReader input) : input_(std::move(input)) {}

bool MessageReader::fill(std::size_t count) {
    while (buffer_.size() - consumed_ < count) {
        if (ended_) {
            return false;
        }
        // The buffer is compacted only once at least half of it has been read, so the cost of
        // shifting stays in proportion to the data taken. Example: with 100 bytes held and 60
        // consumed, the 60 are dropped.
        if (consumed_ > 0 && consumed_ >= buffer_.size() / 2) {
            buffer_.erase(0, consumed_);
            erased_ += consumed_;
            consumed_ = 0;
        }
        std::array<char, kReadChunk> chunk;
        const std::ptrdiff_t n = input_(chunk);
        // A zero or negative count is the end of the input. `ended_` keeps it so, and later fills
        // fail without reading again.
        if (n <= 0) {
            ended_ = true;
            return false;
        }
        buffer_.append(chunk.data(), static_cast<std::size_t>(n));
    }
    return true;
}

bool MessageReader::skip(std::uint64_t count) {
    while (count > 0) {
        const std::size_t held = buffer_.size() - consumed_;
        // Reads only when nothing is held. A body that is too large is passed over chunk by chunk
        // and is never held whole.
        if (held == 0 && !fill(1)) {
            return false;
        }
        const auto step =
            static_cast<std::size_t>(std::min<std::uint64_t>(count, buffer_.size() - consumed_));
        consumed_ += step;
        count -= step;
    }
    return true;
}

std::string_view MessageReader::held() const {
    return std::string_view(buffer_).substr(consumed_);
}

std::uint64_t MessageReader::bytes_taken() const {
    return erased_ + consumed_;
}

bool MessageReader::skip_to_length_header() {
    std::size_t searched = 0;
    while (true) {
        const std::string_view bytes = held();
        // With at most L-1 bytes kept from the last search, where L is the length of the name, a
        // name cut across a chunk boundary is still found.
        const std::size_t from =
            searched >= kContentLengthName.size() ? searched - kContentLengthName.size() + 1 : 0;
        const std::size_t at = find_content_length_name(bytes, from);
        if (at != std::string_view::npos) {
            consumed_ += at;
            return true;
        }
        // Keep only a tail that may be the start of the name.
        const std::size_t keep = std::min(bytes.size(), kContentLengthName.size() - 1);
        // Drops all but a tail shorter than the name, since a complete name would have been found.
        consumed_ += bytes.size() - keep;
        searched = keep;
        // Asks for one byte more than the tail, so each round brings in new input.
        if (!fill(keep + 1)) {
            return false;
        }
    }
}

Frame MessageReader::next() {
    HeaderRead header = read_header(held());
    while (header.state == HeaderState::incomplete) {
        // Blank bytes before the header are passed over. The next parse starts at
        // `header.searched`, so it does not rescan the same bytes.
        consumed_ += header.blank_bytes;
        if (!fill(held().size() + 1)) {
            return EndOfInput{};
        }
        header = read_header(held(), header.searched);
    }
    if (header.state != HeaderState::complete) {
        // Without a length the body cannot be told from what follows: resume at the next
        // "Content-Length" after the start of this header (perhaps inside it, after junk), so that
        // one bad frame does not end serving.
        consumed_ += header.blank_bytes;
        // Skipping one byte first keeps the search from finding this same header again.
        if (!skip(1) || !skip_to_length_header()) {
            return EndOfInput{};
        }
        return FrameError{std::string(header_problem(header.state))};
    }
    consumed_ += header.size;
    const std::uint64_t length = header.content_length;
    if (length > kMaxMessageBytes) {
        // The oversized body is counted past as it streams in, so reading resumes at the next
        // frame.
        if (!skip(length)) {
            return EndOfInput{};
        }
        return FrameError{"Message of " + std::to_string(length) + " bytes exceeds the limit of " +
                          std::to_string(kMaxMessageBytes) + " bytes"};
    }
    const auto size = static_cast<std::size_t>(length);
    if (!fill(size)) {
        return EndOfInput{};
    }
    std::string body = buffer_.substr(consumed_, size);
    consumed_ += size;
    return body;
}

MessageWriter::MessageWriter(Sink sink) : sink_(std::move(sink)) {}

void MessageWriter::write_if(MessagePieces body, const std::function<bool()>& still_due) {
    const std::lock_guard lock(mutex_);
    // `still_due` runs under the lock, so the check and the send cannot be split by another write.
    // After `close`, nothing is passed on.
    if (closed_ || (still_due && !still_due())) {
        return;
    }
    // The length is the byte count of all pieces together, placed as a new first piece.
    body.insert(body.begin(), "Content-Length: " + std::to_string(byte_count(body)) + "\r\n\r\n");
    sink_(std::move(body));
}

void MessageWriter::write(MessagePieces body) {
    write_if(std::move(body), nullptr);
}

void MessageWriter::close() {
    const std::lock_guard lock(mutex_);
    closed_ = true;
}

} // namespace tolv::lsp
