#include <algorithm>
#include <bit>
#include <cstring>
#include <memory_resource>
#include <unordered_set>
#include <utility>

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

// The eight bytes of `text` from `at` as a big-endian number, zero bytes past its end: numbers
// compare as the bytes do.
std::uint64_t big_endian_word(std::string_view text, std::size_t at) {
    std::uint64_t word = 0;
    if (std::endian::native == std::endian::little && text.size() >= at + sizeof word) {
        std::memcpy(&word, text.data() + at, sizeof word);
        return __builtin_bswap64(word);
    }
    for (std::size_t i = at; i < at + sizeof word; ++i) {
        word = (word << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0U);
    }
    return word;
}

// One scored candidate in the order of its source: a finished item (variants, plugin utilities)
// or a built-in catalogue entry whose texts are written only if it is answered.
struct Candidate {
    std::string_view label;
    const std::string* sort_text;
    std::size_t index;
    bool from_catalogue;
    // The first sixteen bytes of the sort text as big-endian integers, zero-padded: thousands
    // of texts share their first bytes, so most comparisons end on these two numbers.
    std::uint64_t leading = 0;
    std::uint64_t following = 0;

    Candidate(std::string_view label_text, const std::string* sort, std::size_t at, bool catalogue)
        : label(label_text), sort_text(sort), index(at), from_catalogue(catalogue),
          leading(big_endian_word(*sort, 0)), following(big_endian_word(*sort, 8)) {}

    // The order of the sort texts, equal texts in source order; zero bytes pad the numbers, so
    // a tie falls back to the texts.
    friend bool operator<(const Candidate& a, const Candidate& b) {
        if (a.leading != b.leading) {
            return a.leading < b.leading;
        }
        if (a.following != b.following) {
            return a.following < b.following;
        }
        if (const int order = a.sort_text->compare(*b.sort_text); order != 0) {
            return order < 0;
        }
        return std::pair(a.from_catalogue, a.index) < std::pair(b.from_catalogue, b.index);
    }
};

// Every candidate of the request, in source order, and what they refer to.
class CandidateList {
  public:
    CandidateList(const TailwindConfig& config, const CompletionTarget& target,
                  std::optional<std::string_view> host)
        : inputs_(config) {
        editor::append_variant_candidates(items_, config, target);
        append_plugin_candidates(items_, config, target.query);
        const editor::CandidateFilter filter(host, target.query, target.in_variant);
        for (const editor::FamilyCandidates family : editor::completion_families) {
            family(entries_, inputs_, filter);
        }
        entry_sort_texts_.reserve(entries_.size());
        for (const editor::CatalogueEntry& entry : entries_) {
            entry_sort_texts_.push_back(editor::sort_text(entry.score, entry.label));
        }
        candidates_.reserve(items_.size() + entries_.size());
        for (std::size_t i = 0; i < items_.size(); ++i) {
            candidates_.emplace_back(items_[i].label, &*items_[i].sortText, i, false);
        }
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            candidates_.emplace_back(entries_[i].label, &entry_sort_texts_[i], i, true);
        }
    }

    // Keeps the first candidate of each label: an earlier source wins over a better score.
    void drop_repeated_labels() {
        // Thousands of labels, all dropped together: the set's nodes come from one buffer.
        std::pmr::monotonic_buffer_resource nodes;
        std::pmr::unordered_set<std::string_view> seen(&nodes);
        seen.reserve(candidates_.size());
        std::erase_if(candidates_, [&](const Candidate& candidate) {
            return !seen.insert(candidate.label).second;
        });
    }

    void keep_variants_only() {
        std::erase_if(candidates_,
                      [](const Candidate& candidate) { return !candidate.label.ends_with(':'); });
    }

    // The answered items in sort-text order, each replacing `replacement`.
    std::vector<CompletionItem> finish(const EditorRange& replacement) {
        // Source order breaks ties, so the order is total and needs no stable sort's buffer.
        std::sort(candidates_.begin(), candidates_.end());
        std::vector<CompletionItem> answered;
        answered.reserve(candidates_.size());
        for (const Candidate& candidate : candidates_) {
            if (candidate.from_catalogue) {
                CompletionItem& item = answered.emplace_back(
                    editor::build_candidate(inputs_, std::move(entries_[candidate.index])).item);
                item.sortText = std::move(entry_sort_texts_[candidate.index]);
            } else {
                answered.push_back(std::move(items_[candidate.index]));
            }
            answered.back().replacement = replacement;
        }
        return answered;
    }

  private:
    editor::CatalogueInputs inputs_;
    std::vector<CompletionItem> items_;
    std::vector<editor::CatalogueEntry> entries_;
    std::vector<std::string> entry_sort_texts_;
    std::vector<Candidate> candidates_;
};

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
    CandidateList candidates(config, target, context->host_tag);
    candidates.drop_repeated_labels();
    if (target.in_variant) {
        candidates.keep_variants_only();
    }
    CompletionResponse response;
    response.isInClassNameContext = true;
    response.items = candidates.finish(target.replacement);
    return response;
}

} // namespace tolv
