#pragma once

// Completion of class names: the variant prefixes, attribute variants, plugin utilities and
// built-in utilities that fit the class token under the cursor, best match first.

#include <string>

#include <tolv/config.hpp>
#include <tolv/library_records.hpp>

namespace tolv {

// The candidates for the class token at `request.position`, ordered by sort text; every item
// replaces the same range. Outside every class-name string the answer is not in a class-name
// context and has no items. Never fails: an unreadable configuration means the built-in one.
CompletionResponse get_completions_impl(CompletionRequest request);

// "Plugin utility for `{classes}`." or "Plugin utility setting `{prop} = {value}`, ...".
std::string describe_plugin_utility(const PluginUtility& utility);

} // namespace tolv
