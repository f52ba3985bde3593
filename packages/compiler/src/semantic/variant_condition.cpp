/*
 * Turns parsed variants into the runtime conditions they stand for. variant_runtime_condition maps
 * each VariantKind alternative to the RuntimeCondition alternative of the same role and carries
 * its fields across. variants_runtime_condition first scans the whole list so that one
 * unrecognised variant yields its text instead of a condition; otherwise an empty list gives an
 * empty result, one variant gives its bare condition, and several are joined under All.
 */
#include <type_traits>

#include <tolv/variant_condition.hpp>

namespace tolv {

RuntimeCondition variant_runtime_condition(const VariantKind& kind) {
    return std::visit(
        [](const auto& member) -> RuntimeCondition {
            using Member = std::decay_t<decltype(member)>;
            using C = RuntimeCondition;
            // A breakpoint keeps its alias, min and max as they are: a plain breakpoint arrives
            // with a min and no max, a `max-` form with min 0 and a max.
            if constexpr (std::is_same_v<Member, VariantKind::Screen>) {
                return C{C::Width{member.alias, member.min, member.max}};
            } else if constexpr (std::is_same_v<Member, VariantKind::Orientation>) {
                return C{C::Orientation{member.word}};
            } else if constexpr (std::is_same_v<Member, VariantKind::Input>) {
                return C{C::Input{member.word}};
            } else if constexpr (std::is_same_v<Member, VariantKind::ColorScheme>) {
                return C{C::ColorScheme{member.word}};
            } else if constexpr (std::is_same_v<Member, VariantKind::Hover>) {
                return C{C::Hover{}};
            } else if constexpr (std::is_same_v<Member, VariantKind::Active>) {
                return C{C::Active{}};
            } else if constexpr (std::is_same_v<Member, VariantKind::Focus>) {
                return C{C::Focus{}};
            } else {
                return C{C::Attribute{member.name, member.value}};
            }
        },
        kind.value);
}

VariantsCondition variants_runtime_condition(const std::vector<ParsedVariant>& variants) {
    // The scan comes before the size cases, so for ["md", "foo"] with "foo" unknown the result is
    // no condition and the text "foo".
    for (const auto& variant : variants) {
        if (!variant.kind) {
            return {std::nullopt, variant.text};
        }
    }
    if (variants.empty()) {
        return {};
    }
    // A single variant needs no All wrapper.
    if (variants.size() == 1) {
        return {variant_runtime_condition(*variants.front().kind), std::nullopt};
    }
    // Several variants must all hold, kept in writing order.
    RuntimeCondition::All all;
    all.conditions.reserve(variants.size());
    for (const auto& variant : variants) {
        all.conditions.push_back(variant_runtime_condition(*variant.kind));
    }
    return {RuntimeCondition{std::move(all)}, std::nullopt};
}

} // namespace tolv
