#pragma once

// The source transform: one TSX module rewritten so that the className of every supported host
// element and component becomes Roblox properties, helper children and run-time payloads.

#include <optional>
#include <string>

#include <tolv/library_records.hpp>

namespace tolv {

// Never fails and never throws: an unreadable configuration, class-name problems and a module
// that does not parse or print come back as diagnostics (configuration diagnostics first). When
// the module does not parse, `code` is the input unchanged (a byte-order mark included), `ir`
// is empty and both flags are false.
TransformResult transform_impl(std::string code, const std::optional<TransformOptions>& options);

} // namespace tolv
