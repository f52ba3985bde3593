/*
 * Reorders the tokens inside each class-name string into a canonical order and reports one edit
 * for each string whose order changes. Each token gets a sort key from its variants, each ranked
 * by variant_rank, and from its utility's family rank, or the plugin rank when the config lists
 * the bare utility as a plugin utility. sorted_value sorts token indices by those keys, declines
 * strings it cannot reorder without changing their meaning, and rebuilds the text with the
 * original whitespace kept between slots. sort_class_names_impl builds the config and variant
 * registry once and applies this to every context.
 */
#include <algorithm>
#include <array>
#include <numeric>

#include <tolv/class_analysis.hpp>
#include <tolv/class_name_contexts.hpp>
#include <tolv/class_sorting.hpp>
#include <tolv/class_token.hpp>
#include <tolv/utility_parser.hpp>

#include "editor/request_config.hpp"

namespace tolv {

namespace {

// Family ranks, grouped: visibility and stacking, then layout, position, size, spacing,
// colours, strokes and corners, effects, text and finally motion; unknown utilities last.
struct FamilyRankGroup {
    std::int64_t rank;
    std::initializer_list<std::uint8_t> families;
};

std::array<std::int64_t, utility_family_count> build_family_ranks() {
    const FamilyRankGroup groups[] = {
        {0, {38, 69, 70}},
        {1, {6, 26}},
        {2, {15, 16, 17, 24, 29, 30, 31, 32, 33, 71}},
        {3, {25, 34, 82}},
        {4, {8, 50, 51}},
        {5, {18, 19, 20, 21, 22, 23, 35, 36, 60, 61}},
        {6, {9, 10, 11, 14, 72, 73, 74, 75}},
        {7, {46}},
        {8, {7}},
        {9, {0, 2, 3, 13, 78, 79, 80, 81}},
        {10, {4, 58, 59}},
        {11, {5}},
        {12, {47, 48, 49}},
        {13, {76, 77}},
        {14, {12, 83}},
        {15, {62}},
        {16, {28, 63, 64}},
        {17, {1}},
        {18, {65, 66}},
        {19, {27}},
        {20, {52, 67, 68}},
        {21, {44, 45}},
        {22, {37}},
        {23, {53, 54, 55, 56, 57}},
        {24, {39, 40, 41, 42, 43}},
        {25, {84}},
    };
    // Value-initialised, so a family code named in no group keeps rank 0, and a code named in two
    // groups takes the rank of the later one.
    std::array<std::int64_t, utility_family_count> ranks{};
    for (const FamilyRankGroup& group : groups) {
        for (const std::uint8_t family : group.families) {
            ranks[family] = group.rank;
        }
    }
    return ranks;
}

// Built once at static initialisation and indexed by utility_family_code in sort_key.
const std::array<std::int64_t, utility_family_count> kFamilyRanks = build_family_ranks();

// Rank of a plugin utility: before every built-in family.
constexpr std::int64_t kPluginRank = -1;

bool brackets_balance(std::string_view token) {
    int depth = 0;
    for (const char c : token) {
        // Round and square brackets share one depth without matching kinds: "w-[calc(1)]" ends at
        // 0 and passes, while "]x[" drops to -1 at its first character and fails.
        depth += (c == '(' || c == '[') ? 1 : (c == ')' || c == ']') ? -1 : 0;
        if (depth < 0) {
            return false;
        }
    }
    return depth == 0;
}

// A token ending in an odd run of backslashes escapes whatever follows it in the source; moved,
// it would escape another character (or the closing quote) and change the string.
bool escapes_its_follower(std::string_view token) {
    std::size_t run = 0;
    // Counts trailing backslashes from the end: a token ending in one backslash has a run of 1 and
    // escapes, one ending in two has a run of 2 and does not.
    while (run < token.size() && token[token.size() - 1 - run] == '\\') {
        ++run;
    }
    return run % 2 == 1;
}

// The context's value with its tokens in sorted order and its whitespace in place; nothing when
// the order does not change or the context must be left alone.
std::optional<std::string> sorted_value(const ClassNameContext& context,
                                        const TailwindConfig& config,
                                        const VariantRegistry& registry) {
    const std::string_view value = context.value;
    const std::vector<ClassTokenRange> ranges = class_token_ranges(value);
    // With one token or none there is no order to change.
    if (ranges.size() < 2) {
        return std::nullopt;
    }
    const auto text_of = [&](std::size_t i) {
        return value.substr(ranges[i].start, ranges[i].end - ranges[i].start);
    };
    // A part glued to an interpolation holds a fragment of a class the run time assembles.
    if ((context.follows_interpolation && ranges.front().start == 0) ||
        (context.precedes_interpolation && ranges.back().end == value.size())) {
        return std::nullopt;
    }
    std::vector<ClassSortKey> keys;
    keys.reserve(ranges.size());
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        // One unbalanced token leaves the whole string unsorted, and no keys are built for the
        // tokens after it.
        if (!brackets_balance(text_of(i))) {
            return std::nullopt;
        }
        keys.push_back(sort_key(text_of(i), i, config, registry));
    }
    std::vector<std::size_t> order(ranges.size());
    std::iota(order.begin(), order.end(), 0);
    // Indices are sorted rather than text, so ranges and keys stay in their original slots and
    // order[k] names the token that moves into slot k.
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    bool moved = false;
    for (std::size_t k = 0; k < order.size(); ++k) {
        // Only tokens that leave their slot are checked for a trailing escape; a token that stays
        // keeps its follower.
        if (order[k] != k) {
            moved = true;
            if (escapes_its_follower(text_of(order[k]))) {
                return std::nullopt;
            }
        }
    }
    if (!moved) {
        return std::nullopt;
    }
    // Slot k takes the sorted token and then the gap that followed the original token k. For " b
    // a" with ranges [1,2) and [4,5), if the keys put a first, order is [1,0] and the text becomes
    // " " + "a" + "  " + "b" = " a  b".
    std::string text(value.substr(0, ranges.front().start));
    for (std::size_t k = 0; k < order.size(); ++k) {
        text += text_of(order[k]);
        const std::size_t gap_end = k + 1 < ranges.size() ? ranges[k + 1].start : value.size();
        text += value.substr(ranges[k].end, gap_end - ranges[k].end);
    }
    return text;
}

} // namespace

