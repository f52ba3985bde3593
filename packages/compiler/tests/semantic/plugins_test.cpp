/*
 * Tests plugin expansion, which turns one class token into records using the configuration's
 * plugin utilities. A utility is either a class list or a property map. Each class-list entry is
 * expanded again with the token's variant prefixes in front. A property map yields one plugin
 * record that carries the collected variants, the props and the outermost token as its origin. The
 * tests pin the limits on this recursion: a depth cut-off, dropping of ancestor cycles, a cap on
 * the record count, and a byte budget that covers both reading lists and copying props. The final
 * suite runs tokens through VariantRegistry and variants_runtime_condition and checks the combined
 * runtime condition.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <tolv/plugin_expansion.hpp>
#include <tolv/variant_condition.hpp>

#include "variant_fixture.hpp"

namespace tolv {
namespace {

using testing::class_list;
using testing::config_with_default_screens;
using testing::props;

// Builds an expected class record. Origin stays empty for tokens that did not come from a plugin.
ExpandedToken cls(std::string token, std::optional<std::string> origin = std::nullopt) {
    return ExpandedToken{ExpandedToken::Class{std::move(token), std::move(origin)}};
}

// The class texts of the records, in order; a plugin record reads as "plugin:" and its origin.
std::vector<std::string> texts(const std::vector<ExpandedToken>& records) {
    std::vector<std::string> out;
    for (const auto& record : records) {
        // Any record that is not a class is treated as a plugin record; as_plugin is dereferenced
        // without a check.
        if (const auto* c = record.as_class()) {
            out.push_back(c->token);
        } else {
            out.push_back("plugin:" + record.as_plugin()->origin);
        }
    }
    return out;
}

using Texts = std::vector<std::string>;

// A default configuration has no plugins, so even the empty and malformed tokens come back as a
// single record with no origin.
TEST(PluginExpansion, WithoutPluginsEveryTokenPassesThrough) {
    const TailwindConfig config;
    for (const std::string token : {"p-4", "hover:btn", "", "attr-[x"}) {
        EXPECT_EQ(expand_class_token(token, config), std::vector<ExpandedToken>{cls(token)});
    }
}

TEST(PluginExpansion, ClassListCarriesTheTokensPrefixesAndOrigin) {
    TailwindConfig config;
    // The token's "hover:" prefix is put in front of each list entry, and each entry records the
    // whole input token as its origin.
    config.plugins.utilities.emplace("btn", class_list("px-4 bg-brand"));
    EXPECT_EQ(expand_class_token("hover:btn", config),
              (std::vector<ExpandedToken>{cls("hover:px-4", "hover:btn"),
                                          cls("hover:bg-brand", "hover:btn")}));
    EXPECT_EQ(expand_class_token("btn", config),
              (std::vector<ExpandedToken>{cls("px-4", "btn"), cls("bg-brand", "btn")}));
    // Not a plugin (names are case-sensitive): unchanged and without origin.
    EXPECT_EQ(expand_class_token("BTN", config), std::vector<ExpandedToken>{cls("BTN")});
}

TEST(PluginExpansion, ListEntriesKeepTheirOwnPrefixesAfterTheTokens) {
    TailwindConfig config;
    // The outer prefix comes before an entry's own prefix ("hover:md:px-4"), and duplicate entries
    // are kept in order.
    config.plugins.utilities.emplace("btn", class_list("md:px-4 px-4 px-4"));
    EXPECT_EQ(texts(expand_class_token("hover:btn", config)),
              (Texts{"hover:md:px-4", "hover:px-4", "hover:px-4"}));
}

TEST(PluginExpansion, ListsSplitLikeClassStrings) {
    TailwindConfig config;
    // The no-break space, ideographic space and newline separate entries. The zero-width space
    // does not, so it stays at the start of "m-1". The space inside the brackets stays inside its
    // entry.
    config.plugins.utilities.emplace(
        "label", class_list("attr-[Label=Hello World]:bg-red-500\u00A0p-2\u3000\u200Bm-1\n"));
    EXPECT_EQ(texts(expand_class_token("label", config)),
              (Texts{"attr-[Label=Hello World]:bg-red-500", "p-2", "\u200Bm-1"}));
}

TEST(PluginExpansion, EmptyListsAndTheEmptyName) {
    TailwindConfig config;
    // A whitespace-only list gives no records, even when a prefix is present.
    config.plugins.utilities.emplace("blank", class_list(" \t "));
    EXPECT_TRUE(expand_class_token("hover:blank", config).empty());
    // A token whose utility part is empty passes through, unless a plugin has the empty name.
    EXPECT_EQ(expand_class_token("hover:", config), std::vector<ExpandedToken>{cls("hover:")});
    // Once a plugin has the empty name, the empty utility part of "hover:" matches it.
    config.plugins.utilities.emplace("", class_list("p-4"));
    EXPECT_EQ(expand_class_token("hover:", config),
              std::vector<ExpandedToken>{cls("hover:p-4", "hover:")});
}

TEST(PluginExpansion, PropertyMapReachedThroughAListKeepsTheOuterOrigin) {
    // Variants are gathered outer first: "hover" from the token, then "focus" from the list entry.
    // The origin stays "hover:card", not "focus:shadowy", and props come out ordered by name.
    auto config = config_with_default_screens();
    config.plugins.utilities.emplace("card", class_list("focus:shadowy"));
    config.plugins.utilities.emplace("shadowy",
                                     props({{"ZIndex", "3"}, {"BackgroundTransparency", "0.5"}}));
    const auto records = expand_class_token("hover:card", config);
    ASSERT_EQ(records.size(), 1u);
    const auto* plugin = records[0].as_plugin();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->origin, "hover:card");
    ASSERT_EQ(plugin->variants.size(), 2u);
    EXPECT_EQ(plugin->variants[0].text, "hover");
    EXPECT_EQ(plugin->variants[1].text, "focus");
    EXPECT_TRUE(plugin->variants[1].kind->get<VariantKind::Focus>());
    using Props = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(plugin->props, (Props{{"BackgroundTransparency", "0.5"}, {"ZIndex", "3"}}));
}

TEST(PluginExpansion, PropertyMapVariantsAreClassifiedWithTheConfiguration) {
    // "md" is classified as a screen through the default screens. "bogus" carries an error instead
    // of removing the record.
    auto config = config_with_default_screens();
    config.plugins.utilities.emplace("glow", props({{"Visible", "true"}}));
    const auto records = expand_class_token("md:bogus:glow", config);
    ASSERT_EQ(records.size(), 1u);
    const auto& variants = records[0].as_plugin()->variants;
    ASSERT_EQ(variants.size(), 2u);
    EXPECT_TRUE(variants[0].kind->get<VariantKind::Screen>());
    EXPECT_TRUE(variants[1].error.has_value());
}

// p0 -> "p1 c0", p1 -> "p2 c1", ... : a chain as deep as the configuration allows.
TailwindConfig chain_config(int length) {
    // Plugin pN lists p(N+1) before cN, so the last plugin names an undefined p(length) that stays
    // a plain class.
    TailwindConfig config;
    for (int n = 0; n < length; ++n) {
        config.plugins.utilities.emplace(
            "p" + std::to_string(n),
            class_list("p" + std::to_string(n + 1) + " c" + std::to_string(n)));
    }
    return config;
}

TEST(PluginExpansion, PluginsExpandThroughDepthSevenAndDropAtEight) {
    // p7 (depth 7) expands; p8 met at depth 8 is dropped; the plain c7 at depth 8 is kept.
    const auto records = expand_class_token("p0", chain_config(12));
    EXPECT_EQ(texts(records), (Texts{"c7", "c6", "c5", "c4", "c3", "c2", "c1", "c0"}));
    for (const auto& record : records) {
        EXPECT_EQ(record.as_class()->origin, "p0");
    }
    // Starting one step further down reaches c8.
    EXPECT_EQ(texts(expand_class_token("p1", chain_config(12))).front(), "c8");
}

TEST(PluginExpansion, AncestorCyclesAreDroppedAndDiamondsExpandTwice) {
    TailwindConfig config;
    // "self" names itself and is dropped, leaving "z". "a" is reached again through b as "hover:a"
    // and is dropped, giving b's "y" and then a's "x". For "top", "d" is not an ancestor on the
    // second path, so "e" appears twice.
    config.plugins.utilities.emplace("self", class_list("self z"));
    config.plugins.utilities.emplace("a", class_list("b x"));
    config.plugins.utilities.emplace("b", class_list("hover:a y"));
    config.plugins.utilities.emplace("top", class_list("left right"));
    config.plugins.utilities.emplace("left", class_list("d"));
    config.plugins.utilities.emplace("right", class_list("d"));
    config.plugins.utilities.emplace("d", class_list("e"));
    EXPECT_EQ(texts(expand_class_token("self", config)), (Texts{"z"}));
    EXPECT_EQ(texts(expand_class_token("a", config)), (Texts{"y", "x"}));
    EXPECT_EQ(texts(expand_class_token("top", config)), (Texts{"e", "e"}));
}

TEST(PluginExpansion, FanOutIsCappedAndKeepsTheEarliestClasses) {
    // Every level names the next ten times: 10^8 classes without a cap.
    TailwindConfig config;
    // Levels q0 to q7 each name the next level ten times; q8 is undefined and stays a plain class.
    for (int n = 0; n < 8; ++n) {
        std::string list;
        for (int k = 0; k < 10; ++k) {
            list += "q" + std::to_string(n + 1) + " ";
        }
        config.plugins.utilities.emplace("q" + std::to_string(n), class_list(list));
    }
    const auto records = expand_class_token("hover:q0", config);
    EXPECT_FALSE(records.empty());
    EXPECT_LE(records.size(), kMaxExpandedClasses);
    // Depth-first order puts the first q8 reached at the front, and the cap keeps it, with the
    // outer prefix and origin.
    EXPECT_EQ(records.front(), cls("hover:q8", "hover:q0"));
}

TEST(PluginExpansion, ExpandedTextIsCappedInBytes) {
    // Prefixes grow with every level; the text built for one token stays bounded.
    TailwindConfig config;
    // Each level adds a 4000-byte prefix on each of its two entries, so tokens grow by about 4000
    // bytes per level while their count doubles.
    const std::string long_prefix(4000, 'v');
    for (int n = 0; n < 8; ++n) {
        config.plugins.utilities.emplace(
            "w" + std::to_string(n), class_list(long_prefix + ":w" + std::to_string(n + 1) + " " +
                                                long_prefix + ":w" + std::to_string(n + 1)));
    }
    const auto records = expand_class_token("w0", config);
    // Only the class texts are summed here; origins are left out.
    std::size_t bytes = 0;
    for (const auto& record : records) {
        bytes += record.as_class()->token.size();
    }
    EXPECT_FALSE(records.empty());
    EXPECT_LE(bytes, kMaxExpandedBytes);
}

// Every byte a record holds: class texts, origins, property names and values.
std::size_t record_bytes(const std::vector<ExpandedToken>& records) {
    std::size_t bytes = 0;
    for (const auto& record : records) {
        if (const auto* c = record.as_class()) {
            bytes += c->token.size() + (c->origin ? c->origin->size() : 0);
        } else {
            bytes += record.as_plugin()->origin.size();
            for (const auto& [name, value] : record.as_plugin()->props) {
                bytes += name.size() + value.size();
            }
        }
    }
    return bytes;
}

TEST(PluginExpansion, ReadingAClassListCountsAgainstTheBudget) {
    // A list as long as the whole budget, named before a plain class: reading it spends the
    // budget, so the expansion stops there instead of scanning it again for every mention.
    TailwindConfig config;
    // The "blank" list is kMaxExpandedBytes spaces. The first mention of it uses up the budget, so
    // the later mentions and "x" never appear, and only "p-1" is returned.
    config.plugins.utilities.emplace("blank", class_list(std::string(kMaxExpandedBytes, ' ')));
    config.plugins.utilities.emplace("row", class_list("p-1 blank blank blank x"));
    EXPECT_EQ(texts(expand_class_token("row", config)), (Texts{"p-1"}));
}

TEST(PluginExpansion, CopiedPropertiesCountAgainstTheBudget) {
    // A large property map named a thousand times is copied only while the budget lasts.
    TailwindConfig config;
    PluginUtility::Props big;
    // The 100 props are about 50 bytes each, roughly 5,000 bytes per copy, so 1000 copies would
    // far exceed the budget.
    for (int n = 0; n < 100; ++n) {
        big.emplace("Property" + std::to_string(n), std::string(40, 'v'));
    }
    config.plugins.utilities.emplace("big", props(std::move(big)));
    std::string list;
    for (int n = 0; n < 1000; ++n) {
        list += "big ";
    }
    config.plugins.utilities.emplace("many", class_list(list));
    const auto records = expand_class_token("hover:many", config);
    EXPECT_FALSE(records.empty());
    // Fewer than 1000 records shows that copying stopped before every mention of "big" was
    // handled.
    EXPECT_LT(records.size(), 1000u);
    EXPECT_LE(record_bytes(records), kMaxExpandedBytes);
}

// --- variant conditions ----------------------------------------------------------------------

std::vector<ParsedVariant> variants_of(std::string_view token, const TailwindConfig& config) {
    // split returns a pair; only the parsed variants are kept, and the second part is discarded.
    return VariantRegistry(config).split(token).first;
}

using C = RuntimeCondition;

// Expected result for one token: the combined condition, left empty when there are no variants or
// one is unrecognised, and the text of the unrecognised variant.
struct ConditionCase {
    std::string token;
    std::optional<RuntimeCondition> condition;
    std::optional<std::string> unrecognised;
};

class VariantConditions : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(VariantConditions, CombineInWritingOrder) {
    auto config = config_with_default_screens();
    // The custom variant "open" maps to the attribute condition Open == true.
    config.plugins.variants.emplace("open", VariantDefinition{"Open", AttributeValue{true}});
    const auto result = variants_runtime_condition(variants_of(GetParam().token, config));
    EXPECT_EQ(result.condition, GetParam().condition);
    EXPECT_EQ(result.unrecognised, GetParam().unrecognised);
}

// "md" sets a minimum width of 768 with no maximum; "max-md" sets a range from 0 to 768. Several
// variants combine into All in writing order. "attr-[Count=2]" gives the number 2.0. "foo" and
// "attr-x" (which lacks brackets) leave no condition and are reported as the unrecognised text.
INSTANTIATE_TEST_SUITE_P(
    Tokens, VariantConditions,
    ::testing::Values(
        ConditionCase{"p-4", std::nullopt, std::nullopt},
        ConditionCase{"md:p-4", C{C::Width{"md", 768, std::nullopt}}, std::nullopt},
        ConditionCase{"max-md:p-4", C{C::Width{"max-md", 0, 768}}, std::nullopt},
        ConditionCase{"hover:p-4", C{C::Hover{}}, std::nullopt},
        ConditionCase{"md:hover:bg-red-500",
                      C{C::All{{C{C::Width{"md", 768, std::nullopt}}, C{C::Hover{}}}}},
                      std::nullopt},
        ConditionCase{"portrait:touch:dark:active:focus:p-4",
                      C{C::All{{C{C::Orientation{"portrait"}}, C{C::Input{"touch"}},
                                C{C::ColorScheme{"dark"}}, C{C::Active{}}, C{C::Focus{}}}}},
                      std::nullopt},
        // The custom variant's name is not part of the condition.
        ConditionCase{"open:p-4", C{C::Attribute{"Open", AttributeValue{true}}}, std::nullopt},
        ConditionCase{"attr-[Count=2]:p-4", C{C::Attribute{"Count", AttributeValue{2.0}}},
                      std::nullopt},
        ConditionCase{"hover:foo:max-tablet:p-4", std::nullopt, std::string("foo")},
        ConditionCase{"attr-x:hover:p-4", std::nullopt, std::string("attr-x")}));

} // namespace
} // namespace tolv
