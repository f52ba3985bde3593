/*
 * Tests of how className strings are found in a module and measured. Each row writes its source
 * with «» marks; parse_marked strips them and returns the plain source with the marked ranges, and
 * expected_contexts pairs those ranges with the row's Expected entries to build the
 * ClassNameContext values that collect_class_name_contexts must return. A source that parses is
 * read by the syntax-tree scan, which tree_class_name_contexts reports by returning a value.
 * Appending kBreak makes a source fail to parse, so the character-by-character lexical scan reads
 * it instead. Further tests cover UTF-16 offsets, the lookup of a cursor position, and the
 * splitting of strings into class tokens.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include <tolv/class_name_contexts.hpp>
#include <tolv/text/utf8.hpp>

#include "editor/context_recorder.hpp"
#include "marked_source.hpp"

namespace tolv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::parse_marked;

// What a row expects of one context besides its range, which the row's «» marks give.
struct Expected {
    // The raw text between the quotes, left as written: the "escapes stay raw" row expects a
    // backslash and a quote, not a decoded quote.
    std::string value;
    // The tag of a supported host element. It is nullopt for components, for tags the scan cannot
    // tie to the string, and for sources where no '<' comes before the attribute.
    std::optional<std::string> host;
    // Set on a template part that comes right after an interpolation, such as " c" in `a ${b} c`.
    bool follows = false;
    // Set on a template part that comes right before an interpolation, such as "a " in `a ${b} c`.
    bool precedes = false;
};

// One table row. The name labels its failures, and the contexts list holds one Expected per «»
// pair, in the order of the marks.
struct ContextCase {
    std::string name;
    std::string marked;
    std::vector<Expected> contexts;
};

// Pairs the i-th mark with the i-th Expected. A count mismatch fails under "row marks", and the
// loop stops at the shorter list so that no index runs past either.
std::vector<ClassNameContext> expected_contexts(const ContextCase& c) {
    const auto marked = parse_marked(c.marked);
    EXPECT_EQ(marked.ranges.size(), c.contexts.size()) << "row marks";
    std::vector<ClassNameContext> contexts;
    for (std::size_t i = 0; i < c.contexts.size() && i < marked.ranges.size(); ++i) {
        contexts.push_back({c.contexts[i].value, c.contexts[i].host, marked.ranges[i].start,
                            marked.ranges[i].end, c.contexts[i].follows, c.contexts[i].precedes});
    }
    return contexts;
}

// Which scan a row must go through. Any skips that check, so one table can mix sources that parse
// with broken ones.
enum class Path { Tree, Lexical, Any };

// Checks the scan path first, when one is asked for, so that a row cannot pass through the wrong
// scan by accident.
void expect_contexts(const std::vector<ContextCase>& cases, Path path = Path::Any) {
    for (const ContextCase& c : cases) {
        const std::string source = parse_marked(c.marked).source;
        if (path != Path::Any) {
            // A value here means the tree scan took the source, so a Lexical row requires this
            // call to fail.
            EXPECT_EQ(editor::tree_class_name_contexts(source).has_value(), path == Path::Tree)
                << c.name << ": scan path";
        }
        EXPECT_EQ(collect_class_name_contexts(source), expected_contexts(c)) << c.name;
    }
}

// Shorthand for rows that expect no host.
const std::optional<std::string> none;

TEST(ClassNameContexts, SyntaxTreeScan) {
    expect_contexts(
        {
            {"host string",
             R"(<frame className="«bg-red-500 p-4»" />)",
             {{"bg-red-500 p-4", "frame"}}},
            {"single quotes", R"(<textlabel className='«p-4»' />)", {{"p-4", "textlabel"}}},
            {"escapes stay raw",
             R"(const a = <frame className={"«a\"b»"} />;)",
             {{R"(a\"b)", "frame"}}},
            {"empty string", R"(<frame className="«»" />)", {{"", "frame"}}},
            {"component", R"(<Card className="«p-4»" />)", {{"p-4", none}}},
            {"member component", R"(<Ui.Card className="«p-4»" />)", {{"p-4", none}}},
            {"non-ASCII upper case component", R"(<Élan className="«p-4»" />)", {{"p-4", none}}},
            {"unsupported element, supported child",
             R"(<div className="p-4"><frame className="«m-2»" /></div>)",
             {{"m-2", "frame"}}},
            {"lower-case helper tag", R"(<uicorner className="p-4" />)", {}},
            {"namespaced element", R"(<ui:card className="p-4" />)", {}},
            {"namespaced and spread attributes are skipped",
             R"(<frame {...props} a:className="x" className="«p-4»" />)",
             {{"p-4", "frame"}}},
            {"name is case-sensitive", R"(<frame classname="x" class="y" />)", {}},
            {"every className attribute counts",
             R"(<frame className="«a»" className={"«b»"} />)",
             {{"a", "frame"}, {"b", "frame"}}},
            {"empty container, element value, no value",
             R"(<><frame className={} /><frame className=<frame /> /><frame className /></>)",
             {}},
            {"conditional",
             R"(<frame className={cond ? "«a»" : "«b»"} />)",
             {{"a", "frame"}, {"b", "frame"}}},
            {"operators",
             R"(<frame className={("«a»" + "«b»" || "«c»" && "«d»") ?? "«e»"} />)",
             {{"a", "frame"}, {"b", "frame"}, {"c", "frame"}, {"d", "frame"}, {"e", "frame"}}},
            {"other operators give nothing", R"(<frame className={"a" - "b"} />)", {}},
            {"call, object and spread",
             R"(<frame className={cn("«a»", { "«b»": x, «c»: y, ["«d»"]: z, 1: w, e, f() {} }, ...[`«e»`])} />)",
             {{"a", "frame"}, {"b", "frame"}, {"c", "frame"}, {"d", "frame"}, {"e", "frame"}}},
            {"array with hole and spread",
             R"(<frame className={["«a»", , ...rest, "«b»"]} />)",
             {{"a", "frame"}, {"b", "frame"}}},
            {"object spread", R"(<frame className={{ ...{ «a»: 1 } }} />)", {{"a", "frame"}}},
            {"template parts around an interpolation",
             "<frame className={`«a »${b}« c»`} />",
             {{"a ", "frame", false, true}, {" c", "frame", true, false}}},
            {"template of one interpolation",
             "<frame className={`«»${b}«»`} />",
             {{"", "frame", false, true}, {"", "frame", true, false}}},
            {"interpolation walked between its parts",
             "<frame className={`«p-4 »${on ? \"«bg-red-500»\" : \"«»\"}«»`} />",
             {{"p-4 ", "frame", false, true},
              {"bg-red-500", "frame"},
              {"", "frame"},
              {"", "frame", true, false}}},
            {"tagged template gives nothing", "<frame className={tw`p-4`} />", {}},
            {"wrappers",
             R"(<frame className={(("«a»" as string)! satisfies string)} />)",
             {{"a", "frame"}}},
            {"as const", R"(<frame className={"«a»" as const} />)", {{"a", "frame"}}},
            {"arrow expression body", R"(<frame className={() => "«c»"} />)", {{"c", "frame"}}},
            {"returns of the body, not of nested functions",
             R"(<frame className={() => { if (x) return "«a»"; const f = () => { return "z"; }; return "«b»"; }} />)",
             {{"a", "frame"}, {"b", "frame"}}},
            {"function expression body",
             R"(<frame className={function () { function g() { return "z"; } for (;;) { return "«a»"; } }} />)",
             {{"a", "frame"}}},
            {"returns inside constructors and getters count, methods do not",
             R"(<frame className={() => { class K { constructor() { return "«a»"; } m() { return "z"; } get g() { return "y"; } } const o = { get p() { return "«b»"; }, m() { return "x"; } }; return; }} />)",
             {{"a", "frame"}, {"b", "frame"}}},
            {"identifiers and members give nothing", R"(<frame className={styles.card} />)", {}},
            {"nested elements after their parent",
             R"(<frame className="«a»"><Card className="«c»"><textbox className="«d»" /></Card></frame>)",
             {{"a", "frame"}, {"c", none}, {"d", "textbox"}}},
        },
        Path::Tree);
}

// The nested element's string comes before its parent's in the text but after it in the walk.
TEST(ClassNameContexts, NestedElementComesAfterItsParentsOwnStrings) {
    // In x ? <textlabel className="b" /> : "a", the "b" comes first in the text. The result
    // follows the walk instead: the parent's own strings come first, then those of the elements
    // inside it.
    const auto contexts = collect_class_name_contexts(
        R"(<frame className={x ? <textlabel className="b" /> : "a"} />)");
    ASSERT_EQ(contexts.size(), 2u);
    EXPECT_EQ(contexts[0].value, "a");
    EXPECT_EQ(contexts[1].value, "b");
}

// A stray '<' at the end makes every source below fail to parse.
constexpr std::string_view kBreak = "\nconst broken = <";

// Lexical-scan rules. Blanks may surround '='. An identifier character before the name rejects it,
// but a '-' prefix is accepted. Strings and templates end at a line feed, and comments are scanned
// as code. The host comes from the last '<' before the attribute, which in `x={1 < 2}` is the
// comparison, so no host is found.
TEST(ClassNameContexts, LexicalScanOfBrokenSources) {
    // Appending kBreak makes the text fail to parse, so only the lexical scan can produce these
    // contexts.
    const auto broken = [](std::string text) { return text += kBreak; };
    expect_contexts(
        {
            {"blanks around the equals sign",
             broken("<frame className = '«p-4»' />"),
             {{"p-4", "frame"}}},
            {"identifier before the name", broken(R"(<frame myclassName="x" />)"), {}},
            {"colon instead of equals", broken(R"(const o = { className: "x" };)"), {}},
            {"dashed prefix counts", broken(R"(<frame data-className="«x»" />)"), {{"x", "frame"}}},
            {"unterminated string ends at its line",
             broken("<frame className=\"«p-4 m-2»\nrest"),
             {{"p-4 m-2", "frame"}}},
            {"template cut at a line feed",
             broken("<frame className=`«p-4»\nm-2` />"),
             {{"p-4", "frame"}}},
            {"string in a template interpolation",
             broken("<textlabel className={`«p-4 »${active ? \"«bg-red-500»\" : \"«»\"}«»`} />"),
             {{"p-4 ", "textlabel", false, true},
              {"bg-red-500", "textlabel"},
              {"", "textlabel"},
              {"", "textlabel", true, false}}},
            {"interpolation cut at a line feed",
             broken("<frame className={`«a»${x«»\n}`} />"),
             {{"a", "frame", false, true}, {"", "frame", true, false}}},
            {"braces",
             broken(R"(<Card className={cn({ "«a»": x }, '«b»')} />)"),
             {{"a", none}, {"b", none}}},
            {"comments are code", broken(R"(// className="«c»")"), {{"c", none}}},
            {"host from the last '<'",
             broken(R"(a < b; <frame x={1 < 2} className="«c»" />)"),
             {{"c", none}}},
            {"escaped quote", broken(R"(<frame className="«a\"b»" />)"), {{R"(a\"b)", "frame"}}},
            {"no value", broken(R"(<frame className={1} className=x className = )"), {}},
        },
        Path::Lexical);
}

// Each source ends in a backslash inside an unterminated string, where an escape would otherwise
// step one byte past the end. The marked range must stop exactly at the end of the text, with the
// backslash included.
TEST(ClassNameContexts, LexicalScanStopsAtTheEndOfTheText) {
    for (const std::string_view marked : {
             "<frame className=\"«a\\»",
             "<frame className=`«a\\»",
             "<frame className={\"«a\\»",
             "<frame className=`«a»${\"«b\\»",
         }) {
        const auto source = parse_marked(marked);
        const auto contexts = collect_class_name_contexts(source.source);
        // The scan may find further contexts after the marked ones, so only the marked prefix is
        // compared.
        ASSERT_GE(contexts.size(), source.ranges.size()) << marked;
        for (std::size_t i = 0; i < source.ranges.size(); ++i) {
            EXPECT_EQ(contexts[i].start, source.ranges[i].start) << marked;
            EXPECT_EQ(contexts[i].end, source.ranges[i].end) << marked;
        }
    }
}

// For simple files the character scan finds what the tree scan finds.
TEST(ClassNameContexts, LexicalScanAgreesWithTheTreeOnSimpleFiles) {
    // Each source parses on its own, so the tree scan reads it. The same source with kBreak
    // appended must give identical contexts from the lexical scan, and that includes the
    // byte-order mark and the emoji.
    for (const std::string_view source : {
             R"(<frame className="bg-red-500 p-4" />)",
             R"(<Card className='p-4' />)",
             "<frame className={`a ${b} c`} />",
             "<textlabel className={`p-4 ${on ? \"bg-red-500\" : \"\"}`} />",
             R"(<frame className={cond ? "a" : "b"}><textbox className="c" /></frame>)",
             "\xEF\xBB\xBF<frame className=\"\xF0\x9F\x98\x80 p-4\" />",
         }) {
        // Requires a non-empty result, so that the comparison below cannot pass on two empty
        // lists.
        const auto tree = collect_class_name_contexts(source);
        ASSERT_FALSE(tree.empty()) << source;
        EXPECT_EQ(collect_class_name_contexts(std::string(source) + std::string(kBreak)), tree)
            << source;
    }
}

// Every offset is counted in UTF-16 units of the text as the caller passed it. A two-, three-byte
// or byte-order-mark character counts as one unit and a four-byte character as two, both in the
// tree scan and in the broken sources.
TEST(ClassNameContexts, OffsetsCountUtf16UnitsOfTheCallersText) {
    expect_contexts({
        {"byte-order mark", "\xEF\xBB\xBF<frame className=\"«p-4»\" />", {{"p-4", "frame"}}},
        {"byte-order mark, broken",
         "\xEF\xBB\xBF<frame className=\"«p-4»\" />" + std::string(kBreak),
         {{"p-4", "frame"}}},
        {"two- and three-byte characters",
         "const s = \"é€\"; <frame className=\"«p-4»\" />",
         {{"p-4", "frame"}}},
        {"astral character", "// 😀\n<frame className=\"«p-4»\" />", {{"p-4", "frame"}}},
        {"astral character inside the value",
         "<frame className=\"«😀 p-4»\" />",
         {{"😀 p-4", "frame"}}},
        {"astral character, broken",
         "// 😀\n<frame className=\"«p-4»\" />" + std::string(kBreak),
         {{"p-4", "frame"}}},
    });
    // The mark shifts every offset by one unit, the emoji by two.
    const auto plain = collect_class_name_contexts(R"(<frame className="p-4" />)");
    // The byte-order mark is three bytes but one unit, so the only effect is a shift of exactly
    // one.
    const auto marked = collect_class_name_contexts("\xEF\xBB\xBF<frame className=\"p-4\" />");
    ASSERT_EQ(plain.size(), 1u);
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(marked[0].start, plain[0].start + 1);
}

TEST(ClassNameContexts, MalformedUtf8NeverSplitsACharacter) {
    // A lone continuation byte is one character; a truncated sequence before the quote is too.
    const auto contexts = collect_class_name_contexts("\x80<frame className=\"a\xE2\x82\" />");
    ASSERT_EQ(contexts.size(), 1u);
    EXPECT_EQ(contexts[0].value, "a\xE2\x82");
    EXPECT_EQ(contexts[0].start, 19u);
    EXPECT_EQ(contexts[0].end, 21u);
}

// The units before every byte of `text` (nothing inside a character), counted in one pass.
std::vector<std::optional<std::uint32_t>> units_at_each_byte(std::string_view text) {
    std::vector<std::optional<std::uint32_t>> units(text.size() + 1);
    std::uint32_t count = 0;
    for (std::size_t byte = 0; byte < text.size();) {
        units[byte] = count;
        const text::Utf8Char c = text::decode_utf8(text, byte);
        // The loop steps by the decoded length, so the index only ever lands on the first byte of
        // a character.
        byte += c.length;
        count += c.utf16_length();
    }
    units[text.size()] = count;
    return units;
}

// Builds runs of 0 to 36 'a's, each followed by a piece from a fixed cycle: a two-, three- and
// four-byte character, a lone continuation byte and a truncated sequence. Queries every 7 bytes,
// up to one past the end, are run forwards and then backwards. The one counter must agree with the
// reference whatever order the earlier queries came in.
TEST(Utf16Counter, AgreesWithDecodingFromTheStartInAnyQueryOrder) {
    // Long ASCII runs between characters of every length and malformed bytes, over many
    // checkpoint strides, so that queries land on both sides of each kind of character.
    std::string text;
    const std::string_view pieces[] = {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\x80",
                                       "\xE2\x82"};
    for (int i = 0; i < 600; ++i) {
        text.append(static_cast<std::size_t>(i % 37), 'a');
        text += pieces[i % std::size(pieces)];
    }
    std::vector<std::size_t> queries;
    for (std::size_t at = 0; at <= text.size() + 1; at += 7) {
        queries.push_back(at);
    }
    std::vector<std::size_t> backwards(queries.rbegin(), queries.rend());
    queries.insert(queries.end(), backwards.begin(), backwards.end());
    const auto reference = units_at_each_byte(text);
    editor::Utf16Counter counter(text);
    for (const std::size_t at : queries) {
        // A query past the end of the text expects nullopt, just as one inside a character does.
        const auto expected = at > text.size() ? std::nullopt : reference[at];
        ASSERT_EQ(counter.units_before(at), expected) << "byte " << at;
    }
}

// A context's range is closed at both ends. With "ab" at offset a, a+2 is its closing quote and
// still matches, a-1 (the opening quote) and a+3 (the space between the two strings) match
// nothing, and so does an offset past the text.
TEST(ClassNameContextAtPosition, BothEndsCountAndTheEarlierContextWins) {
    const std::string_view source = R"(<frame className={x ? "ab" : "cd"} />)";
    const auto at = [&](std::uint32_t position) {
        const auto context = class_name_context_at_position(source, position);
        return context ? context->value : std::string("-");
    };
    const std::uint32_t a = static_cast<std::uint32_t>(source.find("ab"));
    const std::uint32_t c = static_cast<std::uint32_t>(source.find("cd"));
    EXPECT_EQ(at(a - 1), "-");
    EXPECT_EQ(at(a), "ab");
    EXPECT_EQ(at(a + 2), "ab");
    EXPECT_EQ(at(a + 3), "-"); // between the two strings
    EXPECT_EQ(at(c), "cd");
    EXPECT_EQ(at(c + 2), "cd");
    EXPECT_EQ(at(1000), "-");

    // An empty template part still holds the cursor that stands on it.
    const auto empty = parse_marked("<frame className={`«»${x}`} />");
    const auto part = class_name_context_at_position(empty.source, empty.ranges[0].start);
    ASSERT_TRUE(part.has_value());
    EXPECT_TRUE(part->precedes_interpolation);
}

// A brute-force check. For every position from 0 to one past the last context's end, the lookup
// must return the first context in collection order whose closed range holds the position, or
// nothing. This is checked for a source the tree scan reads and for its cut-short copy, which the
// lexical scan reads.
TEST(ClassNameContextAtPosition, IsTheFirstContextOfTheWholeScanAtEveryPosition) {
    const std::string sources[] = {
        "\xEF\xBB\xBF<frame className={a ? \"p-4 \xF0\x9F\x98\x80\" : `m-2 ${b ? \"x\" : \"\"}`}>\n"
        "\t<Card className={cn(\"gap-2\", { \"bg-red-500\": c, d: e })} />\n"
        "\t<frame className=\"\" /><frame className=\"w-4\" />\n</frame>",
        // The same file cut short, so the lexical scan reads it.
        "\xEF\xBB\xBF<frame className={a ? \"p-4 \xF0\x9F\x98\x80\" : `m-2 ${b ? \"x\" : \"\"}`}>\n"
        "\t<frame className=\"\" /><frame className=\"w-4\" />" +
            std::string(kBreak),
    };
    for (const std::string& source : sources) {
        // Comparing addresses identifies the first array element, the only source expected to
        // parse.
        EXPECT_EQ(editor::tree_class_name_contexts(source).has_value(), &source == &sources[0]);
        const std::vector<ClassNameContext> all = collect_class_name_contexts(source);
        ASSERT_FALSE(all.empty());
        for (std::uint32_t position = 0; position <= all.back().end + 1; ++position) {
            std::optional<ClassNameContext> first;
            for (const ClassNameContext& context : all) {
                if (context.start <= position && position <= context.end) {
                    first = context;
                    break;
                }
            }
            ASSERT_EQ(class_name_context_at_position(source, position), first)
                << "position " << position;
        }
    }
}

// Tokens are split at whitespace and their offsets are UTF-16 units within the whole text. An
// interpolation also ends a token, so "bg-" and "-500" stay separate. A blank string, an empty
// text and a text without className yield no tokens.
TEST(CollectClassTokens, AbsoluteOffsetsInContextOrder) {
    const auto marked =
        parse_marked("\xEF\xBB\xBF<frame className=\"  «a»  «b»\" />\n"
                     "<Card className={`«😀x» «bg-»${c}«-500» «p-4»`} /><frame className=\" \" />");
    EXPECT_THAT(collect_class_tokens(marked.source),
                ElementsAre(ClassToken{"a", marked.ranges[0].start, marked.ranges[0].end},
                            ClassToken{"b", marked.ranges[1].start, marked.ranges[1].end},
                            ClassToken{"😀x", marked.ranges[2].start, marked.ranges[2].end},
                            ClassToken{"bg-", marked.ranges[3].start, marked.ranges[3].end},
                            ClassToken{"-500", marked.ranges[4].start, marked.ranges[4].end},
                            ClassToken{"p-4", marked.ranges[5].start, marked.ranges[5].end}));
    EXPECT_THAT(collect_class_tokens(""), IsEmpty());
    EXPECT_THAT(collect_class_tokens("const a = 1;"), IsEmpty());
}

// The three parts are `bg-`, `-500 p-4 ` and ` m-2`. "bg-" ends where ${ begins and "-500" starts
// right after }, so both touch an interpolation. "p-4" and "m-2" are separated from one by a
// space, so neither does.
TEST(TouchesInterpolation, OnlyTokensGluedToTheDelimiters) {
    const auto contexts =
        collect_class_name_contexts("<frame className={`bg-${c}-500 p-4 ${d} m-2`} />");
    ASSERT_EQ(contexts.size(), 3u);
    std::vector<std::pair<std::string, bool>> seen;
    for (const ClassNameContext& context : contexts) {
        for (const ClassToken& token : context_class_tokens(context)) {
            seen.emplace_back(token.text, touches_interpolation(context, token));
        }
    }
    EXPECT_THAT(seen, ElementsAre(std::pair<std::string, bool>{"bg-", true},
                                  std::pair<std::string, bool>{"-500", true},
                                  std::pair<std::string, bool>{"p-4", false},
                                  std::pair<std::string, bool>{"m-2", false}));
}

} // namespace
} // namespace tolv
