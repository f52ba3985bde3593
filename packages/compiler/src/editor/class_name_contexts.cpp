/*
 * Finds the class-name strings in a source text and splits them into tokens. Each lookup first
 * asks the tree-based recorder and uses the lexical scan only when the tree returns no result at
 * all; an empty list from the tree is kept, not retried. Tokens carry offsets shifted by their
 * context's start.
 */
#include <tolv/class_name_contexts.hpp>

#include "editor/context_recorder.hpp"

namespace tolv {

std::vector<ClassNameContext> collect_class_name_contexts(std::string_view source) {
    if (auto contexts = editor::tree_class_name_contexts(source)) {
        return std::move(*contexts);
    }
    return editor::lexical_class_name_contexts(source);
}

std::optional<ClassNameContext> class_name_context_at_position(std::string_view source,
                                                               std::uint32_t position) {
    auto contexts = editor::tree_class_name_contexts(source, position);
    if (!contexts) {
        contexts = editor::lexical_class_name_contexts(source, position);
    }
    if (contexts->empty()) {
        return std::nullopt;
    }
    // Only the first context returned for the position is used; an empty list gives no result.
    return std::move(contexts->front());
}

std::vector<ClassToken> context_class_tokens(const ClassNameContext& context) {
    // Passing context.start as the base makes token offsets index the whole source, not the
    // context value.
    return tokenize_class_name_with_ranges(context.value, context.start);
}

std::vector<ClassToken> collect_class_tokens(std::string_view source) {
    std::vector<ClassToken> tokens;
    for (const ClassNameContext& context : collect_class_name_contexts(source)) {
        std::vector<ClassToken> own = context_class_tokens(context);
        tokens.insert(tokens.end(), std::make_move_iterator(own.begin()),
                      std::make_move_iterator(own.end()));
    }
    return tokens;
}

bool touches_interpolation(const ClassNameContext& context, const ClassToken& token) {
    return (context.follows_interpolation && token.start == context.start) ||
           (context.precedes_interpolation && token.end == context.end);
}

} // namespace tolv
