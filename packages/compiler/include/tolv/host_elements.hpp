#pragma once

// How an element's name decides what the transform and the editor do with its className.

#include <string_view>

namespace tolv {

// True exactly for the eight Roblox instance tags whose className is lowered in place, compared
// byte for byte.
bool is_supported_host_tag(std::string_view tag);

// True for a component: an identifier whose first character is upper case (A to Z, or a
// character from U+00C0 on that Unicode calls upper case), or a member name such as `Ui.Card`.
// A namespaced name such as `ui:card` is neither a component nor a host element, and an empty
// or lower-case identifier is not a component. `name` is the element name as written in the
// source, with its dots or colon.
bool is_component_element(std::string_view name);

} // namespace tolv
