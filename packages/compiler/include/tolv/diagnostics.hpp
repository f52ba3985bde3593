#pragma once

// The catalogue of compiler diagnostics about configurations and class names. Each constructor
// builds one record with a fixed level ("warning"), a fixed code and a message from a fixed
// template; none decides whether the problem exists. Every text of the record is a fresh copy of
// the borrowed arguments. Apart from the editor's `host_utility_diagnostic`, the records carry no
// range: the caller attaches the range it knows.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include <tolv/diagnostic.hpp>
#include <tolv/utility_parser.hpp>
#include <tolv/variant_registry.hpp>

namespace tolv {

// Variants and breakpoints.
Diagnostic unknown_variant_diagnostic(std::string_view variant, std::string_view token,
                                      const VariantRegistry& registry);
// Closes the variant reports of a token that has more distinct variant problems than are
// reported one by one: `reported` were, `left_out` more were not.
Diagnostic unreported_variants_diagnostic(std::size_t reported, std::size_t left_out,
                                          std::string_view token);
Diagnostic unknown_breakpoint_diagnostic(std::string_view name, std::string_view token,
                                         const VariantRegistry& registry);
Diagnostic invalid_breakpoint_range_diagnostic(std::uint32_t min_width, std::uint32_t max_width,
                                               std::string_view token);
Diagnostic malformed_attribute_variant_diagnostic(std::string_view variant,
                                                  const AttributeVariantError& error,
                                                  std::string_view token);
// `reason` is a clause completing "which ..."; the record has no token.
Diagnostic invalid_custom_variant_diagnostic(std::string_view name, std::string_view reason);

// Theme values and colours. `label` names the utility's family, such as "background color".
Diagnostic unknown_theme_key_diagnostic(std::string_view label, std::string_view key,
                                        std::string_view token);
Diagnostic color_missing_shade_diagnostic(std::string_view label, std::string_view palette,
                                          std::string_view shade, std::string_view token);
Diagnostic color_requires_shade_diagnostic(std::string_view label, std::string_view palette,
                                           std::string_view token);
Diagnostic color_does_not_accept_shade_diagnostic(std::string_view label, std::string_view color,
                                                  std::string_view shade, std::string_view token);
Diagnostic unsupported_color_keyword_diagnostic(std::string_view label, std::string_view keyword,
                                                std::string_view token);
Diagnostic unsupported_arbitrary_value_diagnostic(std::string_view value, std::string_view token);
Diagnostic unsupported_size_spacing_value_diagnostic(std::string_view spacing_expression,
                                                     std::string_view token);
Diagnostic unsupported_opacity_modifier_diagnostic(std::string_view modifier,
                                                   std::string_view token);

// Utilities without a Roblox counterpart.
Diagnostic no_roblox_equivalent_diagnostic(std::string_view root, std::string_view token);
// Names the token's utility root: the utility part up to its first '-'.
Diagnostic unsupported_utility_family_diagnostic(std::string_view token);

// Element-level problems found while lowering; the records have no token.
Diagnostic motion_on_component_diagnostic();
Diagnostic decoration_on_richtext_diagnostic();
Diagnostic transition_without_runtime_diagnostic();
// The element writes `property` itself, and its own attribute wins over the class that sets it.
Diagnostic overridden_class_property_diagnostic(std::string_view property);

// Values a family does not accept. `value` is the rejected part as the caller passes it.
Diagnostic negative_z_index_diagnostic(std::string_view token);
Diagnostic unsupported_z_index_auto_diagnostic(std::string_view token);
Diagnostic unsupported_arbitrary_z_index_diagnostic(std::string_view token);
Diagnostic unsupported_z_index_value_diagnostic(std::string_view value, std::string_view token);
Diagnostic unsupported_scale_diagnostic(std::string_view value, std::string_view token);
Diagnostic unsupported_overflow_diagnostic(std::string_view value, std::string_view token);
Diagnostic unsupported_text_size_diagnostic(std::string_view value, std::string_view token);
Diagnostic unsupported_grid_value_diagnostic(std::string_view value, std::string_view token);
Diagnostic unsupported_canvas_size_diagnostic(std::string_view value, std::string_view token);
Diagnostic unsupported_font_weight_diagnostic(std::string_view value, std::string_view token);
Diagnostic unsupported_space_value_diagnostic(std::string_view value, std::string_view token);
Diagnostic unsupported_anchor_value_diagnostic(std::string_view value, std::string_view token);
Diagnostic unsupported_aspect_value_diagnostic(std::string_view value, std::string_view token);
Diagnostic unsupported_border_value_diagnostic(std::string_view value, std::string_view token);
Diagnostic unsupported_divide_value_diagnostic(std::string_view value, std::string_view token);
Diagnostic unsupported_margin_value_diagnostic(std::string_view value, std::string_view token);
Diagnostic unsupported_negative_margin_diagnostic(std::string_view token);
Diagnostic unsupported_scroll_value_diagnostic(std::string_view value, std::string_view token);
Diagnostic unsupported_shadow_inset_diagnostic(std::string_view token);
// `word` is "ring" or "outline".
Diagnostic unsupported_stroke_value_diagnostic(std::string_view word, std::string_view value,
                                               std::string_view token);
Diagnostic unsupported_opacity_value_diagnostic(std::string_view value, std::string_view token);
Diagnostic unsupported_flex_direction_diagnostic(std::string_view value, std::string_view token);
Diagnostic unsupported_rotation_value_diagnostic(std::string_view value, std::string_view token);
// `prefix` "align" lists the vertical alignments, any other the horizontal ones.
Diagnostic unsupported_text_alignment_diagnostic(std::string_view prefix, std::string_view value,
                                                 std::string_view token);
// `prefix` "justify" lists the justify values, any other the items values.
Diagnostic unsupported_alignment_value_diagnostic(std::string_view prefix, std::string_view value,
                                                  std::string_view token);
Diagnostic unsupported_animation_value_diagnostic(std::string_view value, std::string_view token);
Diagnostic unsupported_object_fit_value_diagnostic(std::string_view value, std::string_view token);
Diagnostic unsupported_overscroll_value_diagnostic(std::string_view value, std::string_view token);
// `word` is "transition", "duration", "delay" or "ease".
Diagnostic unsupported_transition_value_diagnostic(std::string_view word, std::string_view value,
                                                   std::string_view token);
Diagnostic unsupported_whitespace_value_diagnostic(std::string_view value, std::string_view token);
Diagnostic unsupported_line_height_value_diagnostic(std::string_view value, std::string_view token);
Diagnostic unsupported_gradient_direction_diagnostic(std::string_view value,
                                                     std::string_view token);
Diagnostic unsupported_layout_order_value_diagnostic(std::string_view value,
                                                     std::string_view token);
Diagnostic unsupported_scrollbar_thickness_diagnostic(std::string_view value,
                                                      std::string_view token);
Diagnostic unsupported_pointer_events_value_diagnostic(std::string_view value,
                                                       std::string_view token);

// The host check: a warning when `host` names a supported host element that does not allow
// `family`; nothing when there is no host or the family is allowed. Resolution leaves the range to
// its caller, as for every other class; the editor's form carries the token's range.
std::optional<Diagnostic> host_utility_diagnostic(std::optional<std::string_view> host,
                                                  UtilityFamily family, std::string_view token,
                                                  std::uint32_t start, std::uint32_t end);

// The host check of a family that only some hosts allow.
std::optional<Diagnostic> restricted_host_utility_diagnostic(std::string_view host,
                                                             UtilityFamily family,
                                                             std::string_view token);

// Inline: resolution asks for every class, and nearly every family suits every host.
inline std::optional<Diagnostic> host_utility_diagnostic(std::optional<std::string_view> host,
                                                         UtilityFamily family,
                                                         std::string_view token) {
    if (!host || !family_restricted_to_hosts[static_cast<std::size_t>(family)]) {
        return std::nullopt;
    }
    return restricted_host_utility_diagnostic(*host, family, token);
}

} // namespace tolv
