#pragma once

// Hover: what the class token under the cursor does in Roblox terms. The display names the token
// and the property or instance it sets; the documentation says when it applies (its variant
// prefixes) and what it sets.

#include <optional>
#include <string_view>

#include <tolv/config.hpp>
#include <tolv/library_records.hpp>

namespace tolv {

// The description of the class token at `request.position` (both ends of a token count) with the
// token's range, or an empty response when the position holds no class token that can be
// described. Never fails.
HoverResponse get_hover_impl(HoverRequest request);

// The description of one class token of a class-name string whose element has the supported
// host tag `host` (absent for components). Nothing for a token whose utility is unknown, whose
// value does not resolve, or whose utility the compiler refuses.
std::optional<HoverContent> describe_token(std::string_view token, const TailwindConfig& config,
                                           std::optional<std::string_view> host);

} // namespace tolv
