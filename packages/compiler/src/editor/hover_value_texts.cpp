/*
 * Builds the value texts that hover sentences are made of: filling numbered placeholders, turning
 * UDim offsets and size-axis offsets into rem labels with their pixel counts, and mapping an
 * opacity modifier to a transparency. Number texts go through number_rem_label, which gives a
 * label only when the text parses as a number and rem_offset_label returns one; otherwise callers
 * fall back to the raw text.
 */
#include "editor/hover_value_texts.hpp"

#include <tolv/number_text.hpp>
#include <tolv/rem_offset_label.hpp>
#include <tolv/theme_resolvers.hpp>

namespace tolv::editor {

namespace {

// The rem label of a number text, when it reads as a number and has one.
std::optional<std::string> number_rem_label(const TailwindConfig& config, std::string_view text) {
    if (const auto number = parse_decimal_number(text)) {
        return rem_offset_label(config, *number);
    }
    return std::nullopt;
}

std::string in_backticks(std::string_view text) {
    std::string quoted = "`";
    quoted += text;
    quoted += '`';
    return quoted;
}

} // namespace

std::string fill_template(std::string_view text, std::span<const std::string> args) {
    std::string filled;
    // Reserves a little room beyond the template for argument texts; a longer result simply grows.
    filled.reserve(text.size() + 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A placeholder is exactly '{', one digit and '}', so "{10}" is copied as written. With
        // args ["a", "b"], "Sets {1} to {2}" becomes "Sets b to {2}".
        const bool placeholder = text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' &&
                                 text[i + 1] >= '0' && text[i + 1] <= '9';
        const std::size_t index = placeholder ? static_cast<std::size_t>(text[i + 1] - '0') : 0;
        if (placeholder && index < args.size()) {
            filled += args[index];
            // Skips the digit and lands on '}', which the loop's ++i then passes.
            i += 2;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

std::string udim_value_text(const TailwindConfig& config, std::string_view expression) {
    if (const auto offset = spacing_value_to_offset(expression)) {
        if (auto label = number_rem_label(config, *offset)) {
            return std::move(*label);
        }
    }
    return in_backticks(expression);
}

std::string describe_size_axis_value(const TailwindConfig& config, const SizeAxisValue& axis) {
    const std::string offset = number_rem_label(config, axis.offset).value_or(axis.offset);
    // The tests compare against the text "0", so "0.0" still prints both parts. Example: scale
    // "0.5" with offset "16" gives "scale 0.5 plus offset " followed by the offset's label.
    if (axis.scale == "0") {
        return "offset " + offset;
    }
    if (axis.offset == "0") {
        return "scale " + axis.scale;
    }
    return "scale " + axis.scale + " plus offset " + offset;
}

std::optional<std::string> opacity_modifier_transparency(std::optional<std::uint32_t> opacity) {
    if (!opacity) {
        return std::nullopt;
    }
    // The modifier goes to resolve_opacity_value as decimal text, e.g. 50 becomes "50".
    return resolve_opacity_value(std::to_string(*opacity));
}

} // namespace tolv::editor
