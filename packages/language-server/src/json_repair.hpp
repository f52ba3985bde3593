#pragma once

// Mending message bodies that are JSON but for their text or their numbers: an editor may hold a
// document with a lone UTF-16 surrogate (its serializer writes it as a `\uD800` escape) or, from a
// careless client, bytes that are not UTF-8; a number such as 1e400 is valid JSON that no double
// holds. Refusing such a message would silently drop the user's edit, or leave a request without
// its answer.

#include <string>
#include <string_view>

#include "wire_json.hpp"

namespace tolv::lsp {

// `body` with malformed UTF-8 and every unpaired surrogate escape inside string literals replaced
// by U+FFFD, which keeps the UTF-16 length of the text the client counts positions in, and every
// number too large for a double replaced by the largest double of its sign, which the readers of
// integers refuse as they refuse any fraction.
std::string repair_json_text(std::string_view body);

// The message of a body that needs mending, read from `repair_json_text` of it (discarded where
// even that is not JSON), but for its id and its document URI (params.textDocument.uri): those
// keep an unpaired surrogate in generalised form, so that the answer and the document's
// diagnostics name them as the client does.
Json read_mended_message(std::string_view body);

} // namespace tolv::lsp
