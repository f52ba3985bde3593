/*
 * Turns a pixel offset into a label with its rem equivalent and pixel count. A label is made only
 * when the configuration lets rem values vary and has a positive, finite base. offset_value_text
 * uses it for number texts and otherwise falls back to the text in backticks.
 */
#include <cmath>

#include <tolv/number_text.hpp>
#include <tolv/rem_offset_label.hpp>
#include <tolv/rem_scaling.hpp>

namespace tolv {

namespace {

// A base of zero, below zero or NaN would give no meaningful (or no finite) rem value.
bool rem_labels_apply(const RemConfig& rem) {
    return rem_values_can_vary(rem) && rem.base > 0 && std::isfinite(rem.base);
}

double round_to_four_decimals(double value) {
    return std::round(value * 10000.0) / 10000.0;
}

} // namespace

std::optional<std::string> rem_offset_label(const TailwindConfig& config, double px) {
    const RemConfig& rem = config.theme.rem;
    // Zero and non-finite offsets get no label.
    if (!rem_labels_apply(rem) || px == 0 || !std::isfinite(px)) {
        return std::nullopt;
    }
    // Example: with a base of 16, 24px gives 1.5 and 10px gives 0.625. The result is rounded to
    // four decimals.
    const double rem_value = round_to_four_decimals(px / rem.base);
    // A very small base can still make the division overflow to infinity.
    if (!std::isfinite(rem_value)) {
        return std::nullopt;
    }
    std::string label = "`";
    label += format_number(rem_value);
    label += "rem` (";
    label += format_number(px);
    label += "px at the base viewport)";
    return label;
}

std::string offset_value_text(const TailwindConfig& config, std::string_view text) {
    if (const auto px = parse_decimal_number(text)) {
        if (auto label = rem_offset_label(config, *px)) {
            return std::move(*label);
        }
    }
    std::string quoted = "`";
    quoted += text;
    quoted += '`';
    return quoted;
}

} // namespace tolv
