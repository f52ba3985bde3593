/*
 * Turns the catalogue's group tables into completion candidates in two passes. collect_candidates
 * walks each group's fixed words or configured keys, writes each label into one reused buffer,
 * asks the filter for a score and keeps a light entry for each kept label and its negative.
 * build_candidate then writes the shown value, its measured form, the filled documentation and any
 * colour swatch for one entry. CatalogueInputs caches key lists and swatches on first use, so an
 * entry must be built from the inputs that listed it, since its views and colour index point into
 * their cached lists.
 */
#include "editor/completion_groups.hpp"

#include <tolv/completion_keys.hpp>
#include <tolv/number_text.hpp>
#include <tolv/rem_offset_label.hpp>

#include "editor/color_swatch.hpp"
#include "editor/completion_scoring.hpp"

namespace tolv::editor {

namespace {

// Maps a key list to the configuration reader that yields it; Fixed has no keys and falls through
// to an empty list.
std::vector<std::string> read_keys(const TailwindConfig& config, KeyList list) {
    switch (list) {
    case KeyList::Spacing:
        return spacing_completion_keys(config);
    case KeyList::Size:
        return size_completion_keys(config);
    case KeyList::Position:
        return position_completion_keys(config);
    case KeyList::Color:
        return color_completion_keys(config);
    case KeyList::Radius:
        return radius_completion_keys(config);
    case KeyList::FontFamily:
        return font_family_completion_keys(config);
    case KeyList::Fixed:
        break;
    }
    return {};
}

// Writes the label of a value into `label`, whose buffer is reused from value to value: the
// bare prefix, the word alone for a group without prefix, else "{prefix}-{word}".
void write_label(std::string& label, std::string_view prefix, std::string_view word, bool bare) {
    label.assign(prefix);
    if (bare) {
        return;
    }
    if (!prefix.empty()) {
        label += '-';
    }
    label += word;
}

std::string negated(std::string_view text) {
    std::string out = "-";
    out += text;
    return out;
}

// A width that parses as a decimal number takes its rem label when one exists; any other width, or
// a number without a label, gets "px" appended, so "3" without a label gives "3px".
std::string divider_width_text(const TailwindConfig& config, std::string_view width) {
    if (const auto px = parse_decimal_number(width)) {
        if (auto label = rem_offset_label(config, *px)) {
            return std::move(*label);
        }
    }
    std::string text(width);
    text += "px";
    return text;
}

// AsWritten copies the value unchanged; only the two width measures rewrite it.
std::string measured(const TailwindConfig& config, Measure measure, std::string_view value) {
    switch (measure) {
    case Measure::StrokeWidth:
        return offset_value_text(config, value);
    case Measure::DividerWidth:
        return divider_width_text(config, value);
    case Measure::AsWritten:
        break;
    }
    return std::string(value);
}

// Lists a value's item and its negative, when the filter keeps them. `scratch` holds each label
// while it is scored, so that labels the filter drops cost no allocation.
void list_value(std::vector<CatalogueEntry>& out, std::string& scratch,
                const CandidateFilter& filter, const CandidateGroup& group, const Word& value,
                bool bare, std::optional<std::size_t> color_key) {
    write_label(scratch, group.prefix, value.label, bare);
    if (const auto score = filter.score(scratch, group.family)) {
        // The entry copies the label out of the scratch buffer, which the next value overwrites.
        out.push_back({scratch, *score, &group, value, color_key, false});
    }
    // Only NegatedValue skips the value "0", whose negative would document the same value;
    // SameText lists a negative even for zero.
    if (group.negatives == Negatives::None ||
        (group.negatives == Negatives::NegatedValue && value.label == "0")) {
        return;
    }
    // Prepending the hyphen to the positive label gives the negative one, so "rotate-6" becomes
    // "-rotate-6"; the negative carries no swatch, even for a colour key.
    scratch.insert(scratch.begin(), '-');
    if (const auto score = filter.score(scratch, group.family)) {
        out.push_back({scratch, *score, &group, value, std::nullopt, true});
    }
}

void list_group(std::vector<CatalogueEntry>& out, std::string& scratch, CatalogueInputs& inputs,
                const CandidateFilter& filter, const CandidateGroup& group) {
    if (group.keys == KeyList::Fixed) {
        for (const Word& word : group.words) {
            // A fixed word with an empty label is the group's bare item, which write_label turns
            // into the prefix alone.
            list_value(out, scratch, filter, group, word, word.label.empty(), std::nullopt);
        }
        return;
    }
    // The reference stays valid through the loop because the inputs fill each key-list slot once
    // and never replace it.
    const std::vector<std::string>& keys = inputs.keys(group.keys);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Every key joins its prefix, an empty one too; only the default radius is bare.
        const bool bare = group.keys == KeyList::Radius && keys[i] == "DEFAULT";
        // Each key is both its label word and its shown text; only colour keys pass their index,
        // which build_candidate uses to fetch the swatch.
        list_value(out, scratch, filter, group, Word{keys[i], keys[i]}, bare,
                   group.keys == KeyList::Color ? std::optional(i) : std::nullopt);
    }
}

// The group's fill arguments with the shown value (and its companion) at the value slot.
std::string documentation_of(const CandidateGroup& group, std::string_view value,
                             std::string_view also) {
    // Four slots fit the two group arguments plus the value and its companion.
    std::array<std::string_view, 4> arguments;
    std::size_t count = 0;
    const auto push_value = [&] {
        arguments[count++] = value;
        if (!also.empty()) {
            arguments[count++] = also;
        }
    };
    for (std::size_t i = 0; i < group.arguments.size(); ++i) {
        // The value goes before the argument at value_slot, and empty group arguments are skipped
        // rather than filled as empty text: arguments {"a", ""} with slot 1 give the list a,
        // value.
        if (i == group.value_slot) {
            push_value();
        }
        if (!group.arguments[i].empty()) {
            arguments[count++] = group.arguments[i];
        }
    }
    // A slot at or past the argument count, such as after_arguments, appends the value after all
    // group arguments.
    if (group.value_slot >= group.arguments.size()) {
        push_value();
    }
    return fill_template(group.documentation, std::span(arguments.data(), count));
}

} // namespace

