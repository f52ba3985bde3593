// The keyword resolvers whose results are numbers: z-index, rotation, layout order, grid cells,
// durations, line heights, aspect ratios and scales.

#include <array>
#include <cmath>
#include <limits>

#include <tolv/class_token.hpp>
#include <tolv/diagnostics.hpp>
#include <tolv/keyword_resolvers.hpp>
#include <tolv/number_text.hpp>

#include "semantic/value_reading.hpp"
#include "semantic/value_text.hpp"

namespace tolv {

namespace {

// The only unbracketed z-index values accepted; any other word is reported.
constexpr std::array<std::string_view, 6> z_index_steps = {"0", "10", "20", "30", "40", "50"};
constexpr std::array<std::string_view, 9> rotation_steps = {"0",  "1",  "2",  "3",  "6",
                                                            "12", "45", "90", "180"};

// "first" and "last" become extreme order numbers so that they sort before or after typical
// orders.
constexpr std::array<KeywordEntry, 3> layout_order_keywords = {{
    {"first", "-9999"},
    {"last", "9999"},
    {"none", "0"},
}};

constexpr std::array<KeywordEntry, 6> line_heights = {{
    {"none", "1"},
    {"tight", "1.25"},
    {"snug", "1.375"},
    {"normal", "1.5"},
    {"relaxed", "1.625"},
    {"loose", "2"},
}};

// Percentage steps mapped to scale factors, for example "75" gives "0.75".
constexpr std::array<KeywordEntry, 10> scale_steps = {{
    {"0", "0"},
    {"50", "0.5"},
    {"75", "0.75"},
    {"90", "0.9"},
    {"95", "0.95"},
    {"100", "1"},
    {"105", "1.05"},
    {"110", "1.1"},
    {"125", "1.25"},
    {"150", "1.5"},
}};

// A whole number that Roblox's 32-bit integer properties can hold.
bool is_int32_whole_number(double x) {
    // For example, 7.0 passes, while 7.5 and 3e9 fail. NaN fails the equality test, and infinity
    // fails the range test.
    return x == std::trunc(x) && x >= std::numeric_limits<std::int32_t>::min() &&
           x <= std::numeric_limits<std::int32_t>::max();
}

// Zero, negatives and non-numbers all give nullopt; surrounding white space is ignored.
std::optional<double> positive_number(std::string_view text) {
    const auto number = parse_decimal_number(trim_white_space(text));
    if (!number || *number <= 0) {
        return std::nullopt;
    }
    return number;
}

// A ratio that overflows, or underflows to zero, is no aspect ratio.
std::optional<std::string> ratio_text(double ratio) {
    if (!std::isfinite(ratio) || ratio <= 0) {
        return std::nullopt;
    }
    return format_ratio(ratio);
}

} // namespace

// The suffix is optional. With "deg", both "[ 12deg ]" and "[12]" give 12. An empty suffix strips
// nothing, and unbracketed text gives nullopt.
std::optional<double> parse_arbitrary_number(std::string_view text, std::string_view suffix) {
    if (!is_bracketed(text)) {
        return std::nullopt;
    }
    std::string_view inside = trim_white_space(bracket_inside(text));
    if (inside.ends_with(suffix)) {
        inside = trim_white_space(inside.substr(0, inside.size() - suffix.size()));
    }
    return parse_decimal_number(inside);
}

// Every rejection pushes a diagnostic naming the token before returning nullopt. For example,
// "[7]" gives "7", "[7.5]" is reported as an arbitrary z-index, and "15" is reported as an
// unsupported value.
std::optional<std::string> resolve_z_index_value(std::string_view value, std::string_view token,
                                                 std::vector<Diagnostic>& diagnostics) {
    if (value == "auto") {
        diagnostics.push_back(unsupported_z_index_auto_diagnostic(token));
        return std::nullopt;
    }
    if (is_bracketed(value)) {
        const auto number = parse_arbitrary_number(value, "");
        if (!number || !is_int32_whole_number(*number)) {
            diagnostics.push_back(unsupported_arbitrary_z_index_diagnostic(token));
            return std::nullopt;
        }
        return format_number(*number);
    }
    if (is_one_of(value, z_index_steps)) {
        return std::string(value);
    }
    diagnostics.push_back(unsupported_z_index_value_diagnostic(value, token));
    return std::nullopt;
}

std::optional<std::string> resolve_rotation_value(std::string_view value, bool negated) {
    // Arbitrary degrees are tried before the step list; "[45deg]" with negation gives -45.
    if (const auto degrees = parse_arbitrary_number(value, "deg")) {
        return format_number(negated ? -*degrees : *degrees);
    }
    if (!is_one_of(value, rotation_steps)) {
        return std::nullopt;
    }
    // "0" never takes a minus sign, so a negated zero rotation stays "0".
    if (negated && value != "0") {
        return concat_text({"-", value});
    }
    return std::string(value);
}

std::optional<std::string> resolve_layout_order_value(std::string_view value, bool negated) {
    // Keywords cannot be negated; a negated "first" gives nullopt rather than a number.
    if (const auto keyword = lookup_keyword(layout_order_keywords, value)) {
        if (negated) {
            return std::nullopt;
        }
        return std::string(*keyword);
    }
    const auto order = parse_int32(value);
    if (!order) {
        return std::nullopt;
    }
    if (!negated) {
        return std::to_string(*order);
    }
    // LayoutOrder holds 32 bits: the negation of the smallest integer does not fit.
    if (*order == std::numeric_limits<std::int32_t>::min()) {
        return std::nullopt;
    }
    return std::to_string(-*order);
}

std::optional<std::string> resolve_grid_cell_count(std::string_view value) {
    const auto count = parse_uint32(value);
    // Only 1 through 12 cells are accepted; "0" and "13" give nullopt.
    if (!count || *count < 1 || *count > 12) {
        return std::nullopt;
    }
    return std::to_string(*count);
}

// The value is whole milliseconds, so "150" gives 0.15 seconds. Signed or fractional text fails
// parse_uint32.
std::optional<double> resolve_duration_seconds(std::string_view value) {
    const auto milliseconds = parse_uint32(value);
    if (!milliseconds) {
        return std::nullopt;
    }
    return static_cast<double>(*milliseconds) / 1000;
}

std::optional<std::string> resolve_line_height_value(std::string_view value) {
    // A bracketed number such as "[1.2]" is taken as is, before the keyword table.
    if (const auto number = parse_arbitrary_number(value, "")) {
        return format_number(*number);
    }
    if (const auto keyword = lookup_keyword(line_heights, value)) {
        return std::string(*keyword);
    }
    return std::nullopt;
}

std::optional<std::string> resolve_aspect_ratio_value(std::string_view value) {
    if (value == "video") {
        // "video" is 16:9, handed to format_ratio as a ratio near 1.778.
        return format_ratio(16.0 / 9.0);
    }
    if (value == "square") {
        return "1";
    }
    if (!is_bracketed(value)) {
        return std::nullopt;
    }
    const std::string_view inside = bracket_inside(value);
    const std::size_t slash = inside.find('/');
    // Without a slash, "[2]" is a plain ratio of 2.
    if (slash == std::string_view::npos) {
        const auto ratio = positive_number(inside);
        return ratio ? ratio_text(*ratio) : std::nullopt;
    }
    // Both sides must be positive. For example, "[4/3]" gives a ratio of 4/3, while "[0/1]" and
    // "[4/]" give nullopt.
    const auto width = positive_number(inside.substr(0, slash));
    const auto height = positive_number(inside.substr(slash + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return ratio_text(*width / *height);
}

std::optional<std::string_view> resolve_scale_value(std::string_view value) {
    // Returns a view into the static table, not into the argument.
    return lookup_keyword(scale_steps, value);
}

} // namespace tolv
