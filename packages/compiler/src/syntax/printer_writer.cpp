#include "syntax/printer_writer.hpp"

#include <algorithm>

#include <tolv/text/utf8.hpp>

namespace tolv::syntax {

void Writer::start_line() {
    if (line_starts_ != nullptr) {
        note_line_start();
    }
    const std::size_t width = static_cast<std::size_t>(level_) * 4;
    if (!indent_in_room(width)) {
        put_spaces(width);
    }
    line_start_ = false;
}

void Writer::note_line_start() {
    line_starts_->push_back(static_cast<std::uint32_t>(size()));
}

void Writer::put_spaces(std::size_t count) {
    put(std::string(count, ' '));
}

void Writer::replay_lines(std::string_view text, std::span<const std::uint32_t> line_starts) {
    // A replayed print has a line start on every line of a multi-line value: while none is
    // recorded, each is indented here, without the round through `start_line`.
    const std::size_t width = static_cast<std::size_t>(level_) * 4;
    std::size_t done = 0;
    for (std::size_t i = 0; i < line_starts.size(); ++i) {
        const std::uint32_t start = line_starts[i];
        if (start == 0) {
            continue; // where the text begins: `token` decides about that one
        }
        if (done == 0) {
            token(text.substr(0, start));
        } else {
            put(text.substr(done, start - done));
        }
        done = start;
        if (line_starts_ != nullptr || !indent_in_room(width)) {
            line_start_ = true;
            start_line();
        } else {
            i = indented_lines(text, line_starts, i + 1, done, width) - 1;
        }
    }
    if (done == 0) {
        token(text);
    } else {
        put(text.substr(done));
    }
}

std::size_t Writer::indented_lines(std::string_view text,
                                   std::span<const std::uint32_t> line_starts, std::size_t next,
                                   std::size_t& done, std::size_t width) {
    using Bytes16 = std::uint64_t __attribute__((vector_size(16)));
    // The end is read through a local: the stores below could alias the member.
    char* to = cursor_;
    const char* const end = end_;
    std::size_t at = done;
    for (; next < line_starts.size(); ++next) {
        const std::size_t start = line_starts[next];
        const std::size_t size = start - at;
        if (start <= at || start > text.size() ||
            static_cast<std::size_t>(end - to) < size + width + sizeof kSpaces) {
            break; // an empty line, a start out of order, or no room: left to the caller
        }
        // Lines of a laid-out value are mostly up to four blocks long: copied without a call.
        if (size > 16 && size <= 32) {
            copy_overlapping<Bytes16>(to, text.data() + at, size);
        } else if (size > 32 && size <= 64) {
            copy_overlapping<Bytes16>(to, text.data() + at, 32);
            copy_overlapping<Bytes16>(to + size - 32, text.data() + start - 32, 32);
        } else {
            copy_bytes(to, text.data() + at, size);
        }
        to += size;
        std::memcpy(to, kSpaces, sizeof kSpaces); // the indentation of most lines, in one move
        for (char* indented = to + sizeof kSpaces; indented < to + width;
             indented += sizeof kSpaces) {
            std::memcpy(indented, kSpaces, sizeof kSpaces);
        }
        to += width;
        at = start;
    }
    cursor_ = to;
    done = at;
    return next;
}

std::string Writer::take() {
    std::string out;
    out.reserve(size());
    for (Chunk& chunk : chunks_) {
        const char* begin = chunk.bytes() + 1;
        out.append(begin, &chunk == &chunks_.back() ? cursor_ : begin + chunk.capacity());
        give_back_block(BlockUser::Writer, std::move(chunk.block));
    }
    chunks_.clear();
    cursor_ = end_ = nullptr;
    return out;
}

void Writer::open_chunk(std::size_t capacity, char last) {
    // Every byte is written before it is read.
    chunks_.push_back({take_block(BlockUser::Writer, capacity + 1)});
    char* bytes = chunks_.back().bytes();
    bytes[0] = last;
    cursor_ = bytes + 1;
    end_ = cursor_ + chunks_.back().capacity();
}

std::size_t Writer::ascii_prefix_length(const char* from, std::size_t size) {
    return text::ascii_prefix_length({from, size});
}

void Writer::put_byte_across(char c) {
    put_across({&c, 1});
}

void Writer::put_across(std::string_view text) {
    const auto room = static_cast<std::size_t>(end_ - cursor_);
    std::memcpy(cursor_, text.data(), room);
    text.remove_prefix(room);
    const std::size_t capacity = chunks_.back().capacity();
    full_size_ += capacity;
    open_chunk(std::max(capacity * 2, text.size()), end_[-1]);
    std::memcpy(cursor_, text.data(), text.size());
    cursor_ += text.size();
}

} // namespace tolv::syntax
