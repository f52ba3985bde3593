#pragma once

// The class-name strings of a TSX source: every text an author wrote into a `className`
// attribute, as the attribute's string or anywhere inside its expression. Every editor service
// starts here. The source is read as a syntax tree when it parses and scanned character by
// character when it does not, so that a file being typed keeps its completions and hovers.
//
// Offsets count UTF-16 code units from the start of the source as the caller passed it: a
// leading byte-order mark counts one unit, a character above U+FFFF two.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/class_token.hpp>

namespace tolv {

// One class-name string.
struct ClassNameContext {
    // The source text between the string's delimiters, escapes as written; may be empty.
    std::string value;
    // The element name when it is a supported host element; absent for components and for
    // lexically found strings of any other element.
    std::optional<std::string> host_tag;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    // A static part of a template literal that comes right after a `${...}`.
    bool follows_interpolation = false;
    // A static part of a template literal that is followed right away by a `${`.
    bool precedes_interpolation = false;

    friend bool operator==(const ClassNameContext&, const ClassNameContext&) = default;
};

// The contexts of `source` in the order the scan meets them: elements in source order, an
// element's own strings before those nested in it, and inside one expression left before right,
// consequent before alternative, template parts interleaved with their interpolations. A
// namespaced element (`ui:card`) contributes nothing. Never fails.
std::vector<ClassNameContext> collect_class_name_contexts(std::string_view source);

// The first context whose range holds `position`, both ends included; at the seam between two
// adjacent contexts the earlier one wins.
std::optional<ClassNameContext> class_name_context_at_position(std::string_view source,
                                                               std::uint32_t position);

// The class tokens of every context with offsets from the start of the source: contexts in
// order, tokens in text order within each.
std::vector<ClassToken> collect_class_tokens(std::string_view source);

// The tokens of one context with absolute offsets.
std::vector<ClassToken> context_class_tokens(const ClassNameContext& context);

// Whether `token` (of `context`) is glued to a template interpolation: it starts where a part
// that follows a `${...}` starts, or ends where a part that precedes a `${` ends. Such a token is
// only a fragment of the class that the run time assembles.
bool touches_interpolation(const ClassNameContext& context, const ClassToken& token);

} // namespace tolv
