/*
 * Finds the colour swatches of a source text. Each class token in each class-name context becomes
 * an RGBA colour with its range, but only when its utility belongs to one of the listed colour
 * families and the context's host tag allows it. token_color strips the variant prefixes and
 * resolves the colour value through the theme. It then reads the resulting Color3.fromRGB
 * expression with parse_color3_from_rgb and turns an opacity modifier into alpha. Colours are kept
 * in a memo keyed by host tag and token text, and resolver diagnostics are discarded.
 */
#include <algorithm>

#include <tolv/class_name_contexts.hpp>
#include <tolv/class_token.hpp>
#include <tolv/document_colors.hpp>
#include <tolv/family_dispatch.hpp>
#include <tolv/theme_resolvers.hpp>
#include <tolv/utility_parser.hpp>
#include <tolv/variant_registry.hpp>

#include "editor/request_config.hpp"
#include "editor/token_memo.hpp"

namespace tolv {

namespace {

// Pairs a utility family with a target. The target's label is passed to the colour resolver, and
// its transparency property decides whether an opacity modifier becomes alpha.
struct ColorFamily {
    UtilityFamily family;
    ColorTarget target;
};

// The families whose class names one colour. Divider, ring and outline colours are left out:
// their classes also take thicknesses and other forms that a swatch would misrepresent.
constexpr std::array kColorFamilies{
    ColorFamily{UtilityFamily::BackgroundColor,
                {"background color", "BackgroundColor3", "BackgroundTransparency"}},
    ColorFamily{UtilityFamily::TextColor, {"text color", "TextColor3", "TextTransparency"}},
    ColorFamily{UtilityFamily::ImageColor, {"image color", "ImageColor3", "ImageTransparency"}},
    ColorFamily{UtilityFamily::PlaceholderColor,
                {"placeholder color", "PlaceholderColor3", std::nullopt}},
    ColorFamily{UtilityFamily::Border, {"border color", "Color", "Transparency"}},
    ColorFamily{UtilityFamily::ScrollbarColor,
                {"scrollbar color", "ScrollBarImageColor3", "ScrollBarImageTransparency"}},
    ColorFamily{UtilityFamily::ShadowColor, {"shadow color", "Color", "Transparency"}},
    ColorFamily{UtilityFamily::GradientStartColor, {"gradient color", "Color", std::nullopt}},
    ColorFamily{UtilityFamily::GradientMiddleColor, {"gradient color", "Color", std::nullopt}},
    ColorFamily{UtilityFamily::GradientEndColor, {"gradient color", "Color", std::nullopt}},
};

// A linear search of the table. It returns a pointer into static storage, or nullptr for any
// family not listed, and token_color reads null as "no swatch".
const ColorTarget* color_target(UtilityFamily family) {
    const auto* row = std::find_if(kColorFamilies.begin(), kColorFamilies.end(),
                                   [&](const ColorFamily& r) { return r.family == family; });
    return row != kColorFamilies.end() ? &row->target : nullptr;
}

// Unicode White_Space around the expression and its channels is accepted.
std::string_view trim(std::string_view text) {
    return trim_white_space(text);
}

// An unsigned decimal byte: digits with an optional leading '+', at most 255.
std::optional<std::uint8_t> parse_channel(std::string_view text) {
    // Trimming runs before the sign is removed, so "+ 12" fails on the space while " +12 " gives
    // 12. An empty text or a lone "+" gives nothing.
    text = trim(text);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<unsigned>(c - '0');
        // The limit is checked after every digit, so a long digit string is rejected before
        // `value` can overflow. "256" fails at its third digit, while "0255" passes.
        if (value > 255) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint8_t>(value);
}

// Channels and alpha lie in 0..1, and a default Rgba is fully transparent black.
struct Rgba {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;
};

std::optional<Rgba> token_color(std::string_view token, const TailwindConfig& config,
                                const std::optional<std::string>& host) {
    // Only the utility after the variant prefixes names a colour.
    const ParsedUtility utility = parse_utility(split_variant_prefixes(token).second);
    const ColorTarget* target = color_target(utility.family);
    const auto& value = utility.value;
    // No swatch for a family outside the table, a utility without a value, or a utility that the
    // host refuses.
    if (target == nullptr || !value ||
        !is_utility_allowed_on_host(host ? std::optional<std::string_view>(*host) : std::nullopt,
                                    utility.family)) {
        return std::nullopt;
    }
    const ColorOpacitySplit split = split_color_opacity(*value);
    // The resolver needs a diagnostics sink, but its messages are not wanted here and are dropped.
    std::vector<Diagnostic> ignored;
    const std::optional<ColorResolution> resolved =
        resolve_color_value(config, ignored, target->label, split.color, token);
    if (!resolved) {
        return std::nullopt;
    }
    // A resolution that is not a colour expression leaves `color` at its zero default, so it shows
    // as transparent black. "Color3.fromRGB(255, 0, 128)" becomes 1.0, 0.0 and about 0.502, with
    // alpha 1.0.
    Rgba color;
    if (const std::string* expression = resolved->as_color_expression()) {
        const auto channels = parse_color3_from_rgb(*expression);
        if (!channels) {
            return std::nullopt;
        }
        color = {(*channels)[0] / 255.0, (*channels)[1] / 255.0, (*channels)[2] / 255.0, 1.0};
    }
    // Only families with a transparency property take the modifier. An opacity of 50 gives alpha
    // 1.0 * 50 / 100 = 0.5, while a placeholder or gradient modifier leaves alpha at 1.0.
    if (split.opacity && target->transparency_property) {
        color.alpha = (*split.opacity * color.alpha) / 100.0;
    }
    return color;
}

} // namespace

std::optional<std::array<std::uint8_t, 3>> parse_color3_from_rgb(std::string_view expression) {
    // The prefix must match exactly, with no space before the parenthesis. Trimming allows white
    // space around the whole expression only.
    constexpr std::string_view open = "Color3.fromRGB(";
    expression = trim(expression);
    if (!expression.starts_with(open) || !expression.ends_with(')')) {
        return std::nullopt;
    }
    std::string_view args = expression.substr(open.size(), expression.size() - open.size() - 1);
    std::array<std::uint8_t, 3> channels{};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const std::size_t comma = args.find(',');
        const bool last = i + 1 == channels.size();
        // Requires exactly three arguments: a comma must follow the first two and none may follow
        // the third, so "1,2" and "1,2,3,4" both fail. For "255, 0, 128" the loop reads "255",
        // then " 0", then " 128".
        if (last != (comma == std::string_view::npos)) {
            return std::nullopt;
        }
        const auto channel = parse_channel(args.substr(0, comma));
        if (!channel) {
            return std::nullopt;
        }
        channels[i] = *channel;
        args = last ? std::string_view() : args.substr(comma + 1);
    }
    return channels;
}

std::vector<DocumentColor> get_document_colors_impl(DocumentColorsRequest request) {
    const TailwindConfig config = editor::request_config(request.options);
    editor::TokenMemo<std::optional<Rgba>> token_colors;
    std::vector<DocumentColor> colors;
    for (const ClassNameContext& context : collect_class_name_contexts(request.source)) {
        for (ClassToken& token : context_class_tokens(context)) {
            // The lambda reads token.text while it is still intact, and the memo is keyed by the
            // context's host tag together with the token text.
            const std::optional<Rgba>& color = token_colors.get(context.host_tag, token.text, [&] {
                return token_color(token.text, config, context.host_tag);
            });
            if (!color) {
                continue;
            }
            // The copy must be taken before token.text is moved into the entry below, since both
            // strings of the entry carry the token text.
            std::string presentation = token.text;
            colors.push_back({{token.start, token.end},
                              color->red,
                              color->green,
                              color->blue,
                              color->alpha,
                              std::move(token.text),
                              std::move(presentation)});
        }
    }
    return colors;
}

} // namespace tolv
