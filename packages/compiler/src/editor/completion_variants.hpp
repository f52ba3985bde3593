#pragma once

// The completion candidates that come from the configuration and the variant registry rather
// than from the built-in catalogue: variant prefixes, attribute variants and plugin utilities.

#include <vector>

#include <tolv/config.hpp>
#include <tolv/library_records.hpp>

#include "editor/completion_target.hpp"

namespace tolv::editor {

// The documented variants that the token does not already carry, then the inline attribute
// variant and one item per distinct custom attribute comparison; scored against the query, with
// the variant penalty of one in their sort texts.
void append_variant_candidates(std::vector<CompletionItem>& out, const TailwindConfig& config,
                               const CompletionTarget& target);

// One unscored item per plugin utility, in name order.
std::vector<CompletionItem> plugin_utility_candidates(const TailwindConfig& config);

} // namespace tolv::editor
