#pragma once

// Opacity in Roblox is a transparency per property. An element's own opacity class and the
// opacity it inherits from its ancestors are both folded, as an alpha (1 opaque, 0 invisible),
// into the element's transparency properties and into the `Transparency` of its stroke and
// shadow helpers: a transparency t becomes 1 - (1 - t) * alpha, clamped to 0..1 and rounded to
// 6 decimals.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/class_value_segments.hpp>
#include <tolv/config.hpp>
#include <tolv/style_ir.hpp>

namespace tolv {

// The transparency text of `transparency` seen through `alpha`; empty when the result is not a
// finite number.
std::string compose_transparency(double transparency, double alpha);

// The alpha of the last plain opacity class among the element's own classes (plugin aliases
// expanded; `hover:opacity-50` does not count); absent when there is none.
std::optional<double> static_opacity_alpha(std::span<const std::string> tokens,
                                           const TailwindConfig& config);
std::optional<double> static_opacity_alpha(std::span<const std::string_view> tokens,
                                           const TailwindConfig& config);
// The same over a class string split at white space.
std::optional<double> static_opacity_alpha(std::string_view class_string,
                                           const TailwindConfig& config);

// Folds `alpha` into the host's transparency properties (written even where the element had
// none, except those named in `explicit_names`, which the author wrote as attributes), into the
// stroke and shadow helpers and, with `include_rules`, into the numeric transparencies the
// run-time rules set. `opacityAlpha` is left as it is.
void compose_inherited_opacity(StyleIr& style, std::optional<std::string_view> host,
                               std::span<const std::string> explicit_names, bool include_rules,
                               double alpha);

// Folds `alpha` into the `Transparency` of a `uistroke` or `uishadow` helper, adding it when
// missing; other helpers are left alone.
void compose_helper_transparency(HelperEntry& helper, double alpha);

// Whether a conditional class value must go to the run-time host because one of its branches
// carries an opacity class; the static segments do not count. Never for a `canvasgroup`, whose
// group transparency the run time sets.
bool branch_opacity_needs_runtime(std::span<const ClassValueSegment> segments,
                                  std::optional<std::string_view> host,
                                  const TailwindConfig& config);

} // namespace tolv
