#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/few_in_place.hpp>

namespace tolv {

// One class token of a class string. `start` and `end` are the caller's base plus UTF-16 code
// units counted from the start of the string (half-open).
struct ClassToken {
    std::string text;
    std::uint32_t start = 0;
    std::uint32_t end = 0;

    friend bool operator==(const ClassToken&, const ClassToken&) = default;
};

// A token's byte range in the UTF-8 text of its class string (half-open; both ends on character
// boundaries).
struct ClassTokenRange {
    std::size_t start = 0;
    std::size_t end = 0;

    friend bool operator==(const ClassTokenRange&, const ClassTokenRange&) = default;
};

// Tokens are separated by Unicode White_Space characters, except inside a closed bracketed
// section ("w-[1px 2px]" is one token). Invalid UTF-8 never separates tokens: each maximal
// invalid subsequence counts as one ordinary character (one UTF-16 unit).
std::vector<ClassTokenRange> class_token_ranges(std::string_view text);

// The tokens of `text` with UTF-16 offsets from `base` (offsets saturate at the 32-bit maximum).
std::vector<ClassToken> tokenize_class_name_with_ranges(std::string_view text, std::uint32_t base);

// The token texts of `text`, as views into it.
std::vector<std::string_view> tokenize_class_name(std::string_view text);

// The token texts of `text` as views into it, as `tokenize_class_name` gives them, held in place
// while they are few (as those of nearly every class string are): a string resolved once needs no
// heap block for its list.
class ClassTokenViews {
  public:
    explicit ClassTokenViews(std::string_view text);
    ClassTokenViews(const ClassTokenViews&) = delete;
    ClassTokenViews& operator=(const ClassTokenViews&) = delete;

    std::span<const std::string_view> tokens() const { return views_.values(); }

  private:
    FewInPlace<std::string_view, 24> views_;
};

// Whether a code point has the Unicode White_Space property (the token separators).
bool is_white_space(char32_t c);

// `text` without leading and trailing Unicode White_Space.
std::string_view trim_white_space(std::string_view text);

} // namespace tolv
