#pragma once

// Class sorting: one canonical order for the tokens of every class-name string. Tokens without
// variants come first; then variant prefixes decide (breakpoints by width, `max-` breakpoints,
// orientation, input, attribute variants, hover/active/focus, dark, unknown prefixes), then the
// utility family's rank; otherwise tokens keep their order. Only the order of tokens changes:
// the whitespace stays where it was.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/config.hpp>
#include <tolv/library_records.hpp>
#include <tolv/variant_registry.hpp>

namespace tolv {

// The rank of one variant prefix: its class (0 breakpoints ... 7 unrecognised), its rank within
// the class and a text that orders equal ranks.
struct VariantSortEntry {
    std::uint8_t variant_class = 0;
    std::int64_t rank = 0;
    std::string text;

    friend auto operator<=>(const VariantSortEntry&, const VariantSortEntry&) = default;
};

struct ClassSortKey {
    std::vector<VariantSortEntry> variants;
    std::int64_t family_rank = 0;
    std::size_t index = 0;

    friend auto operator<=>(const ClassSortKey&, const ClassSortKey&) = default;
};

// One edit per class-name string whose order changes, replacing the string's whole text. A
// string is left alone when a token has unbalanced brackets, when a token is glued to a template
// interpolation (moving it would change the class that the run time assembles), or when moving
// its tokens would change what a backslash escapes.
std::vector<ClassNameEdit> sort_class_names_impl(SortClassNamesRequest request);

ClassSortKey sort_key(std::string_view token, std::size_t index, const TailwindConfig& config,
                      const VariantRegistry& registry);

VariantSortEntry variant_rank(const std::optional<VariantKind>& kind, std::string_view text);

} // namespace tolv
