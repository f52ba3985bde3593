/*
 * Tests the style record's editing methods and its JSON writer. set_prop, set_helper_prop and
 * remove_prop edit the base entries, and the tests pin both the resulting order and the case where
 * a name argument views storage that the call itself changes. serialize writes the required keys
 * and then each optional member in a fixed order; write_json with a StyleIrJsonParts also records
 * where each optional member lands in the output. The helpers json_of and json_of_rules write a
 * single record or rule list alone, and larger outputs are checked against that text. Condition
 * tests cover each kind's JSON and structural equality, including NaN attribute values.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include <tolv/style_ir.hpp>

namespace tolv {
namespace {

using Cond = RuntimeCondition;

// Works for any record with a write_json(std::string&) member, so part of a larger output can be
// compared with the same record written on its own.
template <typename Record>
std::string json_of(const Record& record) {
    std::string out;
    record.write_json(out);
    return out;
}

// Same as json_of for a rule list, which goes through the free function write_runtime_rules_json
// instead of a member.
std::string json_of_rules(const std::vector<RuntimeRule>& rules) {
    std::string out;
    write_runtime_rules_json(out, rules);
    return out;
}

// Re-setting BackgroundColor3 drops its first entry and appends the new one, so Size, which was
// written later, now comes first.
TEST(StyleIrSetProp, LastSetterWinsAndMovesToTheEnd) {
    StyleIr ir;
    ir.set_prop("BackgroundColor3", "a");
    ir.set_prop("Size", "s");
    ir.set_prop("BackgroundColor3", "b");
    const std::vector<PropEntry> expected{{"Size", "s"}, {"BackgroundColor3", "b"}};
    EXPECT_EQ(ir.base.props, expected);
}

// Every A is removed, not just the first, and the single new A goes after B and C.
TEST(StyleIrSetProp, RemovesEveryEarlierEntryOfTheName) {
    StyleIr ir;
    ir.base.props = {{"A", "1"}, {"B", "2"}, {"A", "3"}, {"C", "4"}};
    ir.set_prop(std::string("A"), "5");
    const std::vector<PropEntry> expected{{"B", "2"}, {"C", "4"}, {"A", "5"}};
    EXPECT_EQ(ir.base.props, expected);
}

// The name may be a reference into the props list itself. Here front().name is Size, which is
// erased and then appended again with value t, so the name must still read Size after its entry is
// gone.
TEST(StyleIrSetProp, NameMayViewAnEntryOfTheRecord) {
    StyleIr ir;
    ir.set_prop("Size", "s");
    ir.set_prop("Visible", "true");
    ir.set_prop(ir.base.props.front().name, "t");
    const std::vector<PropEntry> expected{{"Visible", "true"}, {"Size", "t"}};
    EXPECT_EQ(ir.base.props, expected);

    // A name that views a later duplicate, which is dropped while the earlier one is kept.
    StyleIr twice;
    twice.base.props = {{"A", "1"}, {"B", "2"}, {"A", "3"}, {"C", "4"}, {"A", "5"}};
    // props[2] is the middle of three A entries. The expected list keeps only one A, holding 6 and
    // placed last, so every A is erased and the viewed name is still read as A afterwards.
    twice.set_prop(twice.base.props[2].name, "6");
    const std::vector<PropEntry> once{{"B", "2"}, {"C", "4"}, {"A", "6"}};
    EXPECT_EQ(twice.base.props, once);

    // Tag and prop name both view into the helper that gets updated; the helper keeps one prop
    // whose value is replaced.
    ir.set_helper_prop("uicorner", "CornerRadius", "a");
    ir.set_helper_prop(ir.base.helpers.front().tag, ir.base.helpers.front().props.front().name,
                       "b");
    const std::vector<HelperEntry> helpers{{"uicorner", {{"CornerRadius", "b"}}}};
    EXPECT_EQ(ir.base.helpers, helpers);

    // A new name that views a value, as the list grows past its room and moves its texts.
    StyleIr full;
    // grown is the expected list, built by plain push_back alongside the real calls.
    std::vector<PropEntry> grown;
    // Runs at least 40 times and then until size equals capacity, so the next new name forces the
    // vector to reallocate and move its strings.
    for (int i = 0; i < 40 || full.base.props.size() < full.base.props.capacity(); ++i) {
        full.set_prop("P" + std::to_string(i), "Q" + std::to_string(i));
        grown.push_back({"P" + std::to_string(i), "Q" + std::to_string(i)});
    }
    // Copied before the call, because the expected entry needs the text while back().value is the
    // argument being viewed.
    const std::string last_value = full.base.props.back().value;
    // The name is Q<n>, which matches no P name, so a new entry is appended during the
    // reallocation that moves the viewed text.
    full.set_prop(full.base.props.back().value, "v");
    grown.push_back({last_value, "v"});
    EXPECT_EQ(full.base.props, grown);
}

// Unlike base props, a repeated helper tag is updated where it stands: uicorner stays ahead of
// uipadding. Helper writes never touch base props.
TEST(StyleIrSetHelperProp, UpdatesTheHelperInPlaceAndAppendsNewTags) {
    StyleIr ir;
    ir.set_helper_prop("uicorner", "CornerRadius", "new UDim(0, 4)");
    ir.set_helper_prop("uipadding", "PaddingTop", "new UDim(0, 8)");
    ir.set_helper_prop("uicorner", "CornerRadius", "new UDim(0, 8)");
    const std::vector<HelperEntry> expected{
        {"uicorner", {{"CornerRadius", "new UDim(0, 8)"}}},
        {"uipadding", {{"PaddingTop", "new UDim(0, 8)"}}},
    };
    EXPECT_EQ(ir.base.helpers, expected);
    EXPECT_TRUE(ir.base.props.empty());
}

// Also checks that removing a missing name changes nothing, and that a helper prop sharing the
// name Visible is left alone.
TEST(StyleIrRemoveProp, RemovesOnlyBaseEntriesOfTheName) {
    StyleIr ir;
    ir.set_prop("Size", "s");
    ir.set_prop("Visible", "true");
    ir.set_helper_prop("uistroke", "Visible", "false");
    // A full copy, so the no-op removal and the untouched helpers can be compared against it.
    const StyleIr before = ir;

    ir.remove_prop("Missing");
    EXPECT_EQ(ir, before);

    ir.remove_prop("Visible");
    const std::vector<PropEntry> expected{{"Size", "s"}};
    EXPECT_EQ(ir.base.props, expected);
    EXPECT_EQ(ir.base.helpers, before.base.helpers);

    ir.set_prop("Visible", "true");
    // The name views the entry being removed (Size); only that entry goes, and Visible stays.
    ir.remove_prop(ir.base.props.front().name);
    const std::vector<PropEntry> remaining{{"Visible", "true"}};
    EXPECT_EQ(ir.base.props, remaining);
}

// Optional members are left out entirely, while runtimeClassValue is always written, even when
// false.
TEST(StyleIrJson, NewRecordWritesOnlyTheRequiredKeys) {
    EXPECT_EQ(
        StyleIr{}.serialize(),
        R"j({"base":{"props":[],"helpers":[]},"runtimeRules":[],"runtimeClassValue":false})j");
}

// Fills every optional member so that serialize writes them all. The rule's Text value holds a
// quote and a newline to exercise escaping inside nested effects.
StyleIr record_with_every_part() {
    StyleIr ir;
    ir.set_prop("BackgroundColor3", "Color3.fromRGB(255, 255, 255)");
    ir.set_helper_prop("uicorner", "CornerRadius", "new UDim(0, 4)");
    ir.runtimeRules.push_back(RuntimeRule{
        Cond{Cond::All{{Cond{Cond::Hover{}}, Cond{Cond::Width{"md", 768, std::nullopt}}}}},
        StyleEffectBundle{{{"Text", "say \"hi\"\n"}}, {}},
    });
    ir.runtimeClassValue = true;
    // The fields map, in order, to time, style, direction, delay and property, as the expected
    // JSON shows.
    ir.transition = TransitionSpec{0.15, "Quad", "Out", 0.0, "colors"};
    ir.animation = "spin";
    ir.text = TextSpec{"upper", "underline"};
    ir.margin = MarginSpec{-16.0, 0.5, 1.0, 0.0};
    ir.divide = DivideSpec{"y", 1.0, "Color3.fromRGB(0, 0, 0)", 0.75};
    ir.opacityAlpha = 0.5;
    return ir;
}

// Doubles keep a fractional part (0.0, -16.0), while width bounds are integers (768). The unset
// maxWidth is omitted.
TEST(StyleIrJson, EveryOptionalPartInOrder) {
    const StyleIr ir = record_with_every_part();
    const std::string expected =
        R"j({"base":{"props":[{"name":"BackgroundColor3","value":"Color3.fromRGB(255, 255, 255)"}],)j"
        R"j("helpers":[{"tag":"uicorner","props":[{"name":"CornerRadius","value":"new UDim(0, 4)"}]}]},)j"
        R"j("runtimeRules":[{"condition":{"kind":"all","conditions":[{"kind":"hover"},)j"
        R"j({"kind":"width","alias":"md","minWidth":768}]},)j"
        R"j("effects":{"props":[{"name":"Text","value":"say \"hi\"\n"}],"helpers":[]}}],)j"
        R"j("runtimeClassValue":true,)j"
        R"j("transition":{"time":0.15,"style":"Quad","direction":"Out","delay":0.0,"property":"colors"},)j"
        R"j("animation":"spin","text":{"transform":"upper","decoration":"underline"},)j"
        R"j("margin":{"top":-16.0,"right":0.5,"bottom":1.0,"left":0.0},)j"
        R"j("divide":{"axis":"y","thickness":1.0,"color":"Color3.fromRGB(0, 0, 0)","transparency":0.75},)j"
        R"j("opacityAlpha":0.5})j";
    // The order is base, runtimeRules, runtimeClassValue, then transition, animation, text,
    // margin, divide and opacityAlpha.
    EXPECT_EQ(ir.serialize(), expected);
}

// The run time gets these members as payloads cut out of the record, so each part must be the
// member exactly as it is written alone, wherever the record starts in the text.
TEST(StyleIrJson, PartsAreTheMembersAsWrittenAlone) {
    const StyleIr ir = record_with_every_part();
    // The leading "[" means the record does not start at offset zero, so parts must hold positions
    // in the whole output string.
    std::string out = "[";
    StyleIrJsonParts parts;
    ir.write_json(out, parts);
    // Writing with parts appends exactly what serialize returns.
    EXPECT_EQ(out.substr(1), ir.serialize());
    EXPECT_EQ(parts.runtime_rules.in(out), json_of_rules(ir.runtimeRules));
    EXPECT_EQ(parts.transition.in(out), json_of(*ir.transition));
    // The animation part includes its quotes, because it is the JSON string value itself.
    EXPECT_EQ(parts.animation.in(out), R"("spin")");
    EXPECT_EQ(parts.text.in(out), json_of(*ir.text));
    EXPECT_EQ(parts.margin.in(out), json_of(*ir.margin));
    EXPECT_EQ(parts.divide.in(out), json_of(*ir.divide));

    std::string bare;
    StyleIrJsonParts absent;
    StyleIr{}.write_json(bare, absent);
    // runtimeRules is always written, so its part is "[]". Absent optional members yield empty
    // parts.
    EXPECT_EQ(absent.runtime_rules.in(bare), "[]");
    for (const JsonPart part :
         {absent.transition, absent.animation, absent.text, absent.margin, absent.divide}) {
        EXPECT_TRUE(part.in(bare).empty());
    }
}

// Entries of plain texts take a shorter way: a text needing care on either side, even where the
// name and the value would read as one well-formed text, takes the escaping one.
TEST(StyleIrJson, EntryTextsAreEscapedEachOnItsOwn) {
    // Cases cover a plain entry, empty texts, quote and backslash escapes, invalid byte sequences
    // that become the three-byte sequence shown, a tab after multibyte text, and a 300-character
    // value. The long value checks that length alone does not change the output.
    const std::pair<PropEntry, std::string> cases[] = {
        {{"Size", "new UDim(0, 4)"}, R"j({"name":"Size","value":"new UDim(0, 4)"})j"},
        {{"", ""}, R"j({"name":"","value":""})j"},
        {{"Te\"xt", "a\\b"}, R"j({"name":"Te\"xt","value":"a\\b"})j"},
        {{"Name\xC3", "\xA9"}, "{\"name\":\"Name\xEF\xBF\xBD\",\"value\":\"\xEF\xBF\xBD\"}"},
        {{"Text", "caf\xC3\xA9\t"}, "{\"name\":\"Text\",\"value\":\"caf\xC3\xA9\\t\"}"},
        {{"Text", std::string(300, 'x')},
         "{\"name\":\"Text\",\"value\":\"" + std::string(300, 'x') + "\"}"},
    };
    for (const auto& [entry, expected] : cases) {
        std::string out;
        entry.write_json(out);
        // The name is streamed on failure so the failing case can be identified.
        EXPECT_EQ(out, expected) << entry.name;
    }
}

// A helper whose tag is plain takes a shorter way too; any other tag is escaped.
TEST(StyleIrJson, HelperTagsAreEscapedWhereNeeded) {
    // corner_json is the single-entry form that every expected props array repeats.
    const PropEntry corner{"CornerRadius", "new UDim(0, 4)"};
    const std::string corner_json = R"j({"name":"CornerRadius","value":"new UDim(0, 4)"})j";
    // The cases cover a plain tag, an empty tag with no props, an escaped tag with two props, an
    // invalid trailing byte, and a 300-character tag.
    const std::pair<HelperEntry, std::string> cases[] = {
        {{"uicorner", {corner}}, R"j({"tag":"uicorner","props":[)j" + corner_json + "]}"},
        {{"", {}}, R"j({"tag":"","props":[]})j"},
        {{"ui\"corner\n", {corner, corner}},
         R"j({"tag":"ui\"corner\n","props":[)j" + corner_json + "," + corner_json + "]}"},
        {{"uicorner\xC3", {}}, "{\"tag\":\"uicorner\xEF\xBF\xBD\",\"props\":[]}"},
        {{std::string(300, 't'), {}}, "{\"tag\":\"" + std::string(300, 't') + "\",\"props\":[]}"},
    };
    for (const auto& [helper, expected] : cases) {
        std::string out;
        helper.write_json(out);
        EXPECT_EQ(out, expected) << helper.tag;
    }
}

// A list of entries is its entries as each writes alone, joined by commas, however long the list
// runs and wherever an entry needs escapes or is too long for the shorter way.
TEST(StyleIrJson, EntryListsAreTheEntriesAsWrittenAlone) {
    // Value lengths follow i * 7 % 240, so they vary between 0 and 233. For example, i = 35 gives
    // 245 % 240 = 5.
    std::vector<PropEntry> plain;
    for (std::size_t i = 0; i < 60; ++i) {
        plain.push_back({"Prop" + std::to_string(i), std::string(i * 7 % 240, 'v')});
    }
    std::vector<PropEntry> mixed = plain;
    // mixed adds an escaped entry at the front, a 300-character value at index 20 and a tab entry
    // at the end.
    mixed.insert(mixed.begin(), {"Te\"xt", "a\\b"});
    mixed.insert(mixed.begin() + 20, {"Text", std::string(300, 'x')});
    mixed.push_back({"Text", "caf\xC3\xA9\t"});
    const std::vector<PropEntry> lists[] = {{}, {{"Size", "new UDim(0, 4)"}}, plain, mixed};
    for (const std::vector<PropEntry>& props : lists) {
        std::string elements;
        for (std::size_t i = 0; i < props.size(); ++i) {
            // The expected array joins each entry's standalone JSON with commas.
            elements += (i > 0 ? "," : "") + json_of(props[i]);
        }
        // The same list must appear identically inside an effect bundle and inside a helper.
        EXPECT_EQ(json_of(StyleEffectBundle{props, {}}),
                  R"j({"props":[)j" + elements + R"j(],"helpers":[]})j")
            << props.size();
        EXPECT_EQ(json_of(HelperEntry{"uicorner", props}),
                  R"j({"tag":"uicorner","props":[)j" + elements + "]}")
            << props.size();
    }
}

// Unset fields inside nested specs are omitted; an empty TextSpec is "{}". A non-finite
// opacityAlpha is still written, as null.
TEST(StyleIrJson, PartialOptionalsAndNonFiniteFloats) {
    EXPECT_EQ(json_of(TextSpec{std::nullopt, "strike"}), R"j({"decoration":"strike"})j");
    EXPECT_EQ(json_of(TextSpec{}), "{}");
    EXPECT_EQ(json_of(DivideSpec{"x", 2.0, std::nullopt, std::nullopt}),
              R"j({"axis":"x","thickness":2.0})j");

    StyleIr ir;
    ir.opacityAlpha = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ir.serialize(), R"j({"base":{"props":[],"helpers":[]},"runtimeRules":[],)j"
                              R"j("runtimeClassValue":false,"opacityAlpha":null})j");
}

// Test indexes print as full unsigned integers (even the largest 64-bit value), numeric attributes
// keep ".0", and NaN prints as null. Width writes maxWidth only when it is set.
TEST(RuntimeConditionJson, EachMemberWritesItsKindAndFields) {
    const std::pair<Cond, const char*> cases[] = {
        {Cond{Cond::All{}}, R"j({"kind":"all","conditions":[]})j"},
        {Cond{Cond::Width{"md", 768, std::nullopt}},
         R"j({"kind":"width","alias":"md","minWidth":768})j"},
        {Cond{Cond::Width{"max-md", 0, 768}},
         R"j({"kind":"width","alias":"max-md","minWidth":0,"maxWidth":768})j"},
        {Cond{Cond::Orientation{"portrait"}}, R"j({"kind":"orientation","value":"portrait"})j"},
        {Cond{Cond::Input{"gamepad"}}, R"j({"kind":"input","value":"gamepad"})j"},
        {Cond{Cond::ColorScheme{"dark"}}, R"j({"kind":"color-scheme","value":"dark"})j"},
        {Cond{Cond::Input{"ga\"me\n"}}, R"j({"kind":"input","value":"ga\"me\n"})j"},
        {Cond{Cond::Hover{}}, R"j({"kind":"hover"})j"},
        {Cond{Cond::Active{}}, R"j({"kind":"active"})j"},
        {Cond{Cond::Focus{}}, R"j({"kind":"focus"})j"},
        {Cond{Cond::Attribute{"Open", AttributeValue{true}}},
         R"j({"kind":"attribute","name":"Open","value":true})j"},
        {Cond{Cond::Attribute{"Count", AttributeValue{1.0}}},
         R"j({"kind":"attribute","name":"Count","value":1.0})j"},
        {Cond{Cond::Attribute{"Count", AttributeValue{std::nan("")}}},
         R"j({"kind":"attribute","name":"Count","value":null})j"},
        {Cond{Cond::Attribute{"State", AttributeValue{std::string("open")}}},
         R"j({"kind":"attribute","name":"State","value":"open"})j"},
        {Cond{Cond::Test{18446744073709551615u, false}},
         R"j({"kind":"test","index":18446744073709551615,"expected":false})j"},
    };
    for (const auto& [condition, json] : cases) {
        EXPECT_EQ(json_of(condition), json);
    }
    // A text longer than the conditions written in one piece.
    const std::string long_value(300, 'p');
    // A 300-character value must come out whole, with no truncation.
    EXPECT_EQ(json_of(Cond{Cond::Orientation{long_value}}),
              R"j({"kind":"orientation","value":")j" + long_value + R"j("})j");
}

// An empty list is "[]"; each rule is written as a condition and its effects, in list order.
TEST(RuntimeRulesJson, ListIsAnArrayOfRules) {
    EXPECT_EQ(json_of_rules({}), "[]");
    const std::vector<RuntimeRule> rules{RuntimeRule{Cond{Cond::Focus{}}, {}},
                                         RuntimeRule{Cond{Cond::Test{0, true}}, {}}};
    EXPECT_EQ(json_of_rules(rules),
              R"j([{"condition":{"kind":"focus"},"effects":{"props":[],"helpers":[]}},)j"
              R"j({"condition":{"kind":"test","index":0,"expected":true},)j"
              R"j("effects":{"props":[],"helpers":[]}}])j");
}

// Equality is structural: the children of All compare in order, Test compares its expected flag,
// and a set maxWidth differs from an unset one. Two kinds never match, even with the same field
// text.
TEST(RuntimeConditionEq, StructuralEquality) {
    const Cond hover{Cond::Hover{}};
    const Cond test_true{Cond::Test{1, true}};
    const Cond nested{Cond::All{{test_true, hover}}};
    const Cond shorter{Cond::All{{test_true}}};
    const Cond other_expected{Cond::All{{Cond{Cond::Test{1, false}}, hover}}};
    const Cond reordered{Cond::All{{hover, test_true}}};
    EXPECT_TRUE(nested.eq(nested.clone()));
    EXPECT_FALSE(nested.eq(shorter));
    EXPECT_FALSE(nested.eq(other_expected));
    EXPECT_FALSE(nested.eq(reordered));
    EXPECT_TRUE(Cond{Cond::All{}}.eq(Cond{Cond::All{}}));

    EXPECT_TRUE(Cond{Cond::Active{}}.eq(Cond{Cond::Active{}}));
    EXPECT_FALSE(Cond{Cond::Active{}}.eq(Cond{Cond::Focus{}}));
    EXPECT_FALSE(Cond{Cond::Input{"touch"}}.eq(Cond{Cond::Orientation{"touch"}}));

    const Cond md{Cond::Width{"md", 768, std::nullopt}};
    const Cond md_to_lg{Cond::Width{"md", 768, 1024}};
    EXPECT_FALSE(md.eq(md_to_lg));
    EXPECT_TRUE(md_to_lg.eq(md_to_lg.clone()));
}

// 0.0 equals -0.0. A number never equals a bool or a numeric-looking string. NaN is unequal to
// itself through both eq and ==.
TEST(RuntimeConditionEq, AttributeValuesCompareByAttributeEquality) {
    const auto attribute = [](AttributeValue value) {
        return Cond{Cond::Attribute{"A", std::move(value)}};
    };
    EXPECT_TRUE(attribute(AttributeValue{0.0}).eq(attribute(AttributeValue{-0.0})));
    EXPECT_FALSE(attribute(AttributeValue{1.0}).eq(attribute(AttributeValue{true})));
    EXPECT_FALSE(attribute(AttributeValue{std::string("1")}).eq(attribute(AttributeValue{1.0})));
    const Cond nan = attribute(AttributeValue{std::nan("")});
    EXPECT_FALSE(nan.eq(nan));
    EXPECT_FALSE(nan == nan.clone());

    // The inequality reaches records that hold the condition.
    StyleIr ir;
    ir.runtimeRules.push_back(RuntimeRule{nan, {}});
    // One NaN attribute deep in a rule makes the whole record unequal to its own clone.
    EXPECT_NE(ir, ir.clone());
}

TEST(SizeAxisValue, FactoriesFillTheOtherHalfWithZero) {
    // The parentheses keep the braced initialiser's comma from splitting the macro arguments.
    EXPECT_EQ(SizeAxisValue::from_scale("0.5"), (SizeAxisValue{"0.5", "0"}));
    EXPECT_EQ(SizeAxisValue::from_offset("16"), (SizeAxisValue{"0", "16"}));
}

} // namespace
} // namespace tolv
