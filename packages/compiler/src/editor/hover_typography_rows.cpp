// Typography: line height, font faces, text transforms and decorations, sizes, alignment,
// wrapping and truncation.

#include <array>

#include <tolv/font_resolvers.hpp>
#include <tolv/keyword_resolvers.hpp>
#include <tolv/rem_offset_label.hpp>

#include "editor/hover_rows.hpp"
#include "semantic/value_reading.hpp"

namespace tolv::editor {

namespace {

using F = UtilityFamily;

// What each text transform and decoration does to the element's text.
constexpr auto text_effects = std::to_array<KeywordEntry>({
    {"capitalize", "Uppercases the first ASCII letter of each word in the element's `Text`."},
    {"upper", "Uppercases the element's `Text` (ASCII letters only)."},
    {"lower", "Lowercases the element's `Text` (ASCII letters only)."},
    {"strike", "Enables `RichText` and wraps the escaped `Text` in `<s>...</s>`."},
    {"underline", "Enables `RichText` and wraps the escaped `Text` in `<u>...</u>`."},
});

// Resolves the utility to its transform word. "none" has its own sentence; any other word is
// looked up in text_effects. A word that is not listed, or a utility that does not resolve, gives
// nothing.
std::optional<std::string_view> text_transform_effect(std::string_view utility) {
    const auto word = resolve_text_transform_value(utility);
    if (word == "none") {
        return "Removes the text transform.";
    }
    return word ? lookup_keyword(text_effects, *word) : std::nullopt;
}

// Same lookup as text_transform_effect, over the same text_effects table, which holds both the
// transform and the decoration words.
std::optional<std::string_view> text_decoration_effect(std::string_view utility) {
    const auto word = resolve_text_decoration_value(utility);
    if (word == "none") {
        return "Removes the text decoration.";
    }
    return word ? lookup_keyword(text_effects, *word) : std::nullopt;
}

// Builds a FontFace expression that sets only the style and leaves the family and weight unset.
std::optional<std::string> font_style_face(std::string_view value) {
    if (const auto style = resolve_font_style_value(value)) {
        return font_face_expression(std::nullopt, std::nullopt, *style);
    }
    return std::nullopt;
}

// Resolves the size through the config's text-size scale. The size is shown as a rem label, or as
// the raw size in backticks when no label applies.
std::optional<HoverArgs> read_text_size(const FamilyTextInput& input) {
    const auto value = input.value();
    if (!value) {
        return std::nullopt;
    }
    if (const auto size = resolve_text_size_value(input.config, *value)) {
        return HoverArgs{offset_value_text(input.config, *size)};
    }
    return std::nullopt;
}

// {0} is a FontFace expression built from the resolved asset alone, and {1} is the utility's value
// as written, which names the family in the sentence.
std::optional<HoverArgs> read_font_family(const FamilyTextInput& input) {
    const auto value = input.value();
    if (!value) {
        return std::nullopt;
    }
    if (const auto asset = resolve_font_family_value(input.config, *value)) {
        return HoverArgs{font_face_expression(*asset, std::nullopt, std::nullopt),
                         std::string(*value)};
    }
    return std::nullopt;
}

// Shared by the font style and font weight rows, since both end up setting FontFace.
constexpr std::string_view font_face_sentence = "Sets `FontFace` to `{0}`.";

// The TextTransform and TextDecoration rows use "{0}" alone because their reader returns a whole
// sentence. The Whitespace and TextWrapping rows both target TextWrapped. Truncate's sentence has
// no placeholder.
constexpr auto rows = std::to_array<HoverRow>({
    {FamilySet(F::LineHeight), read_resolved_value<resolve_line_height_value>, "LineHeight",
     "Sets `LineHeight` to `{0}`."},
    {FamilySet(F::FontStyle), read_resolved_value<font_style_face>, "FontFace", font_face_sentence},
    {FamilySet(F::TextTransform), read_resolved_utility<text_transform_effect>, "Text", "{0}"},
    {FamilySet(F::TextDecoration), read_resolved_utility<text_decoration_effect>, "Text", "{0}"},
    {FamilySet(F::Whitespace), read_resolved_value<resolve_whitespace_value>, "TextWrapped",
     "Sets `TextWrapped` to `{0}`."},
    {FamilySet(F::TextSize), read_text_size, "TextSize", "Sets `TextSize` to {0}."},
    {FamilySet(F::FontWeight), read_resolved_value<resolve_font_weight_value>, "FontFace",
     font_face_sentence},
    {FamilySet(F::FontFamily), read_font_family, "FontFace",
     "Sets `FontFace` to `{0}` from font family `{1}`."},
    {FamilySet(F::HorizontalTextAlignment), read_resolved_value<resolve_text_x_alignment_value>,
     "TextXAlignment", "Sets `TextXAlignment` to `{0}`."},
    {FamilySet(F::VerticalTextAlignment), read_resolved_value<resolve_text_y_alignment_value>,
     "TextYAlignment", "Sets `TextYAlignment` to `{0}`."},
    {FamilySet(F::TextWrapping), read_resolved_value<wrap_value>, "TextWrapped",
     "Sets `TextWrapped` to `{0}`."},
    {FamilySet(F::Truncate), read_nothing, "TextTruncate",
     "Sets `TextTruncate` to `Enum.TextTruncate.AtEnd`."},
});

} // namespace

// A view of the file-scope table, valid for the program's lifetime.
std::span<const HoverRow> typography_hover_rows() {
    return rows;
}

} // namespace tolv::editor