VariantSortEntry variant_rank(const std::optional<VariantKind>& kind, std::string_view text) {
    const std::string own(text);
    if (!kind) {
        // A variant of unknown kind gets group 7, after every known kind.
        return {7, 0, own};
    }
    if (const auto* screen = kind->get<VariantKind::Screen>()) {
        // Min-width screens go in group 0 ordered by min; max-width screens go in group 1 with the
        // max negated, so a max of 1024 gives -1024 and a max of 768 gives -768, a larger max
        // giving a smaller value.
        return screen->max ? VariantSortEntry{1, -static_cast<std::int64_t>(*screen->max), own}
                           : VariantSortEntry{0, screen->min, own};
    }
    if (const auto* orientation = kind->get<VariantKind::Orientation>()) {
        return {2, orientation->word == "portrait" ? 0 : 1, own};
    }
    if (const auto* input = kind->get<VariantKind::Input>()) {
        return {3, input->word == "touch" ? 0 : input->word == "mouse" ? 1 : 2, own};
    }
    if (const auto* attribute = kind->get<VariantKind::Attribute>()) {
        // For attribute variants the third field is the attribute name, a colon and the variant
        // text, not the text alone.
        return {4, attribute->variant ? 0 : 1, attribute->name + ":" + own};
    }
    if (kind->get<VariantKind::Hover>()) {
        return {5, 0, own};
    }
    if (kind->get<VariantKind::Active>()) {
        return {5, 1, own};
    }
    if (kind->get<VariantKind::Focus>()) {
        return {5, 2, own};
    }
    return {6, 0, own}; // the colour scheme
}

ClassSortKey sort_key(std::string_view token, std::size_t index, const TailwindConfig& config,
                      const VariantRegistry& registry) {
    const AnalyzedClassToken analyzed = analyze_class_token(token, registry);
    ClassSortKey key;
    key.variants.reserve(analyzed.parsed.variants.size());
    for (const ParsedVariant& variant : analyzed.parsed.variants) {
        key.variants.push_back(variant_rank(variant.kind, variant.text));
    }
    const std::string_view utility = split_variant_prefixes(token).second;
    // Plugin membership is tested on the token with its variant prefixes stripped; any other
    // utility takes the rank of its analysed family.
    key.family_rank = config.plugins.utilities.contains(utility)
                          ? kPluginRank
                          : kFamilyRanks[utility_family_code(analyzed.family)];
    // The token's original position within the context is kept in the key.
    key.index = index;
    return key;
}

std::vector<ClassNameEdit> sort_class_names_impl(SortClassNamesRequest request) {
    const TailwindConfig config = editor::request_config(request.options);
    const VariantRegistry registry(config);
    std::vector<ClassNameEdit> edits;
    for (const ClassNameContext& context : collect_class_name_contexts(request.source)) {
        if (std::optional<std::string> text = sorted_value(context, config, registry)) {
            // Each edit replaces the whole span from context.start to context.end with the rebuilt
            // value.
            edits.push_back({{context.start, context.end}, std::move(*text)});
        }
    }
    return edits;
}

} // namespace tolv
