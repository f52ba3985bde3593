// Arbitrary bytes as a class string. The one-pass splitter must agree with the plain reading of
// the bracket rule (a look-ahead from every unprotected '['), its UTF-16 offsets must be ordered,
// and every token must parse as a utility and a length without faults.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unicode/utf8.h>
#include <vector>

#include <tolv/class_token.hpp>
#include <tolv/number_text.hpp>
#include <tolv/utility_parser.hpp>

#include "fuzz_support.hpp"

namespace {

// Inputs longer than this many bytes skip the reference comparison, since the reference rescans
// from each '[' it meets.
constexpr std::size_t reference_limit = 4096;

// The rule as first written: quadratic, so only run on short inputs.
std::vector<tolv::ClassTokenRange> reference_ranges(std::string_view text) {
    std::vector<tolv::ClassTokenRange> ranges;
    std::size_t protected_end = 0;
    std::size_t token_start = 0;
    bool open = false;
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        const auto at = static_cast<std::size_t>(i);
        // An unprotected '[' scans ahead, counting nesting, and the ']' that closes depth one sets
        // protected_end just past it. Whitespace before that point stays inside the token. For
        // "a[b c]d e", protected_end becomes 6, so the space at 3 is kept and the ranges are {0,7}
        // and {8,9}. An unclosed '[' protects nothing.
        if (text[at] == '[' && at >= protected_end) {
            std::size_t depth = 0;
            for (std::size_t j = at; j < text.size(); ++j) {
                if (text[j] == '[') {
                    ++depth;
                } else if (text[j] == ']' && depth == 1) {
                    protected_end = j + 1;
                    break;
                } else if (text[j] == ']' && depth > 1) {
                    --depth;
                }
            }
        }
        UChar32 c = 0;
        // U8_NEXT advances i past one UTF-8 character. A malformed sequence yields a negative c,
        // which is treated as a non-space character.
        U8_NEXT(text.data(), i, length, c);
        if (c >= 0 && tolv::is_white_space(static_cast<char32_t>(c)) && at >= protected_end) {
            if (open) {
                ranges.push_back({token_start, at});
                open = false;
            }
        } else if (!open) {
            token_start = at;
            open = true;
        }
    }
    // A token still open at the end runs to the end of the text.
    if (open) {
        ranges.push_back({token_start, text.size()});
    }
    return ranges;
}

using fuzz_support::check;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<tolv::ClassTokenRange> ranges = tolv::class_token_ranges(text);
    if (size <= reference_limit) {
        check(ranges == reference_ranges(text));
    }
    // The offsets checked below are in UTF-16 units, while `ranges` are byte offsets.
    const std::vector<tolv::ClassToken> tokens = tolv::tokenize_class_name_with_ranges(text, 0);
    check(tokens.size() == ranges.size());
    std::uint32_t previous_end = 0;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const tolv::ClassToken& token = tokens[k];
        check(ranges[k].start < ranges[k].end && ranges[k].end <= size);
        check(token.text == text.substr(ranges[k].start, ranges[k].end - ranges[k].start));
        // At least one separator lies between tokens, so each start is strictly past the previous
        // end.
        check(k == 0 || token.start > previous_end);
        // A character never takes more UTF-16 units than UTF-8 bytes, so a token's unit length is
        // at most its byte length.
        check(token.start < token.end && token.end - token.start <= token.text.size());
        previous_end = token.end;

        // The utility is the text after the last ':', with variant prefixes dropped: "hover:px-4"
        // gives "px-4".
        const std::string_view utility =
            std::string_view(token.text)
                .substr(token.text.rfind(':') == std::string::npos ? 0 : token.text.rfind(':') + 1);
        const tolv::ParsedUtility parsed = tolv::parse_utility(utility);
        check(parsed.raw == utility);
        check(tolv::utility_family_code(parsed.family) < tolv::utility_family_count);
        if (const auto value = tolv::parse_arbitrary_value(token.text)) {
            // No 'e', 'E' or 'n' means no exponent form and no "nan" or "inf" spelling.
            check(tolv::format_number(value->number).find_first_of("eEn") == std::string::npos);
            check(tolv::format_ratio(value->number).find_first_of("eEn") == std::string::npos);
        }
    }
    return 0;
}
