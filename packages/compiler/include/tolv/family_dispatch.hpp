#pragma once

// The step that turns one analysed class without variants into Roblox properties: by its utility
// family it sets base and helper properties on the element's style record, records the parts of
// composite properties in the element's pending axes, or reports why the class does nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/class_analysis.hpp>
#include <tolv/config.hpp>
#include <tolv/diagnostic.hpp>
#include <tolv/pending_axes.hpp>
#include <tolv/style_ir.hpp>

namespace tolv {

// Applies one class. A class with an issue other than a variant problem reports the first such
// issue and applies nothing; otherwise its family decides. Every property write goes through
// `StyleIr::set_prop`, `set_helper_prop` or `remove_prop`, so a later class replaces an earlier
// one and the replaced property moves to the end of its list. Never fails: each problem is one
// appended diagnostic (carrying the token text, no range).
void apply_analyzed_token(const AnalyzedClassToken& token, const TailwindConfig& config,
                          std::vector<Diagnostic>& diagnostics, StyleIr& style,
                          PendingAxes& pending);

// Where a colour family writes: `label` names it in diagnostics ("background color").
struct ColorTarget {
    std::string_view label;
    std::string_view color_property;
    std::optional<std::string_view> transparency_property;
};

// Applies a colour value ("red-500/50", "transparent") to element properties: a modifier sets
// the transparency property before the colour; a colour without modifier removes an earlier
// transparency; "transparent" removes the colour and sets the transparency to "1", or is reported
// where the target has no transparency property.
void apply_color_utility(StyleIr& style, const TailwindConfig& config,
                         std::vector<Diagnostic>& diagnostics, const ColorTarget& target,
                         std::string_view value, std::string_view token);

// A gradient colour stop ("red-500/50"); nothing for "transparent" or an unresolved colour (whose
// diagnostic the colour resolver appended).
std::optional<GradientStop> resolve_gradient_stop(const TailwindConfig& config,
                                                  std::vector<Diagnostic>& diagnostics,
                                                  std::string_view value, std::string_view token);

// The transparency text of an opacity modifier from 0 to 100 ("25" gives "0.75"); "0" when the
// opacity scale does not know it.
std::string opacity_to_transparency(std::uint32_t opacity);

} // namespace tolv
