#pragma once

// JSON values as the server reads them from the client and writes them back.
//
// Strings the server holds are UTF-8, but for one kind of byte sequence: a lone UTF-16 surrogate
// that the client sent, as a `\uD800` escape, in the id of a request or in a document's URI is
// held in its generalised three-byte form (ED A0..BF 80..BF). It is written back as the escape
// it came as, so that the client recognises its own id and its own URI.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace tolv::lsp {

// What the client sends; objects are read by key.
using Json = nlohmann::json;
// What the server writes: object keys stay in the order they are set, so records go out with
// their fields in the protocol's order.
using OutJson = nlohmann::ordered_json;

// The text in quotation marks, escaped as JSON: a surrogate in generalised form as its `\u`
// escape, any other ill-formed UTF-8 sequence as U+FFFD.
void write_wire_string(std::string& out, std::string_view text);

// JSON text for the client, with every string written by `write_wire_string`.
std::string to_json_text(const Json& value);
std::string to_json_text(const OutJson& value);

} // namespace tolv::lsp
