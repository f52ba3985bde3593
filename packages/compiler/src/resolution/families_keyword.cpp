/*
 * Builds the dispatch arms for table-driven families from three tables: resolved families
 * (resolver, target and report per row), word families and constant families. `collect_arms` turns
 * each row into a FamilyArm, and all rows of one table share one apply function, which looks its
 * row up again by family with `row_for`. `apply_resolved_family` runs the row's resolver, sends
 * the result to a pending field or writes it, with any prefix, to an element or helper property,
 * and reports a failed value through the row's Report. `keyword_family_arms` builds the arm list
 * once and hands out a view of it.
 */
#include <array>
#include <string>

#include <tolv/diagnostics.hpp>
#include <tolv/font_resolvers.hpp>
#include <tolv/keyword_resolvers.hpp>
#include <tolv/theme_resolvers.hpp>

#include "resolution/family_arms.hpp"

// Families that read their value with one resolver and write the result to one place: an element
// property, a helper property or a pending field. And families with a fixed vocabulary, whose
// words map straight to property values.

namespace tolv::families {
namespace {

using PendingText = std::optional<std::string> PendingAxes::*;

// How a family reads its value; nothing when the value does not resolve.
using Resolve = std::optional<std::string> (*)(const FamilyInput& in);

// A view of a resolver's table is copied; a text the resolver built is moved on.
template <typename Text>
std::optional<std::string> owned(const std::optional<Text>& result) {
    // An empty result stays empty; a present one becomes a new owned string.
    return result ? std::optional<std::string>(std::string(*result)) : std::nullopt;
}

// Taken for an rvalue `std::optional<std::string>`, since a non-template exact match wins over the
// template above.
std::optional<std::string> owned(std::optional<std::string>&& result) {
    return std::move(result);
}

// These adapters give each resolver the Resolve signature; all but `of_optional_value` dereference
// `in.value` and so need a value to be present.
template <auto Resolver>
std::optional<std::string> of_value(const FamilyInput& in) {
    return owned(Resolver(*in.value));
}

template <auto Resolver>
std::optional<std::string> of_signed_value(const FamilyInput& in) {
    return owned(Resolver(*in.value, in.negated));
}

template <auto Resolver>
std::optional<std::string> of_theme_value(const FamilyInput& in) {
    return owned(Resolver(in.config, *in.value));
}

// Passes the optional itself, which is why FlexDirection is the one resolved row whose needs_value
// flag is false.
template <auto Resolver>
std::optional<std::string> of_optional_value(const FamilyInput& in) {
    return owned(Resolver(in.value));
}

// These two resolvers append their own diagnostic.
std::optional<std::string> z_index(const FamilyInput& in) {
    // Passes `in.diagnostics` so the resolver can append its own report, which is why the row uses
    // kSilent.
    return resolve_z_index_value(*in.value, in.token, in.diagnostics);
}

std::optional<std::string> size_offset(const FamilyInput& in) {
    return resolve_size_spacing_offset(in.config, in.diagnostics, *in.value, in.token);
}

// The diagnostic of a value the family does not resolve; neither maker set when the value is
// ignored or the resolver has reported it.
struct Report {
    Diagnostic (*plain)(std::string_view value, std::string_view token) = nullptr;
    Diagnostic (*worded)(std::string_view word, std::string_view value,
                         std::string_view token) = nullptr;
    std::string_view word;
};

// Builds a Report that uses the two-argument maker.
constexpr Report plain(Diagnostic (*make)(std::string_view, std::string_view)) {
    return {make, nullptr, {}};
}

// Builds a Report that uses the three-argument maker, passing `word` to it first.
constexpr Report worded(Diagnostic (*make)(std::string_view, std::string_view, std::string_view),
                        std::string_view word) {
    return {nullptr, make, word};
}

// Neither maker set, so an unresolved value is not reported here.
constexpr Report kSilent{};

struct Target {
    std::string_view helper;   // empty for an element property
    std::string_view property; // empty for a pending field
    std::string_view prefix;   // written before the result ("Enum.ScaleType.")
    // When set, it takes precedence over `helper` and `property` in `apply_resolved_family`.
    PendingText pending = nullptr;
    // The pending field takes an unresolved result as well, clearing an earlier class's value.
    bool clears = false;
};

constexpr Target prop(std::string_view property, std::string_view prefix = {}) {
    return {{}, property, prefix, nullptr, false};
}

constexpr Target helper_prop(std::string_view helper, std::string_view property,
                             std::string_view prefix = {}) {
    return {helper, property, prefix, nullptr, false};
}

constexpr Target pending_field(PendingText field, bool clears = false) {
    return {{}, {}, {}, field, clears};
}

// One row: the family, whether its arm needs a value, how to resolve it, where to write and how to
// report a failure.
struct ResolvedFamily {
    UtilityFamily family;
    bool needs_value;
    Resolve resolve;
    Target target;
    Report report;
};

using F = UtilityFamily;

// Pending rows without `clears` that fail fall through to their Report, so FontStyle and the text
// rows drop a bad value silently while Animation, FontWeight, FontFamily and GradientDirection
// report it; the four size rows clear instead.
constexpr std::array kResolvedFamilies{
    ResolvedFamily{F::ZIndex, true, z_index, prop("ZIndex"), kSilent},
    ResolvedFamily{F::Rotation, true, of_signed_value<resolve_rotation_value>, prop("Rotation"),
                   plain(unsupported_rotation_value_diagnostic)},
    ResolvedFamily{F::AspectRatio, true, of_value<resolve_aspect_ratio_value>,
                   helper_prop("uiaspectratioconstraint", "AspectRatio"),
                   plain(unsupported_aspect_value_diagnostic)},
    ResolvedFamily{F::FlexDirection, false, of_optional_value<resolve_flex_direction_value>,
                   helper_prop("uilistlayout", "FillDirection"),
                   plain(unsupported_flex_direction_diagnostic)},
    ResolvedFamily{F::TransformOrigin, true, of_value<resolve_anchor_point_value>,
                   prop("AnchorPoint"), plain(unsupported_anchor_value_diagnostic)},
    ResolvedFamily{F::SelfAlignment, true, of_value<resolve_align_self_value>,
                   helper_prop("uiflexitem", "ItemLineAlignment", "Enum.ItemLineAlignment."),
                   worded(unsupported_alignment_value_diagnostic, "self")},
    ResolvedFamily{F::LayoutOrder, true, of_signed_value<resolve_layout_order_value>,
                   prop("LayoutOrder"), plain(unsupported_layout_order_value_diagnostic)},
    ResolvedFamily{F::LineHeight, true, of_value<resolve_line_height_value>, prop("LineHeight"),
                   plain(unsupported_line_height_value_diagnostic)},
    ResolvedFamily{F::FontStyle, true, of_value<resolve_font_style_value>,
                   pending_field(&PendingAxes::font_style), kSilent},
    ResolvedFamily{F::ObjectFit, true, of_value<resolve_object_fit_value>,
                   prop("ScaleType", "Enum.ScaleType."),
                   plain(unsupported_object_fit_value_diagnostic)},
    ResolvedFamily{F::PointerEvents, true, of_value<resolve_pointer_events_value>,
                   prop("Interactable"), plain(unsupported_pointer_events_value_diagnostic)},
    ResolvedFamily{F::Animation, true, of_value<resolve_animation_value>,
                   pending_field(&PendingAxes::animation),
                   plain(unsupported_animation_value_diagnostic)},
    ResolvedFamily{F::TextTransform, true, of_value<resolve_text_transform_value>,
                   pending_field(&PendingAxes::text_transform), kSilent},
    ResolvedFamily{F::TextDecoration, true, of_value<resolve_text_decoration_value>,
                   pending_field(&PendingAxes::text_decoration), kSilent},
    ResolvedFamily{F::Whitespace, true, of_value<resolve_whitespace_value>, prop("TextWrapped"),
                   plain(unsupported_whitespace_value_diagnostic)},
    ResolvedFamily{F::Overscroll, true, of_value<resolve_overscroll_value>,
                   prop("ElasticBehavior", "Enum.ElasticBehavior."),
                   plain(unsupported_overscroll_value_diagnostic)},
    ResolvedFamily{F::CanvasSize, true, of_value<resolve_canvas_size_value>,
                   prop("AutomaticCanvasSize", "Enum.AutomaticSize."),
                   plain(unsupported_canvas_size_diagnostic)},
    ResolvedFamily{F::TextSize, true, of_theme_value<resolve_text_size_value>, prop("TextSize"),
                   plain(unsupported_text_size_diagnostic)},
    ResolvedFamily{F::FontWeight, true, of_value<resolve_font_weight_enum>,
                   pending_field(&PendingAxes::font_weight),
                   plain(unsupported_font_weight_diagnostic)},
    ResolvedFamily{F::FontFamily, true, of_theme_value<resolve_font_family_value>,
                   pending_field(&PendingAxes::font_family),
                   worded(unknown_theme_key_diagnostic, "font family")},
    ResolvedFamily{F::HorizontalTextAlignment, true, of_value<resolve_text_x_alignment_value>,
                   prop("TextXAlignment"), worded(unsupported_text_alignment_diagnostic, "text")},
    ResolvedFamily{F::VerticalTextAlignment, true, of_value<resolve_text_y_alignment_value>,
                   prop("TextYAlignment"), worded(unsupported_text_alignment_diagnostic, "align")},
    ResolvedFamily{F::MinWidth, true, size_offset, pending_field(&PendingAxes::min_width, true),
                   kSilent},
    ResolvedFamily{F::MaxWidth, true, size_offset, pending_field(&PendingAxes::max_width, true),
                   kSilent},
    ResolvedFamily{F::MinHeight, true, size_offset, pending_field(&PendingAxes::min_height, true),
                   kSilent},
    ResolvedFamily{F::MaxHeight, true, size_offset, pending_field(&PendingAxes::max_height, true),
                   kSilent},
    ResolvedFamily{F::GradientDirection, true, of_value<resolve_gradient_rotation>,
                   pending_field(&PendingAxes::gradient_rotation),
                   plain(unsupported_gradient_direction_diagnostic)},
    ResolvedFamily{F::FlexItemMode, true, of_value<resolve_flex_item_mode>,
                   helper_prop("uiflexitem", "FlexMode", "Enum.UIFlexMode."), kSilent},
    ResolvedFamily{F::Scale, true, of_value<resolve_scale_value>, helper_prop("uiscale", "Scale"),
                   plain(unsupported_scale_diagnostic)},
};

// Writes to the element when `target.helper` is empty, else to that helper; pending targets never
// reach here.
void write(const FamilyInput& in, const Target& target, std::string text) {
    if (target.helper.empty()) {
        in.style.set_prop(target.property, std::move(text));
    } else {
        in.style.set_helper_prop(target.helper, target.property, std::move(text));
    }
}

// Flattened: its own steps are many small calls, made for a good share of all classes.
[[gnu::flatten]] void apply_resolved_family(const FamilyInput& in) {
    // The row is found again by family, since all resolved rows share this one function.
    const ResolvedFamily& row = row_for<kResolvedFamilies>(in.utility.family);
    auto result = row.resolve(in);
    const Target& target = row.target;
    // A pending target takes a resolved result; with `clears` set it also takes nullopt, so an
    // unresolved MinWidth erases a width an earlier class recorded and returns without a report of
    // its own.
    if (target.pending && (result || target.clears)) {
        in.pending.*target.pending = std::move(result);
        return;
    }
    if (!result) {
        // An absent value, possible for FlexDirection whose arm needs none, is reported as empty
        // text.
        const std::string_view value = in.value.value_or("");
        if (row.report.plain) {
            in.report(row.report.plain(value, in.token));
        } else if (row.report.worded) {
            in.report(row.report.worded(row.report.word, value, in.token));
        }
        return;
    }
    // Unprefixed results are moved straight through without building a new string.
    if (target.prefix.empty()) {
        write(in, target, std::move(*result));
        return;
    }
    // Prefix and result are joined into one string sized up front; a result of Fit on the
    // ObjectFit row becomes Enum.ScaleType.Fit.
    std::string text;
    text.reserve(target.prefix.size() + result->size());
    text += target.prefix;
    text += *result;
    write(in, target, std::move(text));
}

struct Word {
    std::string_view word;
    std::string_view text;
};

// A family whose few accepted words map straight to property values; other words are reported
// when `report` is set and ignored otherwise.
struct WordFamily {
    UtilityFamily family;
    Target target;
    // Three slots; shorter lists leave their trailing entries with an empty word.
    std::array<Word, 3> words;
    Diagnostic (*report)(std::string_view value, std::string_view token);
};

// The same word can mean opposite things: "hidden" sets Visible to false for Visibility but
// ClipsDescendants to true for Overflow. Only Overflow reports words it does not know.
constexpr std::array kWordFamilies{
    WordFamily{F::TextWrapping,
               prop("TextWrapped"),
               {Word{"wrap", "true"}, Word{"nowrap", "false"}},
               nullptr},
    WordFamily{F::Visibility,
               prop("Visible"),
               {Word{"visible", "true"}, Word{"hidden", "false"}},
               nullptr},
    WordFamily{F::Overflow,
               prop("ClipsDescendants"),
               {Word{"clip", "true"}, Word{"hidden", "true"}, Word{"visible", "false"}},
               unsupported_overflow_diagnostic},
    WordFamily{F::FlexWrapping,
               helper_prop("uilistlayout", "Wraps"),
               {Word{"wrap", "true"}, Word{"nowrap", "false"}},
               nullptr},
};

void apply_word_family(const FamilyInput& in) {
    const WordFamily& row = row_for<kWordFamilies>(in.utility.family);
    for (const Word& word : row.words) {
        // The empty-word check skips unused slots, which would otherwise match an empty value.
        if (!word.word.empty() && word.word == *in.value) {
            write(in, row.target, std::string(word.text));
            return;
        }
    }
    // A null `report` means an unknown word is ignored and nothing is written.
    if (row.report) {
        in.report(row.report(*in.value, in.token));
    }
}

// A bare keyword that always writes the same value.
struct ConstantFamily {
    UtilityFamily family;
    Target target;
    std::string_view text;
};

// Both rows need no value and write the same text each time.
constexpr std::array kConstantFamilies{
    ConstantFamily{F::Grid, helper_prop("uigridlayout", "SortOrder"), "Enum.SortOrder.LayoutOrder"},
    ConstantFamily{F::Truncate, prop("TextTruncate"), "Enum.TextTruncate.AtEnd"},
};

void apply_constant_family(const FamilyInput& in) {
    const ConstantFamily& row = row_for<kConstantFamilies>(in.utility.family);
    // The value, if any, is not read; the row's fixed text is written.
    write(in, row.target, std::string(row.text));
}

// Arms follow table order; word families always need a value and constant families never do, while
// resolved rows carry their own flag.
std::vector<FamilyArm> collect_arms() {
    std::vector<FamilyArm> arms;
    for (const ResolvedFamily& row : kResolvedFamilies) {
        arms.push_back({row.family, row.needs_value, apply_resolved_family});
    }
    for (const WordFamily& row : kWordFamilies) {
        arms.push_back({row.family, true, apply_word_family});
    }
    for (const ConstantFamily& row : kConstantFamilies) {
        arms.push_back({row.family, false, apply_constant_family});
    }
    return arms;
}

} // namespace

std::span<const FamilyArm> keyword_family_arms() {
    // The function-local static is built on the first call only; the returned span points into it
    // and stays valid for the rest of the program.
    static const std::vector<FamilyArm> arms = collect_arms();
    return arms;
}

} // namespace tolv::families
