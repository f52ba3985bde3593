#pragma once

// Mending message bodies that are JSON but for their text: an editor may hold a document with a
// lone UTF-16 surrogate (its serializer writes it as a `\uD800` escape) or, from a careless client,
// bytes that are not UTF-8. Refusing such a message would silently drop the user's edit.

#include <string>
#include <string_view>

namespace tolv::lsp {

// `body` with malformed UTF-8 and every unpaired surrogate escape inside string literals replaced
// by U+FFFD, which keeps the UTF-16 length of the text the client counts positions in.
std::string repair_json_text(std::string_view body);

} // namespace tolv::lsp
