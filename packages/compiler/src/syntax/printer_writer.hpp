#pragma once

#include <string>
#include <string_view>

namespace tolv::syntax {

// Output buffer of the printer: indentation of four spaces at line starts, "\n" line ends, and a
// space between two tokens that would otherwise run together (`return x`, `a - -b`).
class Writer {
  public:
    // Writes one token, separated from the previous one when they would merge.
    void token(std::string_view text);
    // Writes text exactly as given (JSX text), with no indentation or separation.
    void verbatim(std::string_view text);
    // One space, unless the output already ends with whitespace.
    void space();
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
    void newline();
    void indent() { ++level_; }
    void dedent() { --level_; }

    std::string take() { return std::move(out_); }

  private:
    std::string out_;
    int level_ = 0;
    bool line_start_ = true;
};

} // namespace tolv::syntax
