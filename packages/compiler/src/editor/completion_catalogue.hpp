#pragma once

// The fifteen families of built-in utility candidates, in the order in which completion offers
// them. Each lists its items in a fixed order that decides which of two equal labels survives;
// the filter lets a caller skip items it would drop, without changing the order of the rest.

#include <array>
#include <vector>

#include "editor/completion_groups.hpp"
#include "editor/completion_spec.hpp"

namespace tolv::editor {

using FamilyCandidates = std::vector<CompletionSpec> (*)(CatalogueInputs& inputs,
                                                         const CandidateFilter& filter);

// Colours, borders, radius and stacking, spacing and sizes, transform and opacity.
std::vector<CompletionSpec> color_candidates(CatalogueInputs& inputs,
                                             const CandidateFilter& filter = {});
std::vector<CompletionSpec> border_candidates(CatalogueInputs& inputs,
                                              const CandidateFilter& filter = {});
std::vector<CompletionSpec> radius_and_stacking_candidates(CatalogueInputs& inputs,
                                                           const CandidateFilter& filter = {});
std::vector<CompletionSpec> spacing_and_size_candidates(CatalogueInputs& inputs,
                                                        const CandidateFilter& filter = {});
std::vector<CompletionSpec> transform_and_opacity_candidates(CatalogueInputs& inputs,
                                                             const CandidateFilter& filter = {});
// Layout, motion, dividers and margins, grid and basis, typography, flex alignment.
std::vector<CompletionSpec> layout_candidates(CatalogueInputs& inputs,
                                              const CandidateFilter& filter = {});
std::vector<CompletionSpec> motion_candidates(CatalogueInputs& inputs,
                                              const CandidateFilter& filter = {});
std::vector<CompletionSpec> divide_and_margin_candidates(CatalogueInputs& inputs,
                                                         const CandidateFilter& filter = {});
std::vector<CompletionSpec> grid_and_basis_candidates(CatalogueInputs& inputs,
                                                      const CandidateFilter& filter = {});
std::vector<CompletionSpec> typography_candidates(CatalogueInputs& inputs,
                                                  const CandidateFilter& filter = {});
std::vector<CompletionSpec> flex_alignment_candidates(CatalogueInputs& inputs,
                                                      const CandidateFilter& filter = {});
// Ring and outline strokes, visibility, shadows and gradients, size constraints.
std::vector<CompletionSpec> stroke_effect_candidates(CatalogueInputs& inputs,
                                                     const CandidateFilter& filter = {});
std::vector<CompletionSpec> visibility_candidates(CatalogueInputs& inputs,
                                                  const CandidateFilter& filter = {});
std::vector<CompletionSpec> shadow_and_gradient_candidates(CatalogueInputs& inputs,
                                                           const CandidateFilter& filter = {});
std::vector<CompletionSpec> size_constraint_candidates(CatalogueInputs& inputs,
                                                       const CandidateFilter& filter = {});

// The families in the order in which completion meets their items.
inline constexpr std::array<FamilyCandidates, 15> completion_families = {
    color_candidates,
    border_candidates,
    radius_and_stacking_candidates,
    spacing_and_size_candidates,
    transform_and_opacity_candidates,
    layout_candidates,
    stroke_effect_candidates,
    motion_candidates,
    divide_and_margin_candidates,
    grid_and_basis_candidates,
    typography_candidates,
    visibility_candidates,
    shadow_and_gradient_candidates,
    size_constraint_candidates,
    flex_alignment_candidates,
};

} // namespace tolv::editor
