// Payloads laid out straight from a style record must be exactly what the compact JSON of the
// same members prints as when it is laid out after being written: the same text, line starts and
// depth, and the same refusal when the nesting is too deep to follow.
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

#include <tolv/class_resolution.hpp>
#include <tolv/default_config.hpp>
#include <tolv/json/json_writer.hpp>
#include <tolv/style_ir.hpp>

#include "ir_json_layout.hpp"
#include "syntax/json_layout.hpp"
#include "syntax/printer.hpp"
#include "transform/snippets.hpp"

namespace tolv {
namespace {

using LayOut = std::function<void(syntax::JsonLayout&)>;

// Copies the line starts into a vector so that two prints can be compared with one `EXPECT_EQ`.
std::vector<std::uint32_t> starts_of(const syntax::JsxVerbatim& print) {
    return {print.line_starts.begin(), print.line_starts.end()};
}

// `compact` is the member's JSON as the record writes it; `lay_out` writes the same member laid
// out. Both go through one scratch, as in a transform.
void laid_out_alike(const std::string& compact, const LayOut& lay_out,
                    syntax::PrintScratch& scratch) {
    syntax::Arena arena;
    // Reads the compact JSON and lays it out; a null result means it refused, which the assertion
    // turns into a failure here.
    const syntax::JsxVerbatim* written = syntax::print_written_json(arena, compact, scratch);
    ASSERT_NE(written, nullptr) << compact;
    // Owned copies of the first print's text and line starts, taken before the same scratch is
    // used again for the direct layout.
    const std::string text(written->text);
    const std::vector<std::uint32_t> starts = starts_of(*written);
    syntax::JsonLayout layout(scratch, compact);
    lay_out(layout);
    // Builds the laid-out verbatim node in the arena, or null when the layout refused.
    const syntax::JsxVerbatim* laid_out = layout.finish(arena);
    ASSERT_NE(laid_out, nullptr) << compact;
    // Text, line starts and depth must all agree; matching text alone would miss a differently
    // counted line or nesting level.
    EXPECT_EQ(laid_out->text, text) << compact;
    EXPECT_EQ(starts_of(*laid_out), starts) << compact;
    EXPECT_EQ(laid_out->depth, written->depth) << compact;
}

template <typename Value>
LayOut laying_out(const Value& value) {
    // Captures `value` by reference, so the returned function must be called while the value is
    // still alive; each caller uses it at once, on a local.
    return [&value](syntax::JsonLayout& layout) { lay_out_json(layout, value); };
}

// Serves any record with a `write_json` member; the overload below covers rule lists, which are
// written by a free function.
template <typename Record>
std::string compact_of(const Record& record) {
    std::string out;
    record.write_json(out);
    return out;
}

std::string compact_of(const std::vector<RuntimeRule>& rules) {
    std::string out;
    write_runtime_rules_json(out, rules);
    return out;
}

// The JSON of an array of names, as the payload of scaled properties writes it.
std::string names_json(std::span<const std::string_view> names) {
    std::string compact = "[";
    for (const std::string_view name : names) {
        // Puts a comma before every name but the first. After `["Size"` the size is above 1, so a
        // comma follows. An empty name still writes `""`, so this test holds for it too.
        compact += compact.size() > 1 ? "," : "";
        json::write_json_string(compact, name);
    }
    compact += ']';
    return compact;
}

// Builds a rule with no effects unless effects are passed in.
RuntimeRule rule(RuntimeCondition::Member condition, StyleEffectBundle effects = {}) {
    return RuntimeRule{RuntimeCondition{std::move(condition)}, std::move(effects)};
}

TEST(LaidOutPayloads, RulesOfEveryConditionKindAreWhatTheirJsonLaysOutAs) {
    // Two parts, as the braces show: property and value pairs, then named entries that each carry
    // their own pairs, one of them with none.
    const StyleEffectBundle effects{
        {{"BackgroundColor3", "Color3.fromRGB(29, 41, 61)"}, {"Size", "UDim2.fromOffset(0, 40)"}},
        {{"uipadding", {{"PaddingLeft", "new UDim(0, 16)"}}}, {"uicorner", {}}}};
    // An `All` holding a `Hover` and an empty `All`, so that nesting and an empty inner list are
    // both laid out.
    RuntimeCondition::All nested{
        {RuntimeCondition{RuntimeCondition::Hover{}}, RuntimeCondition{RuntimeCondition::All{}}}};
    // The cases are: no rules; each condition kind; a width with and without an upper bound;
    // attribute values that are text, boolean, negative and whole numbers; tests; and a nested
    // `All`.
    const std::vector<std::vector<RuntimeRule>> cases = {
        {},
        {rule(RuntimeCondition::ColorScheme{"dark"}, effects)},
        {rule(RuntimeCondition::Hover{}), rule(RuntimeCondition::Active{}),
         rule(RuntimeCondition::Focus{}, effects)},
        {rule(RuntimeCondition::Width{"md", 768, std::nullopt}, effects),
         rule(RuntimeCondition::Width{"only-sm", 640, 768})},
        {rule(RuntimeCondition::Orientation{"portrait"}), rule(RuntimeCondition::Input{"touch"})},
        {rule(RuntimeCondition::Attribute{"State", AttributeValue{std::string("closing")}}),
         rule(RuntimeCondition::Attribute{"Open", AttributeValue{true}}),
         rule(RuntimeCondition::Attribute{"Level", AttributeValue{-2.5}}, effects),
         rule(RuntimeCondition::Attribute{"Count", AttributeValue{3.0}})},
        {rule(RuntimeCondition::Test{0, true}, effects), rule(RuntimeCondition::Test{17, false})},
        {rule(nested, effects)},
    };
    // One scratch serves every case, so anything one case leaves behind in it must not change how
    // the next is laid out.
    syntax::PrintScratch scratch;
    for (const std::vector<RuntimeRule>& rules : cases) {
        laid_out_alike(compact_of(rules), laying_out(rules), scratch);
    }
}

TEST(LaidOutPayloads, TextsThatNeedEscapesAreWrittenAsTheRecordWritesThem) {
    // Escapes in one text of a payload must not change how its plain texts are written, each
    // text of a member escaped or not on its own.
    const std::vector<RuntimeRule> rules = {
        rule(
            RuntimeCondition::Attribute{"Quote\"d", AttributeValue{std::string("a\\b\nc\x01")}},
            StyleEffectBundle{{{"Text", "\"Hello\""}, {"Name", "plain"}, {"Na\\me", "plain"}}, {}}),
        rule(RuntimeCondition::Input{"tab\there"}),
        rule(RuntimeCondition::Attribute{"State", AttributeValue{std::string("clo\"sing")}}),
        rule(RuntimeCondition::Attribute{"State", AttributeValue{std::string("open")}}),
        rule(RuntimeCondition::Attribute{"Open", AttributeValue{false}}),
        rule(RuntimeCondition::Attribute{"Level", AttributeValue{-2.5}}),
        rule(RuntimeCondition::ColorScheme{"dark"}),
        rule(RuntimeCondition::Hover{})};
    syntax::PrintScratch scratch;
    laid_out_alike(compact_of(rules), laying_out(rules), scratch);
    // A bare JSON string is also a payload; its quotes must be escaped alike on both paths.
    const std::string animation = "spin \"fast\"";
    std::string compact;
    json::write_json_string(compact, animation);
    laid_out_alike(compact, laying_out(std::string_view(animation)), scratch);
}

TEST(LaidOutPayloads, RecordMembersAreWhatTheirJsonLaysOutAs) {
    syntax::PrintScratch scratch;
    // A record whose numbers include a zero, laid out like its written JSON.
    const TransitionSpec transition{0.2, "Quad", "Out", 0.0, "opacity"};
    laid_out_alike(compact_of(transition), laying_out(transition), scratch);
    // The three text records cover both optional members absent, one set, and both set.
    for (const TextSpec& text :
         {TextSpec{}, TextSpec{"uppercase", std::nullopt}, TextSpec{"lowercase", "underline"}}) {
        laid_out_alike(compact_of(text), laying_out(text), scratch);
    }
    // Negative numbers are unary operators one level deeper than the number.
    const MarginSpec margin{-8.0, 0.5, 1e-7, -1e20};
    // Covers a negative value, a fraction, a very small value and a very large negative one, each
    // printed in whatever form the record writes.
    laid_out_alike(compact_of(margin), laying_out(margin), scratch);
    // One divide record leaves its optional members empty; the other sets them and has a negative
    // number.
    for (const DivideSpec& divide : {DivideSpec{"x", 1.0, std::nullopt, std::nullopt},
                                     DivideSpec{"y", -2.0, "Color3.fromRGB(0, 0, 0)", 0.25}}) {
        laid_out_alike(compact_of(divide), laying_out(divide), scratch);
    }
    // The name lists cover one name, several including one with a quote to escape, and none, which
    // writes `[]`.
    for (const std::vector<std::string_view>& list :
         {std::vector<std::string_view>{"Size"},
          std::vector<std::string_view>{"Size", "Position", "Te\"xt"},
          std::vector<std::string_view>{}}) {
        const std::span<const std::string_view> names(list);
        laid_out_alike(names_json(names), laying_out(names), scratch);
    }
}

TEST(LaidOutPayloads, WrittenJsonIsWhatPlainGivesForTheSameText) {
    // ASCII payloads are laid out from their value, others are read: both as `plain` prints them.
    for (const std::vector<std::string_view>& list :
         {std::vector<std::string_view>{"Size", "Position"},
          std::vector<std::string_view>{"Taille \u00e9"},
          std::vector<std::string_view>{"Line\xE2\x80\xA8"
                                        "Break"}}) {
        const std::span<const std::string_view> names(list);
        const std::string compact = names_json(names);
        syntax::Arena arena;
        transform::ValueExpressions values(arena);
        const auto* written =
            syntax::dyn<syntax::JsxVerbatim>(values.written_json(compact, laying_out(names)));
        transform::ValueExpressions other(arena);
        // The reference result comes from a second `ValueExpressions` that has only the compact
        // text.
        const auto* plain = syntax::dyn<syntax::JsxVerbatim>(other.plain(compact));
        ASSERT_TRUE(written != nullptr && plain != nullptr) << compact;
        EXPECT_EQ(written->text, plain->text) << compact;
        EXPECT_EQ(starts_of(*written), starts_of(*plain)) << compact;
        EXPECT_EQ(written->depth, plain->depth) << compact;
    }
}

TEST(LaidOutPayloads, FlatObjectsAreWhatTheirJsonLaysOutAs) {
    // Texts, numbers (a negative one a level deeper) and words, alone and as items.
    syntax::PrintScratch scratch;
    const auto flat = [](syntax::JsonLayout& layout) {
        // A third member of `false` writes the value bare. So `-3` and `true` appear unquoted,
        // while `x` is quoted, as the compact text shows.
        layout.flat_object({{"a", "x"}, {"n", "-3", false}, {"w", "true", false}});
    };
    laid_out_alike(R"({"a":"x","n":-3,"w":true})", flat, scratch);
    // An array of two flat objects, each announced by `item()` before it is written.
    laid_out_alike(R"([{"a":"x","n":-3,"w":true},{"b":"y"}])",
                   [&](syntax::JsonLayout& layout) {
                       layout.open_array();
                       layout.item();
                       flat(layout);
                       layout.item();
                       layout.flat_object({{"b", "y"}});
                       layout.close_array();
                   },
                   scratch);
    // Arrays of them in one piece, empty, of one and of several, nested in an object.
    using Members = std::array<syntax::JsonLayout::FlatMember, 2>;
    // Taken in pairs as text and number, giving (`a`, -1), (`bc`, -2) and (`d`, 3).
    const std::vector<std::string> texts = {"a", "-1", "bc", "-2", "d", "3"};
    // A count of 0 gives `{"k":[]}`, and a count of 1 gives `{"k":[{"t":"a","n":-1}]}`.
    for (const std::size_t count : {0, 1, 3}) {
        std::string compact = R"({"k":[)";
        for (std::size_t i = 0; i < count; ++i) {
            compact += std::string(i > 0 ? "," : "") + R"({"t":")" + texts[2 * i] + R"(","n":)" +
                       texts[2 * i + 1] + "}";
        }
        compact += "]}";
        laid_out_alike(
            compact,
            [&](syntax::JsonLayout& layout) {
                layout.open_object();
                layout.key("k");
                // Asks the generator for each of `count` objects by index; each object has two
                // members, the number written bare.
                layout.flat_objects<2>(count, [&](std::size_t i) {
                    return Members{{{"t", texts[2 * i]}, {"n", texts[2 * i + 1], false}}};
                });
                layout.close_object();
            },
            scratch);
    }
}

// Conditions nested `levels` deep, each all of one more.
RuntimeCondition nested_conditions(int levels, bool innermost_empty) {
    // The innermost level is an empty `All` or an `All` holding one `Hover`; each further level
    // wraps the previous one in another `All`.
    RuntimeCondition condition{RuntimeCondition::All{}};
    if (!innermost_empty) {
        condition =
            RuntimeCondition{RuntimeCondition::All{{RuntimeCondition{RuntimeCondition::Hover{}}}}};
    }
    // Starts at 1 because the innermost level is already built. With `levels` = 3 and a non-empty
    // innermost level, this gives `All{All{All{Hover}}}`.
    for (int i = 1; i < levels; ++i) {
        condition = RuntimeCondition{RuntimeCondition::All{{std::move(condition)}}};
    }
    return condition;
}

TEST(LaidOutPayloads, NestingIsFollowedAsFarAsTheWrittenLayoutFollowsIt) {
    syntax::PrintScratch scratch;
    // Each level of conditions opens an object and an array; the rules open two more.
    for (const int levels : {1, 5, 14, 15, 16, 17}) {
        for (const bool innermost_empty : {true, false}) {
            const std::vector<RuntimeRule> rules = {
                RuntimeRule{nested_conditions(levels, innermost_empty), {}}};
            const std::string compact = compact_of(rules);
            syntax::Arena arena;
            // The written path decides whether this depth can be followed, and the direct layout
            // is held to that decision.
            const bool written = syntax::print_written_json(arena, compact, scratch) != nullptr;
            if (written) {
                laid_out_alike(compact, laying_out(rules), scratch);
                continue;
            }
            syntax::JsonLayout layout(scratch, compact);
            lay_out_json(layout, rules);
            // When the written path refuses, the direct layout must refuse too, rather than print
            // something the written path would not.
            EXPECT_EQ(layout.finish(arena), nullptr) << levels;
        }
    }
}

TEST(LaidOutPayloads, CataloguePayloadsAreWhatTheirJsonLaysOutAs) {
    syntax::PrintScratch scratch;
    // The built-in configuration, so the payloads are the ones real class names produce.
    const TailwindConfig& config = default_config_ref();
    for (const std::string_view token :
         {"hover:bg-red-500", "dark:text-white", "md:p-4", "portrait:hidden", "active:opacity-50",
          "focus:rounded-lg", "transition-opacity", "uppercase", "underline", "-m-2", "mx-auto",
          "divide-x-2", "divide-y", "animate-spin", "touch:w-full", "group-hover:border-2"}) {
        std::vector<Diagnostic> ignored;
        // Each token is resolved alongside two fixed variant tokens, so its payload is laid out
        // together with others rather than alone.
        const std::string_view tokens[] = {token, "hover:bg-blue-400", "dark:md:p-2"};
        // Diagnostics are discarded; only the payloads are compared.
        const StyleIr style = resolve_class_tokens(tokens, config, "textlabel", ignored);
        laid_out_alike(compact_of(style.runtimeRules), laying_out(style.runtimeRules), scratch);
        // The optional records are checked only when the tokens produced them.
        if (style.transition) {
            laid_out_alike(compact_of(*style.transition), laying_out(*style.transition), scratch);
        }
        if (style.text) {
            laid_out_alike(compact_of(*style.text), laying_out(*style.text), scratch);
        }
        if (style.margin) {
            laid_out_alike(compact_of(*style.margin), laying_out(*style.margin), scratch);
        }
        if (style.divide) {
            laid_out_alike(compact_of(*style.divide), laying_out(*style.divide), scratch);
        }
    }
}

} // namespace
} // namespace tolv
