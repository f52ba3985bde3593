#include "editor/completion_groups.hpp"

#include <tolv/completion_keys.hpp>
#include <tolv/number_text.hpp>
#include <tolv/rem_offset_label.hpp>

#include "editor/color_swatch.hpp"
#include "editor/completion_scoring.hpp"

namespace tolv::editor {

namespace {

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

std::string label_of(std::string_view prefix, std::string_view word) {
    if (prefix.empty() || word.empty()) {
        return std::string(prefix.empty() ? word : prefix);
    }
    std::string label;
    label.reserve(prefix.size() + 1 + word.size());
    label += prefix;
    label += '-';
    label += word;
    return label;
}

std::string negated(std::string_view text) {
    std::string out = "-";
    out += text;
    return out;
}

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

// Builds the items of one value of a group: the item itself and its negative.
class GroupWriter {
  public:
    GroupWriter(std::vector<CompletionSpec>& out, CatalogueInputs& inputs,
                const CandidateFilter& filter, const CandidateGroup& group)
        : out_(out), inputs_(inputs), filter_(filter), group_(group) {}

    // `swatch_index` is the value's position among the colour keys, for colour-key groups.
    void write(const Word& word, std::optional<std::size_t> swatch_index) {
        std::string label = label_of(group_.prefix, word.label);
        const std::string_view shown = word.shown.empty() ? word.label : word.shown;
        std::optional<std::string> negative;
        if (group_.negatives != Negatives::None &&
            !(group_.negatives == Negatives::NegatedValue && word.label == "0")) {
            negative = negated(label);
        }
        if (filter_.keeps(label, group_.family)) {
            CompletionSpec& spec = emit(std::move(label), shown, word.also);
            if (swatch_index) {
                spec.item.color = inputs_.color_swatch_at(*swatch_index);
            }
        }
        if (negative && filter_.keeps(*negative, group_.family)) {
            if (group_.negatives == Negatives::NegatedValue) {
                emit(std::move(*negative), negated(shown), word.also);
            } else {
                emit(std::move(*negative), shown, word.also);
            }
        }
    }

  private:
    CompletionSpec& emit(std::string label, std::string_view shown, std::string_view also) {
        const std::string value = measured(inputs_.config(), group_.measure, shown);
        std::array<std::string_view, 4> arguments;
        std::size_t count = 0;
        const auto push_value = [&] {
            arguments[count++] = value;
            if (!also.empty()) {
                arguments[count++] = also;
            }
        };
        for (std::size_t i = 0; i < group_.arguments.size(); ++i) {
            if (i == group_.value_slot) {
                push_value();
            }
            if (!group_.arguments[i].empty()) {
                arguments[count++] = group_.arguments[i];
            }
        }
        if (group_.value_slot >= group_.arguments.size()) {
            push_value();
        }
        return out_.emplace_back(
            std::move(label), group_.category,
            fill_template(group_.documentation, std::span(arguments.data(), count)), group_.family,
            group_.sub);
    }

    std::vector<CompletionSpec>& out_;
    CatalogueInputs& inputs_;
    const CandidateFilter& filter_;
    const CandidateGroup& group_;
};

void append_group(std::vector<CompletionSpec>& out, CatalogueInputs& inputs,
                  const CandidateFilter& filter, const CandidateGroup& group) {
    GroupWriter writer(out, inputs, filter, group);
    if (group.keys == KeyList::Fixed) {
        for (const Word& word : group.words) {
            writer.write(word, std::nullopt);
        }
        return;
    }
    const std::vector<std::string>& keys = inputs.keys(group.keys);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string& key = keys[i];
        const bool bare = group.keys == KeyList::Radius && key == "DEFAULT";
        const Word word{bare ? std::string_view() : std::string_view(key), key};
        writer.write(word, group.keys == KeyList::Color ? std::optional(i) : std::nullopt);
    }
}

} // namespace

const std::vector<std::string>& CatalogueInputs::keys(KeyList list) {
    auto& slot = keys_[static_cast<std::size_t>(list)];
    if (!slot) {
        slot = read_keys(*config_, list);
    }
    return *slot;
}

const std::optional<std::string>& CatalogueInputs::color_swatch_at(std::size_t index) {
    const std::vector<std::string>& colors = keys(KeyList::Color);
    swatches_.resize(colors.size());
    auto& slot = swatches_[index];
    if (!slot) {
        slot = color_swatch(*config_, colors[index]);
    }
    return *slot;
}

bool CandidateFilter::keeps(std::string_view label, UtilityFamily family) const {
    if (keeps_all_) {
        return true;
    }
    if (variants_only_ && !label.ends_with(':')) {
        return false;
    }
    return is_utility_allowed_on_host(host_, family) && match_score(label, query_).has_value();
}

std::vector<CompletionSpec> collect_candidates(CatalogueInputs& inputs,
                                               const CandidateFilter& filter,
                                               std::initializer_list<CandidateTable> tables) {
    std::vector<CompletionSpec> out;
    for (const CandidateTable table : tables) {
        for (const CandidateGroup& group : table) {
            append_group(out, inputs, filter, group);
        }
    }
    return out;
}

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
        pattern.remove_prefix(hole + 2);
    }
}

} // namespace tolv::editor
