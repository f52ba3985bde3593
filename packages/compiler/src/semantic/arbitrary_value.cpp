/*
 * Parses bracketed arbitrary values such as [12px], [1.5rem] or [50%] into a kind and a number. A
 * value without a unit counts as pixels, and a percentage is stored as a fraction.
 */
#include <tolv/class_token.hpp>
#include <tolv/number_text.hpp>
#include <tolv/utility_parser.hpp>

namespace tolv {

std::optional<ArbitraryValue> parse_length(std::string_view text) {
    ArbitraryValue::Kind kind = ArbitraryValue::Px;
    // The suffix is cut before trimming, so the inner spaces of "4 rem" go too: "4 " trims to "4".
    if (text.ends_with("rem")) {
        text.remove_suffix(3);
        kind = ArbitraryValue::Rem;
    } else if (text.ends_with("px")) {
        text.remove_suffix(2);
    }
    const auto number = parse_decimal_number(trim_white_space(text));
    if (!number) {
        return std::nullopt;
    }
    return ArbitraryValue{kind, *number};
}

std::optional<ArbitraryValue> parse_arbitrary_value(std::string_view text) {
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') {
        return std::nullopt;
    }
    const std::string_view inside = trim_white_space(text.substr(1, text.size() - 2));
    // "[]" passes the size check above, but it is refused here.
    if (inside.empty()) {
        return std::nullopt;
    }
    if (inside.ends_with('%')) {
        const auto percent =
            parse_decimal_number(trim_white_space(inside.substr(0, inside.size() - 1)));
        if (!percent) {
            return std::nullopt;
        }
        // Example: "[ 50 % ]" trims to "50 %", and "50" gives Percent 0.5.
        return ArbitraryValue{ArbitraryValue::Percent, *percent / 100};
    }
    return parse_length(inside);
}

} // namespace tolv
