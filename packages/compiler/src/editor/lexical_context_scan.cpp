// The character scan for class-name strings, for sources that do not parse: it finds
// `className=` followed by a string, a template or a braced expression, and records the strings
// and template parts of the value. Comments are not recognised; every `className=` counts.

#include <algorithm>

#include <tolv/host_elements.hpp>

#include "editor/context_recorder.hpp"

namespace tolv::editor {

namespace {

constexpr std::string_view kAttributeName = "className";
// Templates nested in interpolations deeper than this are read as plain characters, so that a
// run of "`${" cannot exhaust the stack.
constexpr int kMaxTemplateNesting = 256;

bool is_blank(char c) {
    return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

bool is_identifier_byte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '$';
}

class LexicalScan {
  public:
    LexicalScan(std::string_view source, std::optional<std::uint32_t> position)
        : text_(source), recorder_(source, position) {}

    std::vector<ClassNameContext> run();

  private:
    std::size_t skip_blanks(std::size_t at) const {
        while (at < text_.size() && is_blank(text_[at])) {
            ++at;
        }
        return at;
    }

    // The supported host tag named right after the last '<' before `at`. The search carries on
    // from the previous call, since attribute occurrences only move forward.
    std::optional<std::string_view> host_before(std::size_t at);

    std::size_t scan_string(std::size_t at, char quote);
    std::size_t scan_template(std::size_t backtick, int nesting);
    std::size_t scan_braces(std::size_t brace, int nesting);

    std::string_view text_;
    ContextRecorder recorder_;
    std::optional<std::string_view> host_;
    std::size_t last_open_ = std::string_view::npos;
    std::size_t searched_ = 0;
};

std::optional<std::string_view> LexicalScan::host_before(std::size_t at) {
    for (; searched_ < at; ++searched_) {
        if (text_[searched_] == '<') {
            last_open_ = searched_;
        }
    }
    if (last_open_ == std::string_view::npos) {
        return std::nullopt;
    }
    std::size_t end = last_open_ + 1;
    while (end < text_.size() && is_identifier_byte(text_[end])) {
        ++end;
    }
    const std::string_view name = text_.substr(last_open_ + 1, end - last_open_ - 1);
    return is_supported_host_tag(name) ? std::optional(name) : std::nullopt;
}

// From just after an opening quote; the string ends at the same quote, a line feed or the end.
std::size_t LexicalScan::scan_string(std::size_t at, char quote) {
    std::size_t i = at;
    while (i < text_.size()) {
        const char c = text_[i];
        if (c == '\\') {
            i = std::min(i + 2, text_.size());
        } else if (c == '\n') {
            recorder_.push(host_, at, i);
            return i;
        } else if (c == quote) {
            recorder_.push(host_, at, i);
            return i + 1;
        } else {
            ++i;
        }
    }
    recorder_.push(host_, at, text_.size());
    return text_.size();
}

// From an opening backtick; returns where scanning resumes.
std::size_t LexicalScan::scan_template(std::size_t backtick, int nesting) {
    const std::size_t n = text_.size();
    std::size_t part = backtick + 1;
    bool follows = false;
    std::size_t i = part;
    while (i < n) {
        const char c = text_[i];
        if (c == '`') {
            recorder_.push(host_, part, i, follows, false);
            return i + 1;
        }
        if (c == '\n') {
            recorder_.push(host_, part, i, follows, false);
            return i;
        }
        if (c == '\\') {
            i = std::min(i + 2, n);
            continue;
        }
        if (c != '$' || i + 1 >= n || text_[i + 1] != '{') {
            ++i;
            continue;
        }
        recorder_.push(host_, part, i, follows, true);
        follows = true;
        int depth = 0;
        std::size_t j = i + 1;
        while (true) {
            if (j >= n) {
                recorder_.push(host_, n, n, true, false);
                return n;
            }
            const char d = text_[j];
            if (d == '"' || d == '\'') {
                j = scan_string(j + 1, d);
            } else if (d == '`' && nesting < kMaxTemplateNesting) {
                j = scan_template(j, nesting + 1);
            } else if (d == '\n') {
                recorder_.push(host_, j, j, true, false);
                return j;
            } else if (d == '{') {
                ++depth;
                ++j;
            } else if (d == '}') {
                ++j;
                if (--depth == 0) {
                    break;
                }
            } else {
                ++j;
            }
        }
        part = j;
        i = j;
    }
    recorder_.push(host_, part, n, follows, false);
    return n;
}

// From the opening brace of an attribute value; ends after the brace that closes it.
std::size_t LexicalScan::scan_braces(std::size_t brace, int nesting) {
    int depth = 0;
    std::size_t j = brace;
    while (j < text_.size()) {
        const char d = text_[j];
        if (d == '"' || d == '\'') {
            j = scan_string(j + 1, d);
        } else if (d == '`') {
            j = scan_template(j, nesting + 1);
        } else if (d == '{') {
            ++depth;
            ++j;
        } else if (d == '}') {
            ++j;
            if (--depth == 0) {
                return j;
            }
        } else {
            ++j;
        }
    }
    return text_.size();
}

std::vector<ClassNameContext> LexicalScan::run() {
    std::size_t from = 0;
    while (!recorder_.done()) {
        const std::size_t found = text_.find(kAttributeName, from);
        if (found == std::string_view::npos) {
            break;
        }
        const std::size_t after = found + kAttributeName.size();
        from = after;
        if (after == text_.size() || (found != 0 && is_identifier_byte(text_[found - 1]))) {
            continue;
        }
        std::size_t at = skip_blanks(after);
        if (at == text_.size() || text_[at] != '=') {
            continue;
        }
        at = skip_blanks(at + 1);
        if (at == text_.size()) {
            continue;
        }
        const char opening = text_[at];
        if (opening != '"' && opening != '\'' && opening != '`' && opening != '{') {
            continue;
        }
        host_ = host_before(found);
        if (opening == '`') {
            from = scan_template(at, 0);
        } else if (opening == '{') {
            from = scan_braces(at, 0);
        } else {
            from = scan_string(at + 1, opening);
        }
    }
    return recorder_.take();
}

} // namespace

std::vector<ClassNameContext> lexical_class_name_contexts(std::string_view source,
                                                          std::optional<std::uint32_t> position) {
    return LexicalScan(source, position).run();
}

} // namespace tolv::editor
