#pragma once

// The fifteen families of built-in utility candidates, in the order in which completion meets
// them. Each lists its items in a fixed order that decides which of two equal labels survives;
// the filter lets a caller skip items it would drop, without changing the order of the rest.

#include <array>
#include <vector>

#include "editor/completion_groups.hpp"

namespace tolv::editor {

// Appends the family's kept candidates to `out`.
using FamilyCandidates = void (*)(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                                  const CandidateFilter& filter);

// Colours, borders, radius and stacking, spacing and sizes, transform and opacity.
void color_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                      const CandidateFilter& filter);
void border_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                       const CandidateFilter& filter);
void radius_and_stacking_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                                    const CandidateFilter& filter);
void spacing_and_size_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                                 const CandidateFilter& filter);
void transform_and_opacity_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                                      const CandidateFilter& filter);
// Layout, motion, dividers and margins, grid and basis, typography, flex alignment.
void layout_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                       const CandidateFilter& filter);
void motion_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                       const CandidateFilter& filter);
void divide_and_margin_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                                  const CandidateFilter& filter);
void grid_and_basis_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                               const CandidateFilter& filter);
void typography_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                           const CandidateFilter& filter);
void flex_alignment_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                               const CandidateFilter& filter);
// Ring and outline strokes, visibility, shadows and gradients, size constraints.
void stroke_effect_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                              const CandidateFilter& filter);
void visibility_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                           const CandidateFilter& filter);
void shadow_and_gradient_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                                    const CandidateFilter& filter);
void size_constraint_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                                const CandidateFilter& filter);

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
