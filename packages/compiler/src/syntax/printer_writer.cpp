#include "syntax/printer_writer.hpp"

#include <array>

namespace tolv::syntax {
namespace {

// Bytes of identifiers, keywords and numbers; every token goes past this, so it is a table.
constexpr std::array<bool, 256> kWordBytes = [] {
    std::array<bool, 256> table{};
    for (int u = 0; u < 256; ++u) {
        table[u] = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                   u == '_' || u == '$' || u == '\\' || u >= 0x80;
    }
    return table;
}();

bool is_word_byte(char c) {
    return kWordBytes[static_cast<unsigned char>(c)];
}

// Whether `last` followed directly by `next` would read as one token (`a` `b`, `+` `+`, `/` `/`,
// and `<` `<`: `f< <T>() => T>` must not read as a shift after `typeof`, in heritage clauses or
// in JSX tags).
bool would_merge(char last, char next) {
    if (is_word_byte(last) && is_word_byte(next)) {
        return true;
    }
    return (last == '+' && next == '+') || (last == '-' && next == '-') ||
           (last == '<' && next == '<') || (last == '/' && (next == '/' || next == '*'));
}

} // namespace

void Writer::token(std::string_view text) {
    if (text.empty()) {
        return;
    }
    if (line_start_) {
        out_.append(static_cast<std::size_t>(level_) * 4, ' ');
        line_start_ = false;
    } else if (!out_.empty() && would_merge(out_.back(), text.front())) {
        out_ += ' ';
    }
    out_ += text;
}

void Writer::verbatim(std::string_view text) {
    if (text.empty()) {
        return;
    }
    if (line_start_) {
        out_.append(static_cast<std::size_t>(level_) * 4, ' ');
        line_start_ = false;
    }
    out_ += text;
}

void Writer::space() {
    if (!line_start_ && !out_.empty() && out_.back() != ' ' && out_.back() != '\n') {
        out_ += ' ';
    }
}

void Writer::newline() {
    out_ += '\n';
    line_start_ = true;
}

} // namespace tolv::syntax
