/*
 * Builds a small theme, runs each class of a list through analyze_class_token and
 * apply_analyzed_token into one shared style record, one set of pending axes and one diagnostic
 * list, then turns those results into plain strings that table rows can compare with ==.
 * FamilyCase holds the expected strings for one row, and expect_family_case applies the row's
 * classes with family_theme and checks properties, helpers, pending parts and diagnostics, and
 * that no run-time rules arose. Because the style and pending state are shared across the loop, a
 * later class can overwrite, merge with or clear what an earlier one left. describe_pending writes
 * fields in a fixed order, so expected pending strings follow that order, not the order of the
 * classes.
 */
#pragma once

// Applies plain classes one by one through the family dispatch, the way class-list resolution
// does, and describes what they left behind: properties, helpers, pending parts, diagnostics.

#include <charconv>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/class_analysis.hpp>
#include <tolv/config.hpp>
#include <tolv/family_dispatch.hpp>
#include <tolv/pending_axes.hpp>
#include <tolv/style_ir.hpp>
#include <tolv/variant_registry.hpp>

namespace tolv::testing {

// The same colour strings the theme hands out, so expected rows can name them without retyping the
// literal text.
inline constexpr std::string_view kRed = "Color3.fromRGB(239, 68, 68)";
inline constexpr std::string_view kBlue = "Color3.fromRGB(59, 130, 246)";
inline constexpr std::string_view kBlack = "Color3.fromRGB(0, 0, 0)";
inline constexpr std::string_view kMonoFont = "rbxasset://fonts/families/RobotoMono.json";

// Palettes "red" and "blue" with a "500" shade, a single colour "black"; spacing "4" (16 px) and
// "wide" (a scale, no offset); radii "DEFAULT" and "lg"; font families "sans" and "mono"; rem
// base 16.
inline TailwindConfig family_theme() {
    TailwindConfig config;
    // "black" is one colour with no shades, while "red" and "blue" are palettes keyed by shade, so
    // "red-500" resolves through the palette and "black" needs no shade suffix.
    config.theme.colors = {
        {"black", ColorValue{std::string(kBlack)}},
        {"blue", ColorValue{ColorValue::Palette{{"500", std::string(kBlue)}}}},
        {"red", ColorValue{ColorValue::Palette{{"500", std::string(kRed)}}}},
    };
    // "wide" is scale-only, so tests use it as the value that is not a plain pixel size: margins,
    // max sizes and scrollbar widths report it, and a gap using it clears the recorded grid gap.
    config.theme.spacing = {{"4", "new UDim(0, 16)"}, {"wide", "new UDim(0.5, 0)"}};
    config.theme.radius = {{"DEFAULT", "new UDim(0, 4)"}, {"lg", "new UDim(0, 8)"}};
    config.theme.fontFamily = {{"mono", std::string(kMonoFont)},
                               {"sans", "rbxasset://fonts/families/SourceSansPro.json"}};
    return config;
}

// Everything one class list leaves behind; all three fields accumulate across the classes in
// order.
struct Applied {
    StyleIr style;
    PendingAxes pending;
    std::vector<Diagnostic> diagnostics;
};

// Applies each white-space separated class of `classes` in order.
inline Applied apply_classes(std::string_view classes,
                             const TailwindConfig& config = family_theme()) {
    // The registry is built from the same config, so token analysis and application see one theme.
    const VariantRegistry registry(config);
    Applied applied;
    std::istringstream words{std::string(classes)};
    // Extraction skips any run of white space, so empty or blank input applies nothing and yields
    // an empty Applied.
    for (std::string word; words >> word;) {
        // Every token is analysed and then applied against the same style, pending axes and
        // diagnostics, which is what lets later classes replace earlier ones.
        apply_analyzed_token(analyze_class_token(word, registry), config, applied.diagnostics,
                             applied.style, applied.pending);
    }
    return applied;
}

inline std::string number_text(double x) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, x).ptr;
    return std::string(buffer, end);
}

