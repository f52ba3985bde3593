#include "syntax/printer_writer.hpp"

namespace tolv::syntax {
namespace {

bool is_word_byte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '_' ||
           c == '$' || c == '\\' || u >= 0x80;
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
