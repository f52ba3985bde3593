#pragma once

#include <span>
#include <string>

#include <tolv/variant_registry.hpp>

namespace tolv::editor {

// The sentence that opens a hover's documentation: when the token's variants make it apply, or
// why it never does. Empty for a token without variants; otherwise it ends with ". ".
std::string variant_prefix(std::span<const ParsedVariant> variants,
                           const VariantRegistry& registry);

} // namespace tolv::editor