// The pending parts that are set, in field order, as "name=value" joined by "; ".
inline std::string describe_pending(const PendingAxes& p) {
    std::vector<std::string> parts;
    // Each helper appends only when its field is set, so unset fields leave no trace in the
    // description.
    const auto text = [&](std::string_view name, const std::optional<std::string>& field) {
        if (field) {
            parts.push_back(std::string(name) + "=" + *field);
        }
    };
    const auto number = [&](std::string_view name, const std::optional<double>& field) {
        if (field) {
            parts.push_back(std::string(name) + "=" + number_text(*field));
        }
    };
    const auto axis = [&](std::string_view name, const std::optional<SizeAxisValue>& field) {
        if (field) {
            parts.push_back(std::string(name) + "=(" + field->scale + ", " + field->offset + ")");
        }
    };
    const auto flag = [&](std::string_view name, bool field) {
        if (field) {
            parts.push_back(std::string(name));
        }
    };
    const auto stop = [&](std::string_view name, const std::optional<GradientStop>& field) {
        if (field) {
            // The transparency follows " @" only when the stop has one, e.g.
            // "gradient_from=<colour> @0.5".
            parts.push_back(std::string(name) + "=" + field->color +
                            (field->transparency ? " @" + *field->transparency : ""));
        }
    };
    // This call order fixes the order of the parts; for "font-bold font-mono" font_family still
    // comes before font_weight.
    number("opacity", p.opacity);
    number("transition_duration", p.transition_duration);
    number("transition_delay", p.transition_delay);
    if (p.transition_ease) {
        parts.push_back("transition_ease=" + p.transition_ease->style + " " +
                        p.transition_ease->direction);
    }
    text("transition_property", p.transition_property);
    if (p.transition_enabled) {
        parts.push_back(std::string("transition_enabled=") +
                        (*p.transition_enabled ? "true" : "false"));
    }
    text("animation", p.animation);
    number("margin_top", p.margin_top);
    number("margin_right", p.margin_right);
    number("margin_bottom", p.margin_bottom);
    number("margin_left", p.margin_left);
    axis("size_x", p.size_x);
    axis("size_y", p.size_y);
    axis("position_x", p.position_x);
    axis("position_y", p.position_y);
    axis("translate_x", p.translate_x);
    axis("translate_y", p.translate_y);
    flag("center_x", p.center_x);
    flag("center_y", p.center_y);
    flag("automatic_size_x", p.automatic_size_x);
    flag("automatic_size_y", p.automatic_size_y);
    text("min_width", p.min_width);
    text("min_height", p.min_height);
    text("max_width", p.max_width);
    text("max_height", p.max_height);
    text("font_family", p.font_family);
    text("font_weight", p.font_weight);
    text("font_style", p.font_style);
    if (p.grid_template) {
        // The count prints as an integer followed by " columns" or " rows", e.g. "grid_template=3
        // columns".
        parts.push_back("grid_template=" + std::to_string(p.grid_template->count) +
                        (p.grid_template->columns ? " columns" : " rows"));
    }
    text("grid_gap", p.grid_gap);
    text("grid_auto_track", p.grid_auto_track);
    stop("gradient_from", p.gradient_from);
    stop("gradient_via", p.gradient_via);
    stop("gradient_to", p.gradient_to);
    text("gradient_rotation", p.gradient_rotation);
    text("divide_axis", p.divide_axis);
    number("divide_thickness", p.divide_thickness);
    text("divide_color", p.divide_color);
    number("divide_transparency", p.divide_transparency);
    text("text_transform", p.text_transform);
    text("text_decoration", p.text_decoration);

    std::string joined;
    for (const std::string& part : parts) {
        // "; " goes only between parts, so nothing set gives "", which is FamilyCase's default
        // pending.
        joined += joined.empty() ? part : "; " + part;
    }
    return joined;
}

// "code token" of each diagnostic, in order.
inline std::vector<std::string> describe_diagnostics(const std::vector<Diagnostic>& diagnostics) {
    std::vector<std::string> result;
    for (const Diagnostic& diagnostic : diagnostics) {
        // A diagnostic without a token prints "<no token>" in its place.
        result.push_back(diagnostic.code + " " + diagnostic.token.value_or("<no token>"));
    }
    return result;
}

// "Name=value" of each property, in order.
inline std::vector<std::string> describe_props(const std::vector<PropEntry>& props) {
    std::vector<std::string> result;
    for (const PropEntry& prop : props) {
        result.push_back(prop.name + "=" + prop.value);
    }
    return result;
}

// "tag.Name=value" of each helper property, helper by helper, in order.
inline std::vector<std::string> describe_helpers(const std::vector<HelperEntry>& helpers) {
    std::vector<std::string> result;
    for (const HelperEntry& helper : helpers) {
        for (const PropEntry& prop : helper.props) {
            result.push_back(helper.tag + "." + prop.name + "=" + prop.value);
        }
    }
    return result;
}

// One row of a table: the classes of an element and everything they should leave behind.
struct FamilyCase {
    // The defaults let a row list expectations only up to the last non-empty one, e.g.
    // FamilyCase{"w-4", {}, {}, "size_x=(0, 16)"}.
    FamilyCase(std::string classes, std::vector<std::string> props = {},
               std::vector<std::string> helpers = {}, std::string pending = {},
               std::vector<std::string> diagnostics = {})
        : classes(std::move(classes)), props(std::move(props)), helpers(std::move(helpers)),
          pending(std::move(pending)), diagnostics(std::move(diagnostics)) {}

    std::string classes;
    std::vector<std::string> props;   // "Name=value"
    std::vector<std::string> helpers; // "tag.Name=value"
    // In describe_pending's format: "name=value" parts in field order, joined by "; ".
    std::string pending;
    std::vector<std::string> diagnostics; // "code token"
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to name a failing row by
// its class list.
inline void PrintTo(const FamilyCase& row, std::ostream* out) {
    *out << '"' << row.classes << '"';
}

inline void expect_family_case(const FamilyCase& row) {
    const Applied applied = apply_classes(row.classes);
    EXPECT_EQ(describe_props(applied.style.base.props), row.props);
    EXPECT_EQ(describe_helpers(applied.style.base.helpers), row.helpers);
    EXPECT_EQ(describe_pending(applied.pending), row.pending);
    EXPECT_EQ(describe_diagnostics(applied.diagnostics), row.diagnostics);
    // Plain classes given through this path are expected never to produce run-time rules.
    EXPECT_TRUE(applied.style.runtimeRules.empty());
}

} // namespace tolv::testing
