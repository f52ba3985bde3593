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

// How `repair_json_text` mends the escape of an unpaired surrogate.
enum class LoneSurrogates {
    // As U+FFFD, which keeps the UTF-16 length of a text the client counts positions in.
    Replace,
    // Spelt out: the string read holds the escape's own six characters, and every backslash it
    // holds besides is doubled, so that no other text reads as such an escape.
    SpellOut,
};

// `body` with malformed UTF-8 replaced by U+FFFD, every unpaired surrogate escape inside string
// literals mended as `surrogates` says, and every number too large for a double replaced by the
// largest double of its sign, which the readers of integers refuse as they refuse any fraction.
std::string repair_json_text(std::string_view body,
                             LoneSurrogates surrogates = LoneSurrogates::Replace);

// Gives `message`, read from the mended `body`, the id and the document URI (params.textDocument
// .uri) that the client wrote: an unpaired surrogate in either is kept in generalised form, so
// that the answer and the document's diagnostics name them as the client does.
void keep_exact_identifiers(std::string_view body, Json& message);

} // namespace tolv::lsp