const std::vector<std::string>& CatalogueInputs::keys(KeyList list) {
    // The slot is indexed by the KeyList code, one slot for each of the seven enumerators.
    auto& slot = keys_[static_cast<std::size_t>(list)];
    if (!slot) {
        slot = read_keys(*config_, list);
    }
    return *slot;
}

const std::optional<std::string>& CatalogueInputs::color_swatch_at(std::size_t index) {
    const std::vector<std::string>& colors = keys(KeyList::Color);
    // Sizing the cache to the colour list keeps every colour index in range; resizing to the same
    // size keeps swatches already computed.
    swatches_.resize(colors.size());
    auto& slot = swatches_[index];
    // The outer optional marks a swatch as computed; the inner one is the swatch and may be empty,
    // so a colour without a swatch is not asked again.
    if (!slot) {
        slot = color_swatch(*config_, colors[index]);
    }
    return *slot;
}

CandidateFilter::CandidateFilter(std::optional<std::string_view> host, std::string_view query,
                                 bool variants_only)
    : query_(query), variants_only_(variants_only) {
    // Host permission is asked once per family here, so scoring a label only reads one bit.
    for (std::size_t code = 0; code < utility_family_count; ++code) {
        allowed_[code] = is_utility_allowed_on_host(host, static_cast<UtilityFamily>(code));
    }
}

std::optional<std::uint32_t> CandidateFilter::score(std::string_view label,
                                                    UtilityFamily family) const {
    // In variant-only mode a label not ending in ':' is dropped before scoring, as is any label of
    // a family the host does not allow.
    if ((variants_only_ && !label.ends_with(':')) || !allowed_[utility_family_code(family)]) {
        return std::nullopt;
    }
    return match_score(label, query_);
}

void collect_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                        const CandidateFilter& filter,
                        std::initializer_list<CandidateTable> tables) {
    // One buffer serves every label of every table, so only kept labels allocate.
    std::string scratch;
    for (const CandidateTable table : tables) {
        for (const CandidateGroup& group : table) {
            list_group(out, scratch, inputs, filter, group);
        }
    }
}

CompletionSpec build_candidate(CatalogueInputs& inputs, CatalogueEntry&& entry) {
    const CandidateGroup& group = *entry.group;
    // A word without its own shown text documents its label.
    std::string_view shown = entry.value.shown.empty() ? entry.value.label : entry.value.shown;
    std::string negated_value;
    // Only NegatedValue negates the documented value, so "-rotate-6" documents "-6"; a SameText
    // negative keeps the positive value's text.
    if (entry.negative && group.negatives == Negatives::NegatedValue) {
        negated_value = negated(shown);
        shown = negated_value;
    }
    const std::string value = measured(inputs.config(), group.measure, shown);
    CompletionSpec candidate(std::move(entry.label), group.category,
                             documentation_of(group, value, entry.value.also), group.family,
                             group.sub);
    // Only entries listed from colour keys carry an index, and the swatch is computed here, for
    // kept candidates alone.
    if (entry.color_key) {
        candidate.item.color = inputs.color_swatch_at(*entry.color_key);
    }
    return candidate;
}

// Fills holes left to right, one argument each; once no hole or no argument remains, the rest of
// the pattern is copied as is, so "{}-{}" with the single argument "a" gives "a-{}".
std::string fill_template(std::string_view pattern, std::span<const std::string_view> arguments) {
    std::string out;
    out.reserve(pattern.size() + 32);
    std::size_t next = 0;
    while (true) {
        const std::size_t hole = pattern.find("{}");
        if (hole == std::string_view::npos || next == arguments.size()) {
            out += pattern;
            return out;
        }
        out += pattern.substr(0, hole);
        out += arguments[next++];
        // Dropping the hole's two characters moves the search past it, so a "{}" inside an
        // argument is never refilled.
        pattern.remove_prefix(hole + 2);
    }
}

} // namespace tolv::editor
