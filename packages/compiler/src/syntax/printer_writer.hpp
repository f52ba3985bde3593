#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/block_pool.hpp"

namespace tolv::syntax {

namespace writer_detail {

// Kinds of token that would run together: a word (identifiers, keywords, numbers), `++`,
// `--`, `<<`, and a comment (`//` or `/*`).
enum MergeKind : std::uint8_t {
    kMergeWord = 1,
    kMergePlus = 2,
    kMergeMinus = 4,
    kMergeShift = 8,
    kMergeComment = 16,
};
constexpr bool is_word_byte(int u) {
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
           u == '$' || u == '\\' || u >= 0x80;
}
// The kinds of token that a token ending (`starting` false) or starting with each byte would
// merge with. `*` counts only at a start, where it would open a comment after `/`.
constexpr std::array<std::uint8_t, 256> merge_kinds(bool starting) {
    std::array<std::uint8_t, 256> table{};
    for (int u = 0; u < 256; ++u) {
        table[u] = is_word_byte(u) ? kMergeWord : 0;
    }
    table['+'] = kMergePlus;
    table['-'] = kMergeMinus;
    table['<'] = kMergeShift;
    table['/'] = kMergeComment;
    if (starting) {
        table['*'] = kMergeComment;
    }
    return table;
}

} // namespace writer_detail

// Output buffer of the printer: indentation of four spaces at line starts, "\n" line ends, and a
// space between two tokens that would otherwise run together (`return x`, `a - -b`).
//
// Every printed token passes through here, so the common case (no line start, no separation,
// room in the buffer) is inline and writes through a cursor instead of growing a string a token
// at a time. The output goes into chunks that are never moved or cleared before use: a full
// chunk stays where it is and the next one, twice as large, takes what follows; `take` joins them
// once.
class Writer {
  public:
    Writer() {
        chunks_.reserve(kExpectedChunks);
        open_chunk(kInitialCapacity, '\n');
    }

    // Writes one token, separated from the previous one when they would merge.
    void token(std::string_view text) {
        if (text.empty()) {
            return;
        }
        if (line_start_) {
            start_line();
        } else if (would_merge(cursor_[-1], text.front())) {
            put(' ');
        }
        put(text);
    }
    // Writes text exactly as given (JSX text), with no indentation or separation.
    void verbatim(std::string_view text) {
        if (text.empty()) {
            return;
        }
        if (line_start_) {
            start_line();
        }
        put(text);
    }
    // One space, unless the output already ends with whitespace.
    void space() {
        if (!line_start_ && cursor_[-1] != ' ' && cursor_[-1] != '\n') {
            put(' ');
        }
    }
    // A token and then a space (`const `, `type `).
    void token_then_space(std::string_view text) {
        token(text);
        space();
    }
    // A token with a space on each side (` as `, ` = `).
    void spaced_token(std::string_view text) {
        space();
        token(text);
        space();
    }
    void newline() {
        put('\n');
        line_start_ = true;
    }
    // ` name=value` in the middle of a line, as `space`, `token(name)`, `token("=")` and
    // `replay(value, value_line_starts)` would write it, for an ASCII name and a value of one
    // line; false, with nothing written, at a line start, for another name or value, or without
    // room for them.
    bool attribute(std::string_view name, std::string_view value,
                   std::span<const std::uint32_t> value_line_starts) {
        if (line_start_ || (!value_line_starts.empty() && value_line_starts.back() != 0) ||
            static_cast<std::size_t>(end_ - cursor_) < name.size() + value.size() + 2) {
            return false;
        }
        char* to = cursor_;
        // None of ' ', '=' and what follows them would merge.
        if (to[-1] != ' ' && to[-1] != '\n') {
            *to++ = ' ';
        }
        // The name's bytes are tested as they are copied; the copy is dropped if one is not
        // ASCII.
        if (!copy_ascii(to, name.data(), name.size())) {
            return false;
        }
        to += name.size();
        *to++ = '=';
        copy_bytes(to, value.data(), value.size());
        cursor_ = to + value.size();
        return true;
    }
    // Writes text that an earlier writer produced at level 0 and whose line starts it recorded:
    // the first token as `token` would, and each later line start indented to this level.
    void replay(std::string_view text, std::span<const std::uint32_t> line_starts) {
        if (line_starts.empty() || line_starts.back() == 0) {
            token(text); // one line, as most are
        } else {
            replay_lines(text, line_starts);
        }
    }
    // From now on, notes the offset of every line start in `offsets`.
    void record_line_starts(std::vector<std::uint32_t>& offsets) { line_starts_ = &offsets; }
    void indent() { ++level_; }
    void dedent() { --level_; }

    // The output; the writer is spent.
    std::string take();

    // Most texts put are names and short values: those are copied inline, in two overlapping
    // moves, instead of through a call. Public for the other writers of short pieces.
    static void copy_bytes(char* to, const char* from, std::size_t size) {
        if (size > 16) {
            std::memcpy(to, from, size);
        } else if (size >= 8) {
            copy_overlapping<std::uint64_t>(to, from, size);
        } else if (size >= 4) {
            copy_overlapping<std::uint32_t>(to, from, size);
        } else if (size != 0) {
            to[0] = from[0];
            to[size / 2] = from[size / 2];
            to[size - 1] = from[size - 1];
        }
    }

