#pragma once

// Inlay hints: right after each class token, the Roblox properties, helper instances and
// run-time effects the class produces.

#include <string>
#include <string_view>
#include <vector>

#include <tolv/library_records.hpp>
#include <tolv/style_ir.hpp>

namespace tolv {

// One hint per class token that compiles on its own without any diagnostic and produces
// something; tokens glued to a template interpolation get none. Hints follow the tokens' order.
std::vector<InlayHint> get_inlay_hints_impl(InlayHintsRequest request);

// Appends the names of one bundle: its folded property names, then each helper as its display
// name ("UICorner"), followed by "." and its folded property names when it has any.
void push_bundle(std::vector<std::string>& names, const std::vector<PropEntry>& props,
                 const std::vector<HelperEntry>& helpers);

// Shortens names that share a leading part of more than two bytes: "PaddingLeft/Right".
// Otherwise, or when one name is that whole part, the names joined by ", ".
std::string fold_names(const std::vector<std::string_view>& names);

} // namespace tolv
