#pragma once

// The run-time condition under which the styles of a token's variants apply.

#include <optional>
#include <string>
#include <vector>

#include <tolv/style_ir.hpp>
#include <tolv/variant_registry.hpp>

namespace tolv {

// The condition a recognised variant stands for; the custom variant's name of an attribute
// variant is dropped.
RuntimeCondition variant_runtime_condition(const VariantKind& kind);

// Either the text of the first unrecognised variant, or the condition of all the variants:
// absent for none, the variant's own for one, `all` in writing order for several.
struct VariantsCondition {
    std::optional<RuntimeCondition> condition;
    // Set when a variant is not recognised; `condition` is then absent.
    std::optional<std::string> unrecognised;

    bool failed() const { return unrecognised.has_value(); }
};

VariantsCondition variants_runtime_condition(const std::vector<ParsedVariant>& variants);

} // namespace tolv
