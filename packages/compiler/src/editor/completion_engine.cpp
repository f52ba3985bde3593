#include <algorithm>
#include <numeric>
#include <unordered_set>

#include <tolv/class_name_contexts.hpp>
#include <tolv/class_token.hpp>
#include <tolv/completion.hpp>

#include "editor/completion_catalogue.hpp"
#include "editor/completion_scoring.hpp"
#include "editor/completion_target.hpp"
#include "editor/completion_variants.hpp"
#include "editor/request_config.hpp"

namespace tolv {

namespace {

using editor::CompletionTarget;

const ClassToken* token_at(const std::vector<ClassToken>& tokens, std::uint32_t position) {
    const auto found = std::find_if(tokens.begin(), tokens.end(), [&](const ClassToken& token) {
        return token.start <= position && position <= token.end;
    });
    return found == tokens.end() ? nullptr : &*found;
}

// Plugin utilities come before the built-in utilities they extend or shadow.
void append_plugin_candidates(std::vector<CompletionItem>& out, const TailwindConfig& config,
                              std::string_view query) {
    for (CompletionItem& item : editor::plugin_utility_candidates(config)) {
        if (const auto score = editor::match_score(item.label, query)) {
            item.sortText = editor::sort_text(*score == 0 ? 0 : *score - 1, item.label);
            out.push_back(std::move(item));
        }
    }
}

void append_builtin_candidates(std::vector<CompletionItem>& out, const TailwindConfig& config,
                               const CompletionTarget& target,
                               std::optional<std::string_view> host) {
    editor::CatalogueInputs inputs(config);
    const editor::CandidateFilter filter(host, target.query, target.in_variant);
    for (const editor::FamilyCandidates family : editor::completion_families) {
        for (editor::CompletionSpec& spec : family(inputs, filter)) {
            // The filter kept only labels that score.
            const std::uint32_t score = *editor::match_score(spec.item.label, target.query);
            spec.item.sortText = editor::sort_text(score, spec.item.label);
            out.push_back(std::move(spec.item));
        }
    }
}

// Keeps the first item of each label: an earlier source wins over a better score.
void drop_repeated_labels(std::vector<CompletionItem>& items) {
    std::unordered_set<std::string_view> seen;
    seen.reserve(items.size());
    std::vector<bool> repeated(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        repeated[i] = !seen.insert(items[i].label).second;
    }
    std::size_t i = 0;
    std::erase_if(items, [&](const CompletionItem&) { return repeated[i++]; });
}

void sort_by_sort_text(std::vector<CompletionItem>& items) {
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return items[a].sortText < items[b].sortText;
    });
    std::vector<CompletionItem> sorted;
    sorted.reserve(items.size());
    for (const std::size_t i : order) {
        sorted.push_back(std::move(items[i]));
    }
    items = std::move(sorted);
}

std::vector<CompletionItem> completion_candidates(const TailwindConfig& config,
                                                  const CompletionTarget& target,
                                                  std::optional<std::string_view> host) {
    std::vector<CompletionItem> items;
    editor::append_variant_candidates(items, config, target);
    append_plugin_candidates(items, config, target.query);
    append_builtin_candidates(items, config, target, host);
    drop_repeated_labels(items);
    if (target.in_variant) {
        std::erase_if(items,
                      [](const CompletionItem& item) { return !item.label.ends_with(':'); });
    }
    sort_by_sort_text(items);
    return items;
}

} // namespace

CompletionResponse get_completions_impl(CompletionRequest request) {
    const TailwindConfig config = editor::request_config(request.options);
    const auto context = class_name_context_at_position(request.source, request.position);
    if (!context) {
        return {};
    }
    const std::vector<ClassToken> tokens =
        tokenize_class_name_with_ranges(context->value, context->start);
    const CompletionTarget target =
        editor::completion_target(token_at(tokens, request.position), request.position);
    CompletionResponse response;
    response.isInClassNameContext = true;
    response.items = completion_candidates(config, target, context->host_tag);
    for (CompletionItem& item : response.items) {
        item.replacement = target.replacement;
    }
    return response;
}

} // namespace tolv
