#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolv::syntax {

// Output buffer of the printer: indentation of four spaces at line starts, "\n" line ends, and a
// space between two tokens that would otherwise run together (`return x`, `a - -b`).
//
// Every printed token passes through here, so the common case (no line start, no separation,
// room in the buffer) is inline and writes through a cursor instead of growing a string a token
// at a time.
class Writer {
  public:
    Writer() { out_.resize(kInitialCapacity); }

    // Writes one token, separated from the previous one when they would merge.
    void token(std::string_view text) {
        if (text.empty()) {
            return;
        }
        if (line_start_) {
            start_line();
        } else if (size_ != 0 && would_merge(out_[size_ - 1], text.front())) {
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
        if (!line_start_ && size_ != 0 && out_[size_ - 1] != ' ' && out_[size_ - 1] != '\n') {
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
    // Writes text that an earlier writer produced at level 0 and whose line starts it recorded:
    // the first token as `token` would, and each later line start indented to this level.
    void replay(std::string_view text, std::span<const std::uint32_t> line_starts);
    // From now on, notes the offset of every line start in `offsets`.
    void record_line_starts(std::vector<std::uint32_t>& offsets) { line_starts_ = &offsets; }
    void indent() { ++level_; }
    void dedent() { --level_; }

    std::string take() {
        out_.resize(size_);
        size_ = 0;
        return std::move(out_);
    }

  private:
    static constexpr std::size_t kInitialCapacity = 4096;

    // Bytes of identifiers, keywords and numbers.
    static constexpr std::array<bool, 256> kWordBytes = [] {
        std::array<bool, 256> table{};
        for (int u = 0; u < 256; ++u) {
            table[u] = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                       u == '_' || u == '$' || u == '\\' || u >= 0x80;
        }
        return table;
    }();

    // Whether `last` followed directly by `next` would read as one token (`a` `b`, `+` `+`, `/`
    // `/`, and `<` `<`: `f< <T>() => T>` must not read as a shift after `typeof`, in heritage
    // clauses or in JSX tags).
    static bool would_merge(char last, char next) {
        if (kWordBytes[static_cast<unsigned char>(last)] &&
            kWordBytes[static_cast<unsigned char>(next)]) {
            return true;
        }
        return (last == '+' && next == '+') || (last == '-' && next == '-') ||
               (last == '<' && next == '<') || (last == '/' && (next == '/' || next == '*'));
    }

    void start_line();
    void grow(std::size_t extra);

    void put(char c) {
        if (size_ == out_.size()) {
            grow(1);
        }
        out_[size_++] = c;
    }
    void put(std::string_view text) {
        if (out_.size() - size_ < text.size()) {
            grow(text.size());
        }
        std::memcpy(out_.data() + size_, text.data(), text.size());
        size_ += text.size();
    }

    // Bytes [0, size_) are the output; the rest is room to write into.
    std::string out_;
    std::size_t size_ = 0;
    int level_ = 0;
    bool line_start_ = true;
    std::vector<std::uint32_t>* line_starts_ = nullptr;
};

} // namespace tolv::syntax