  private:
    static constexpr std::size_t kInitialCapacity = 4096;
    // Enough for the chunks of all but very long outputs, so that the list is not moved.
    static constexpr std::size_t kExpectedChunks = 4;

    static constexpr char kSpaces[16] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                         ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

    // Whether `last` followed directly by `next` would read as one token (`a` `b`, `+` `+`, `/`
    // `/`, and `<` `<`: `f< <T>() => T>` must not read as a shift after `typeof`, in heritage
    // clauses or in JSX tags). Asked before nearly every token, so one look-up per byte: the
    // kinds of token a byte can end and the kinds it can start, which merge when they share one.
    static bool would_merge(char last, char next) {
        return (kMergesAfter[static_cast<unsigned char>(last)] &
                kMergesBefore[static_cast<unsigned char>(next)]) != 0;
    }
    static constexpr std::array<std::uint8_t, 256> kMergesAfter = writer_detail::merge_kinds(false);
    static constexpr std::array<std::uint8_t, 256> kMergesBefore = writer_detail::merge_kinds(true);

    void start_line();
    // Writes `width` spaces of indentation when the chunk has room for them and a block more (a
    // block of spaces at a time, some past the indentation into room the next bytes take);
    // false, with nothing written, when it has not.
    bool indent_in_room(std::size_t width) {
        char* at = cursor_;
        if (static_cast<std::size_t>(end_ - at) < width + sizeof kSpaces) {
            return false;
        }
        for (char* const indented = at + width; at < indented; at += sizeof kSpaces) {
            std::memcpy(at, kSpaces, sizeof kSpaces);
        }
        cursor_ += width;
        return true;
    }
    void replay_lines(std::string_view text, std::span<const std::uint32_t> line_starts);
    // Writes the lines of `text` from `done` to each of `line_starts[next...]` in turn, each
    // followed by the indentation of the next, while the chunk has room for them; moves `done`
    // past them and returns the index of the first line start not written.
    std::size_t indented_lines(std::string_view text, std::span<const std::uint32_t> line_starts,
                               std::size_t next, std::size_t& done, std::size_t width);
    // Apart from `start_line`, whose common case they would slow down.
    [[gnu::noinline]] void note_line_start();
    [[gnu::noinline]] void put_spaces(std::size_t count);
    // Starts a chunk with room for at least `capacity` bytes after `last`, the byte written before
    // it.
    void open_chunk(std::size_t capacity, char last);
    // Writes what does not fit into the current chunk, filling it and opening the next.
    void put_across(std::string_view text);
    // Out of line, so that a byte put inline needs no address.
    [[gnu::noinline]] void put_byte_across(char c);
    // Bytes written so far.
    std::size_t size() const {
        return full_size_ + static_cast<std::size_t>(cursor_ - chunks_.back().bytes()) - 1;
    }

    void put(char c) {
        if (cursor_ == end_) {
            put_byte_across(c);
            return;
        }
        *cursor_++ = c;
    }
    void put(std::string_view text) {
        if (static_cast<std::size_t>(end_ - cursor_) < text.size()) {
            put_across(text);
            return;
        }
        copy_bytes(cursor_, text.data(), text.size());
        cursor_ += text.size();
    }
    // `copy_bytes`, and whether every byte copied is ASCII: for most names, tested in the words
    // the copy moves.
    static bool copy_ascii(char* to, const char* from, std::size_t size) {
        constexpr std::uint64_t kHighBits = 0x8080808080808080;
        if (size >= 8 && size <= 16) {
            return (copy_overlapping<std::uint64_t>(to, from, size) & kHighBits) == 0;
        }
        if (size >= 4 && size < 8) {
            return (copy_overlapping<std::uint32_t>(to, from, size) & kHighBits) == 0;
        }
        copy_bytes(to, from, size);
        return ascii_prefix_length(from, size) == size;
    }
    // Out of line: the few names longer than two words, or shorter than one, are tested here.
    [[gnu::noinline]] static std::size_t ascii_prefix_length(const char* from, std::size_t size);
    // The first and the last `sizeof(Word)` bytes of `size` (from one to two words); the two
    // words or'ed together.
    template <typename Word>
    static Word copy_overlapping(char* to, const char* from, std::size_t size) {
        Word head;
        Word tail;
        std::memcpy(&head, from, sizeof head);
        std::memcpy(&tail, from + size - sizeof tail, sizeof tail);
        std::memcpy(to, &head, sizeof head);
        std::memcpy(to + size - sizeof tail, &tail, sizeof tail);
        return head | tail;
    }

    // Each chunk begins with a copy of the byte written before it ("\n" before the first, as a
    // line start), so `cursor_[-1]` is always the last byte written and an empty output neither
    // merges with nor takes a space before its first token. All chunks but the last are full.
    // Its block comes from the thread's finished writers when they left one large enough, and
    // goes back to them once the output is taken.
    struct Chunk {
        MemoryBlock block;
        char* bytes() const { return reinterpret_cast<char*>(block.bytes.get()); }
        std::size_t capacity() const { return block.size - 1; } // not counting the leading byte
    };
    std::vector<Chunk> chunks_;
    std::size_t full_size_ = 0; // bytes in the full chunks
    char* cursor_ = nullptr;
    char* end_ = nullptr;
    int level_ = 0;
    bool line_start_ = true;
    std::vector<std::uint32_t>* line_starts_ = nullptr;
};

} // namespace tolv::syntax
