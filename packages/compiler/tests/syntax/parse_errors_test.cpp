/*
 * Pins the message and byte span of each syntax error the parser reports, along with parse modes,
 * dialect options and literal values. ParseErrorTest runs each ErrorCase through parse_module and
 * checks for one of two outcomes: a fatal error with no tree, or a tree with exactly one
 * recoverable error. The plain tests below call parse_expression, parse_module_items and
 * options_for_file, and compare nodes by their fields or through testing::dump. Nodes live in an
 * Arena that the test creates before it parses.
 */
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "syntax/parser.hpp"
#include "tree_dump.hpp"

namespace tolv::syntax {
namespace {

// One error case: what labels failures, fatal picks which outcome is expected, and span is the
// half-open byte range the error must cover. An empty range such as {7, 7} means the end of a
// 7-byte text.
struct ErrorCase {
    const char* what;
    std::string source;
    bool fatal;
    std::string message;
    Span span;
};

// Value-parameterised fixture; each INSTANTIATE_TEST_SUITE_P below supplies a named group of
// ErrorCase values.
class ParseErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ParseErrorTest, ReportsTheMessageAtTheOffendingToken) {
    const ErrorCase& c = GetParam();
    Arena arena;
    // ok() must be false in both branches below, whichever kind of error the case expects.
    const ParseResult result = parse_module(c.source, arena);
    EXPECT_FALSE(result.ok()) << c.what;
    if (c.fatal) {
        // ASSERT stops the case here, so fatal is dereferenced below only when it holds a value.
        ASSERT_TRUE(result.fatal.has_value()) << c.what;
        // A fatal error leaves no tree, so root must be null.
        EXPECT_EQ(result.root, nullptr) << c.what;
        EXPECT_EQ(result.fatal->message, c.message) << c.what;
        // Streaming span.start shows where the parser actually put the error when the spans
        // differ.
        EXPECT_EQ(result.fatal->span, c.span) << c.what << ": " << result.fatal->span.start;
    } else {
        // The streamed fatal->message is built only when this assertion fails, which is exactly
        // when fatal holds a value.
        ASSERT_FALSE(result.fatal.has_value()) << c.what << ": " << result.fatal->message;
        ASSERT_NE(result.root, nullptr) << c.what;
        // A recoverable case must yield exactly one error, so a second error raised while the
        // parser carries on also fails the case.
        ASSERT_EQ(result.errors.size(), 1u) << c.what;
        EXPECT_EQ(result.errors[0].message, c.message) << c.what;
        EXPECT_EQ(result.errors[0].span, c.span) << c.what << ": " << result.errors[0].span.start;
    }
}

// Fatal cases: each error ends the parse. The span usually covers the token where parsing stopped.
// In "let x = ;" the bytes are l0 e1 t2, a space, x4, a space, =6 and a space, so ';' sits at 8
// and the span is {8, 9}. At the end of input the span is empty and sits at the text's length: {7,
// 7} for the seven bytes of "x = 1 +", and {14, 14} for the unclosed block. Adjacent JSX elements
// get {4, 17}, which runs from the first '<' to the end of the second element.
INSTANTIATE_TEST_SUITE_P(
    Fatal, ParseErrorTest,
    ::testing::Values(
        ErrorCase{"missing operand", "let x = ;", true, "Expression expected.", {8, 9}},
        ErrorCase{"missing semicolon", "a b", true, "';' expected.", {2, 3}},
        ErrorCase{
            "end of input inside an expression", "x = 1 +", true, "Expression expected.", {7, 7}},
        ErrorCase{"unclosed block", "if (a) {\n  b;\n", true, "'}' expected.", {14, 14}},
        ErrorCase{
            "unterminated string", "a = 'abc\n", true, "Unterminated string literal.", {4, 8}},
        ErrorCase{"unterminated comment", "a; /* x", true, "'*/' expected.", {3, 7}},
        ErrorCase{"invalid character", "a = #;", true, "Invalid character.", {4, 5}},
        ErrorCase{"identifier right after a number",
                  "3in x",
                  true,
                  "An identifier or keyword cannot immediately follow a numeric literal.",
                  {1, 2}},
        ErrorCase{"reserved word as a binding",
                  "let if = 1;",
                  true,
                  "Identifier expected. 'if' is a reserved word that cannot be used here.",
                  {4, 6}},
        ErrorCase{"unclosed JSX element",
                  "<a>text",
                  true,
                  "JSX element has no corresponding closing tag.",
                  {1, 2}},
        ErrorCase{
            "unterminated template", "`a${b}", true, "Unterminated template literal.", {5, 6}},
        ErrorCase{"error on the second line", "let a;\nab!c;", true, "';' expected.", {10, 11}},
        ErrorCase{"constructor type after a leading bar",
                  "type T = | new.id;",
                  true,
                  "'(' expected.",
                  {14, 15}},
        ErrorCase{"semicolon inside an argument list", "f(a, b;", true, "')' expected.", {6, 7}},
        ErrorCase{"JSX closing tag inside an expression container",
                  "x = <a>{b</a>;",
                  true,
                  "'}' expected.",
                  {9, 10}},
        ErrorCase{
            "spread attribute without dots", "x = <a {b} />;", true, "'...' expected.", {8, 9}},
        ErrorCase{"adjacent JSX elements",
                  "x = <a></a>\n<b />;",
                  true,
                  "JSX expressions must have one parent element.",
                  {4, 17}},
        ErrorCase{"member after a mapped type on the same line",
                  "type U = { [K in X]: string a: number };",
                  true,
                  "';' expected.",
                  {28, 29}},
        ErrorCase{"member after a mapped type without a value type",
                  "type U = { [K in X] a: number };",
                  true,
                  "';' expected.",
                  {20, 21}}));

// An ill-formed sequence is one character as far as its maximal subpart reaches, so the error
// covers it whole, as every other reader of the text sees it.
INSTANTIATE_TEST_SUITE_P(
    IllFormedUtf8, ParseErrorTest,
    ::testing::Values(
        ErrorCase{"lone continuation byte in a name",
                  "a\x80"
                  "b;",
                  true,
                  "Invalid character.",
                  {1, 2}},
        ErrorCase{
            "truncated sequence in a name", "a\xE2\x82 = 1;", true, "Invalid character.", {1, 3}},
        ErrorCase{"truncated sequence starting a statement",
                  "x;\n\xF0\x9F\x98;",
                  true,
                  "Invalid character.",
                  {3, 6}},
        ErrorCase{
            "encoded surrogate in a name", "a\xED\xA0\x80;", true, "Invalid character.", {1, 2}},
        ErrorCase{"overlong form after a private name's hash",
                  "class C { #\xC0\x80 }",
                  true,
                  "Invalid character.",
                  {10, 11}}));

// The lexer stops its scans at a '\0' after the text; a '\0' inside the text is just a byte, and
// the text's real end still ends literals.
INSTANTIATE_TEST_SUITE_P(
    NulBytes, ParseErrorTest,
    ::testing::Values(
        ErrorCase{
            "NUL between tokens", std::string("a \0b;", 5), true, "Invalid character.", {2, 3}},
        ErrorCase{
            "NUL right after a name", std::string("ab\0", 3), true, "Invalid character.", {2, 3}},
        ErrorCase{"escape as the last byte of a string",
                  "x = 'a\\",
                  true,
                  "Unterminated string literal.",
                  {4, 7}},
        ErrorCase{"JSX text up to the end",
                  "<a>x",
                  true,
                  "JSX element has no corresponding closing tag.",
                  {1, 2}}));

// `<<` stays a shift where TypeScript takes only `<` before type arguments.
INSTANTIATE_TEST_SUITE_P(
    ShiftBeforeTypeArguments, ParseErrorTest,
    ::testing::Values(
        ErrorCase{"class heritage before its body",
                  "class C extends Base<<T>() => T> {}",
                  true,
                  "'{' expected.",
                  {20, 22}},
        ErrorCase{"interface heritage before its body",
                  "interface I extends Base<<T>() => T> {}",
                  true,
                  "'{' expected.",
                  {24, 26}},
        ErrorCase{"type query", "type Q = typeof x<<T>() => T>;", true, "';' expected.", {17, 19}},
        ErrorCase{"JSX tag", "x = <Foo<<T>() => T> />;", true, "Identifier expected.", {8, 10}},
        ErrorCase{"a third angle",
                  "type Y = A<<<T>() => T>() => T>;",
                  true,
                  "Type expected.",
                  {11, 13}}));

INSTANTIATE_TEST_SUITE_P(
    Recoverable, ParseErrorTest,
    ::testing::Values(
        ErrorCase{"mismatched JSX closing tag",
                  "<a></b>;",
                  false,
                  "Expected corresponding JSX closing tag for 'a'.",
                  {5, 6}},
        ErrorCase{"mismatched namespaced JSX closing tag",
                  "<a:b></a:c>;",
                  false,
                  "Expected corresponding JSX closing tag for 'a:b'.",
                  {7, 10}},
        ErrorCase{"JSX member tag closed by a plain name",
                  "<a.b></a>;",
                  false,
                  "Expected corresponding JSX closing tag for 'a.b'.",
                  {7, 8}},
        ErrorCase{"const without initialiser",
                  "const x;",
                  false,
                  "'const' declarations must be initialized.",
                  {6, 7}},
        ErrorCase{"destructuring without initialiser",
                  "let {a};",
                  false,
                  "A destructuring declaration must have an initializer.",
                  {4, 7}},
        ErrorCase{"assignment to a literal",
                  "1 = 2;",
                  false,
                  "The left-hand side of an assignment expression must be a variable or a "
                  "property access.",
                  {0, 1}},
        ErrorCase{"increment of a call",
                  "f()++;",
                  false,
                  "The left-hand side of an assignment expression must be a variable or a "
                  "property access.",
                  {0, 3}},
        ErrorCase{"greater-than in JSX text",
                  "<a>x > y</a>;",
                  false,
                  "Unexpected token. Did you mean `{'>'}` or `&gt;`?",
                  {5, 6}},
        ErrorCase{"optional chain from a new expression",
                  "new a.b?.();",
                  false,
                  "Invalid optional chain from new expression. Did you mean to call 'a.b()'?",
                  {7, 9}},
        ErrorCase{"negation on the left of an exponent",
                  "x = -a ** 2;",
                  false,
                  "An unary expression with the '-' operator is not allowed in the left-hand side "
                  "of an exponentiation expression. Consider enclosing the expression in "
                  "parentheses.",
                  {4, 6}},
        ErrorCase{"await on the left of an exponent",
                  "async function f() { await a ** 2; }",
                  false,
                  "An unary expression with the 'await' operator is not allowed in the left-hand "
                  "side of an exponentiation expression. Consider enclosing the expression in "
                  "parentheses.",
                  {21, 28}},
        ErrorCase{"nullish coalescing beside logical or",
                  "x = a || b ?? c;",
                  false,
                  "'||' and '?\?' operations cannot be mixed without parentheses.",
                  {4, 10}},
        ErrorCase{"logical and inside nullish coalescing",
                  "x = a ?? b && c;",
                  false,
                  "'&&' and '?\?' operations cannot be mixed without parentheses.",
                  {9, 15}},
        ErrorCase{"escaped reserved word as a binding",
                  "var \\u0069f = 1;",
                  false,
                  "Keywords cannot contain escape characters.",
                  {4, 11}},
        ErrorCase{"escaped reserved word as a shorthand property",
                  "x = ({ \\u0069f });",
                  false,
                  "Keywords cannot contain escape characters.",
                  {7, 14}},
        ErrorCase{"invalid escape in an untagged template",
                  "`\\unicode`;",
                  false,
                  "Hexadecimal digit expected.",
                  {3, 3}},
        ErrorCase{"octal escape in an untagged template",
                  "`\\07`;",
                  false,
                  "Octal escape sequences are not allowed. Use the syntax '\\x07'.",
                  {1, 4}},
        ErrorCase{"function declaration without a name",
                  "function () {}",
                  false,
                  "Identifier expected.",
                  {9, 10}},
        ErrorCase{"class declaration without a name",
                  "export class {}",
                  false,
                  "A class declaration without the 'default' modifier must have a name.",
                  {13, 14}},
        ErrorCase{"decorated static block",
                  "class A { @a static {} }",
                  false,
                  "Decorators are not valid here.",
                  {10, 12}},
        ErrorCase{"decorated index signature",
                  "class A { @a [k: string]: number }",
                  false,
                  "Decorators are not valid here.",
                  {10, 12}},
        ErrorCase{"optional chain as an assignment target",
                  "a?.b.c = 1;",
                  false,
                  "The left-hand side of an assignment expression may not be an optional property "
                  "access.",
                  {0, 6}},
        ErrorCase{"optional chain as an increment operand",
                  "a?.b++;",
                  false,
                  "The left-hand side of an assignment expression may not be an optional property "
                  "access.",
                  {0, 4}},
        ErrorCase{"optional chain as a for-of target",
                  "for (a?.b of c) {}",
                  false,
                  "The left-hand side of an assignment expression may not be an optional property "
                  "access.",
                  {5, 9}},
        ErrorCase{"const without initialiser in a for statement",
                  "for (const x;;) {}",
                  false,
                  "'const' declarations must be initialized.",
                  {11, 12}},
        ErrorCase{"destructuring without initialiser in a for statement",
                  "for (let {a};;) {}",
                  false,
                  "A destructuring declaration must have an initializer.",
                  {9, 12}},
        ErrorCase{"initialiser in a for-of head",
                  "for (let x = 1 of y) {}",
                  false,
                  "The variable declaration of a 'for...of' statement cannot have an initializer.",
                  {9, 10}},
        ErrorCase{"initialiser in a for-in head",
                  "for (var v = 1 in w) {}",
                  false,
                  "The variable declaration of a 'for...in' statement cannot have an initializer.",
                  {9, 10}},
        ErrorCase{"two declarations in a for-of head",
                  "for (let a, b of c) {}",
                  false,
                  "Only a single variable declaration is allowed in a 'for...of' statement.",
                  {12, 13}},
        ErrorCase{"using declaration in a for-in head",
                  "for (using x in y) {}",
                  false,
                  "The left-hand side of a 'for...in' statement cannot be a 'using' declaration.",
                  {5, 12}}));

// Literal texts the lexer reads whole but a module may not contain; each is reported where the
// fault lies and parsed past.
INSTANTIATE_TEST_SUITE_P(
    Literals, ParseErrorTest,
    ::testing::Values(
        ErrorCase{"separator after the leading zero",
                  "x = 0_1;",
                  false,
                  "Numeric separators are not allowed here.",
                  {5, 6}},
        ErrorCase{"separator after the radix prefix",
                  "x = 0x_1;",
                  false,
                  "Numeric separators are not allowed here.",
                  {6, 7}},
        ErrorCase{"trailing separator of a bigint",
                  "x = 1_n;",
                  false,
                  "Numeric separators are not allowed here.",
                  {5, 6}},
        ErrorCase{"separator beside the decimal point",
                  "x = 1_.5;",
                  false,
                  "Numeric separators are not allowed here.",
                  {5, 6}},
        ErrorCase{"separator after the exponent sign",
                  "x = 1e+_5;",
                  false,
                  "Numeric separators are not allowed here.",
                  {7, 8}},
        ErrorCase{"doubled separator",
                  "x = 1.0e1__0;",
                  false,
                  "Multiple consecutive numeric separators are not permitted.",
                  {10, 11}},
        ErrorCase{"legacy octal literal",
                  "x = 0017;",
                  false,
                  "Octal literals are not allowed. Use the syntax '0o17'.",
                  {4, 8}},
        ErrorCase{"decimal with a leading zero",
                  "x = 09.5e1;",
                  false,
                  "Decimals with leading zeros are not allowed.",
                  {4, 10}},
        ErrorCase{"octal escape of three digits",
                  "x = '\\0123';",
                  false,
                  "Octal escape sequences are not allowed. Use the syntax '\\x0a'.",
                  {5, 9}},
        ErrorCase{"octal escape above \\377 takes two digits",
                  "x = '\\400';",
                  false,
                  "Octal escape sequences are not allowed. Use the syntax '\\x20'.",
                  {5, 8}},
        ErrorCase{
            "escaped eight", "x = '\\8';", false, "Escape sequence '\\8' is not allowed.", {5, 7}},
        ErrorCase{"short hexadecimal escape",
                  "x = '\\x1';",
                  false,
                  "Hexadecimal digit expected.",
                  {8, 8}},
        ErrorCase{
            "short unicode escape", "x = '\\u12';", false, "Hexadecimal digit expected.", {9, 9}},
        ErrorCase{"code point beyond Unicode",
                  "x = '\\u{110000}';",
                  false,
                  "An extended Unicode escape value must be between 0x0 and 0x10FFFF inclusive.",
                  {8, 14}},
        ErrorCase{"unclosed code point escape",
                  "x = '\\u{12';",
                  false,
                  "Unterminated Unicode escape sequence.",
                  {10, 10}},
        ErrorCase{
            "fractional bigint", "x = 1.5n;", true, "A bigint literal must be an integer.", {4, 8}},
        ErrorCase{"bigint with an exponent",
                  "x = 1e3n;",
                  true,
                  "A bigint literal cannot use exponential notation.",
                  {4, 8}},
        ErrorCase{"backslash at the end of an unterminated string",
                  "x = '\\",
                  true,
                  "Unterminated string literal.",
                  {4, 6}}));

// Every text must parse with no fatal and no recoverable error. The inputs use separators between
// digits in each base and after a point or an exponent, bigints with separators, forms such as
// .5_5, 1.e3 and 0e1, and string escapes that include \0 and a backslash line continuation. These
// are the close neighbours of the Literals error cases and must stay clean.
TEST(ParseLiterals, WellFormedNumbersAndEscapesAreClean) {
    for (const char* text :
         {"x = 1_000_000; y = 0b1010_1010n; z = 0o7_7; w = 1_0.0_1e1_0; v = 0xFF_FFn; u = 0;",
          "x = .5_5 + 0.0_1 + 1.e3 + 0e1 + 0.5;", "x = '\\0' + '\\x41\\u0041\\u{1F600}\\\n';"}) {
        Arena arena;
        const ParseResult result = parse_module(text, arena);
        // The streamed text is built only on failure; it prefers the fatal message and otherwise
        // falls back to the first recoverable error.
        EXPECT_TRUE(result.ok()) << text << ": "
                                 << (result.fatal ? result.fatal->message
                                                  : result.errors.front().message);
    }
}

// The text "x = <a>" has 7 bytes and is followed by kMaxParseErrors + 10 '>' bytes of JSX text,
// and each '>' is a recoverable error of its own. Errors past the limit are dropped without
// turning the parse fatal. The last kept error covers the kMaxParseErrors-th '>': with a limit of
// 3 the kept errors would sit at 7, 8 and 9, and the last would be {9, 10}.
TEST(ParseErrors, NonFatalErrorsAreKeptUpToTheLimit) {
    Arena arena;
    const ParseResult result =
        parse_module("x = <a>" + std::string(kMaxParseErrors + 10, '>') + "</a>;", arena);
    ASSERT_FALSE(result.fatal.has_value());
    EXPECT_EQ(result.errors.size(), kMaxParseErrors);
    EXPECT_EQ(result.errors.back().span, (Span{7 + kMaxParseErrors - 1, 7 + kMaxParseErrors}));
}

// With default, a function, an async function or a class, decorated or abstract, may have no name.
// The Recoverable case "export class {}" shows that the name is required without default.
TEST(ParseModes, DefaultExportsMayOmitDeclarationNames) {
    for (const char* text : {"export default function () {}", "export default async function () {}",
                             "export default class {}", "@dec export default abstract class {}"}) {
        Arena arena;
        EXPECT_TRUE(parse_module(text, arena).ok()) << text;
    }
}

TEST(ParseModes, ExpressionModeParsesOneExpression) {
    Arena arena;
    // parse_expression returns the expression itself as root, not a Module, so dump shows the Call
    // directly.
    const ParseResult result = parse_expression("Color3.fromRGB(0, 0, 0)", arena);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(testing::dump(result.root), "Call(Member(Color3, fromRGB), 0, 0, 0)");
}

// Text left over after one full expression is fatal. The span {16, 21} covers extra, because "new
// UDim(0, 16)" and its space take bytes 0 to 15.
TEST(ParseModes, ExpressionModeFailsOnTrailingText) {
    Arena arena;
    const ParseResult result = parse_expression("new UDim(0, 16) extra", arena);
    ASSERT_TRUE(result.fatal.has_value());
    EXPECT_EQ(result.fatal->message, "Unexpected token after the expression.");
    EXPECT_EQ(result.fatal->span, (Span{16, 21}));
}

TEST(ParseModes, ExpressionModeRejectsEmptyJsxAndDecorators) {
    // Each input must end fatal: empty text, an operand missing at the end, a JSX element, a
    // decorator, and two statements joined by ';'.
    for (const char* text : {"", "a +", "<frame />", "@dec class A {}", "a; b"}) {
        Arena arena;
        EXPECT_TRUE(parse_expression(text, arena).fatal.has_value()) << text;
    }
}

TEST(ParseModes, ExpressionModeAllowsTypeScript) {
    Arena arena;
    // The caret after TsAs marks a node written inside parentheses, as the parenthesized() check
    // in SpansCoverTheWrittenText confirms for a call argument.
    const ParseResult result = parse_expression("(value as never)", arena);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(testing::dump(result.root), "TsAs^(value, never)");
}

TEST(ParseModes, ModuleItemsKeepOrderAndDropTheHashbang) {
    Arena arena;
    // parse_module_items stores the hashbang line in module.hashbang without its line break and
    // leaves it out of body. That leaves four statements, the two imports and the two consts, in
    // source order, with the JSX initialiser accepted.
    const ParseResult result =
        parse_module_items("#!/usr/bin/env node\nimport a from \"a\";\nimport { b } from \"b\";\n"
                           "const c = <frame />;\nconst d = 1;\n",
                           arena);
    ASSERT_TRUE(result.ok());
    const auto& module = result.root->as<Module>();
    EXPECT_EQ(module.hashbang, "#!/usr/bin/env node");
    ASSERT_EQ(module.body.size(), 4u);
    EXPECT_EQ(testing::dump(module.body[3]), "VarDecl(VarDeclarator(d, 1))");
}

TEST(ParseModes, ModuleItemsWithASyntaxErrorFail) {
    Arena arena;
    // An import with no module string after from must make ok() false in this mode too.
    EXPECT_FALSE(parse_module_items("import a from;", arena).ok());
}

// ts_options reads <T>b as an angle-bracket type assertion. tsx_options reads <T> as a JSX opening
// tag, so the same text fails for want of a closing tag while <T>b</T> parses. One Arena serves
// all three parses.
TEST(ParseModes, TsFilesParseAngleBracketCastsAndTsxFilesJsx) {
    Arena arena;
    EXPECT_TRUE(parse_module("const a = <T>b;", arena, ts_options()).ok());
    EXPECT_TRUE(parse_module("const a = <T>b</T>;", arena, tsx_options()).ok());
    EXPECT_FALSE(parse_module("const a = <T>b;", arena, tsx_options()).ok());
}

TEST(ParseModes, FileNamesChooseTheDialect) {
    struct NameCase {
        const char* path;
        bool jsx;
        bool ambient;
    };
    // options_for_file decides from the path. A .tsx name turns on jsx, while .ts and .mts names
    // are plain TypeScript. The .d.ts, .d.mts, .d.cts and .d.css.ts names are ambient.
    // a.d.dir/b.ts shows that a .d. in a directory name does not make a file ambient.
    for (const NameCase& c :
         {NameCase{"src/app.tsx", true, false}, NameCase{"src/app.ts", false, false},
          NameCase{"src/app.mts", false, false}, NameCase{"types/index.d.ts", false, true},
          NameCase{"types/index.d.mts", false, true}, NameCase{"types/index.d.cts", false, true},
          NameCase{"styles/button.d.css.ts", false, true},
          NameCase{"a.d.dir/b.ts", false, false}}) {
        const ParseOptions options = options_for_file(c.path);
        EXPECT_EQ(options.jsx, c.jsx) << c.path;
        EXPECT_EQ(options.ambient, c.ambient) << c.path;
    }
}

TEST(ParseModes, DeclarationFilesNeedNoInitialisers) {
    Arena arena;
    // dts_options accepts an exported const without an initialiser. ts_options accepts one only
    // under declare and rejects the same export const.
    EXPECT_TRUE(parse_module("export const a: number;", arena, dts_options()).ok());
    EXPECT_TRUE(parse_module("declare const a: number;", arena, ts_options()).ok());
    EXPECT_FALSE(parse_module("export const a: number;", arena, ts_options()).ok());
}

TEST(ParseModes, SpansCoverTheWrittenText) {
    Arena arena;
    // The text is 25 bytes long, so {0, 25} makes the declaration's span reach through the final
    // ';'.
    const std::string text = "const answer = f(a, (b));";
    const ParseResult result = parse_module(text, arena);
    ASSERT_TRUE(result.ok());
    const auto& decl = result.root->as<Module>().body[0]->as<VarDecl>();
    EXPECT_EQ(decl.span, (Span{0, 25}));
    // The call's span ends at its closing parenthesis, before the ';'.
    const auto& call = decl.decls[0]->as<VarDeclarator>().init->as<Call>();
    EXPECT_EQ(text.substr(call.span.start, call.span.size()), "f(a, (b))");
    // The parenthesised argument's span covers only b, bytes 21 to 22. parenthesized() records the
    // parentheses instead of the span growing to include them.
    EXPECT_EQ(text.substr(call.args[1]->span.start, call.args[1]->span.size()), "b");
    EXPECT_TRUE(call.args[1]->parenthesized());
}

TEST(ParseModes, LiteralsKeepRawTextAndCookedValues) {
    Arena arena;
    // Each literal kind keeps a cooked value, raw text, or both. The string's escapes are decoded
    // in value while raw keeps the quotes and backslashes. 0x1_0 reads as 16 with the separator
    // ignored, and 1e3 reads as 1000. The bigint is checked through raw only, and the template
    // element's cooked text holds a real tab.
    const ParseResult result =
        parse_expression("['a\\u0041\\n', 0x1_0, 1e3, 10n, `x\\ty`, \"\\uD83D\\uDE00\"]", arena);
    ASSERT_TRUE(result.ok());
    const auto& array = result.root->as<ArrayLit>();
    EXPECT_EQ(array.elements[0]->as<StringLit>().value, "aA\n");
    EXPECT_EQ(array.elements[0]->as<StringLit>().raw, "'a\\u0041\\n'");
    EXPECT_EQ(array.elements[1]->as<NumberLit>().value, 16);
    EXPECT_EQ(array.elements[2]->as<NumberLit>().value, 1000);
    EXPECT_EQ(array.elements[3]->as<BigIntLit>().raw, "10n");
    EXPECT_EQ(array.elements[4]->as<TemplateLit>().quasi(0)->as<TemplateElement>().cooked, "x\ty");
    // The escaped surrogate pair combines into one four-byte UTF-8 sequence rather than two
    // three-byte ones.
    EXPECT_EQ(array.elements[5]->as<StringLit>().value, "\xF0\x9F\x98\x80");
}

TEST(ParseModes, NulBytesInsideStringsCommentsAndJsxTextAreKept) {
    Arena arena;
    // The explicit length 31 keeps all three NUL bytes; a std::string built from the literal alone
    // would stop at the first one.
    const std::string text("// a\0b\nx = ['a\0b', <a>c\0d</a>];", 31);
    const ParseResult result = parse_module(text, arena);
    ASSERT_TRUE(result.ok());
    // Each NUL survives into the string value and into the JSX text, and the comment's NUL is
    // skipped along with the comment. The NulBytes cases differ: there a NUL between tokens or
    // right after a name is an invalid character.
    EXPECT_EQ(testing::dump(result.root), "Module(ExprStmt(Assign(x, ArrayLit(\"" +
                                              std::string("a\0b", 3) + "\", JsxElement(a, Text'" +
                                              std::string("c\0d", 3) + "', a)))))");
}

// Short decimals take a shortcut past strtod; both must give the same correctly rounded double.
TEST(ParseModes, DecimalLiteralsKeepTheCorrectlyRoundedValue) {
    // The inputs run from one digit to seventeen significant digits and include a leading point, a
    // trailing point and a tiny fraction. Each result must equal strtod's value exactly, since
    // EXPECT_EQ compares the doubles with no tolerance.
    for (const char* raw : {"0", "7", "0.1", "0.3", "1.15", ".5", "5.", "0.000000000000001",
                            "123456789012345", "1234567890123456", "9007199254740993",
                            "3.14159265358979", "1.7976931348623157", "2.2250738585072014"}) {
        Arena arena;
        const ParseResult result = parse_expression(raw, arena);
        ASSERT_TRUE(result.ok()) << raw;
        EXPECT_EQ(result.root->as<NumberLit>().value, std::strtod(raw, nullptr)) << raw;
    }
}

TEST(ParseModes, LoneSurrogateEscapeKeepsItsGeneralisedForm) {
    Arena arena;
    const ParseResult result = parse_expression("'\\uD800x'", arena);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.root->as<StringLit>().value, "\xED\xA0\x80x");
}

} // namespace
} // namespace tolv::syntax
