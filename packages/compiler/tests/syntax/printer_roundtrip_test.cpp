// The printer on parsed input: written parentheses and literal texts are kept, and printing is
// idempotent (printing the parse of a print gives the same text).
#include <gtest/gtest.h>
#include <string>

#include "syntax/parser.hpp"
#include "syntax/printer.hpp"

namespace tolv::syntax {
namespace {

// Parses the source into a fresh arena and prints the resulting module. A parse failure is
// reported as a non-fatal test failure and yields an empty string. The message comes from the
// fatal error if there is one, otherwise from the first entry in errors.
std::string print_source(std::string_view source) {
    // The arena is local and is handed to parse_module, so it stays alive until print_module has
    // returned and the text has been copied out.
    Arena arena;
    const ParseResult parsed = parse_module(source, arena);
    if (!parsed.ok()) {
        ADD_FAILURE() << "does not parse: " << source << "\n"
                      << (parsed.fatal ? parsed.fatal->message : parsed.errors.front().message);
        // ADD_FAILURE does not stop the test, so the caller still runs its comparisons against
        // this empty string, and those fail as well.
        return {};
    }
    PrintResult printed = print_module(parsed.root->as<Module>());
    // A print error is also non-fatal: the partial text is returned, and the error message, or an
    // empty string, is attached to the failure.
    EXPECT_TRUE(printed.ok()) << printed.error.value_or("");
    return printed.text;
}

// One parameter of the round-trip test: an input text and, optionally, the exact text the first
// print must produce.
struct RoundTripCase {
    std::string_view source;
    std::string_view expected; // the first print; empty when only idempotence is checked
};

// Parameterized fixture with no state of its own; each INSTANTIATE_TEST_SUITE_P below supplies a
// named group of cases.
class PrinterRoundTrip : public testing::TestWithParam<RoundTripCase> {};

// Prints the source once, checks it against the expected text when one is given, then parses and
// prints that output again. For example, "(function () {})();" first prints as "(function()
// {})();\n", and printing that must give the same text back.
TEST_P(PrinterRoundTrip, PrintsAsExpectedAndIdempotently) {
    const RoundTripCase& c = GetParam();
    const std::string first = print_source(c.source);
    // Cases with an empty expected text are checked only for idempotence, so the printer is free
    // to lay them out however it chooses.
    if (!c.expected.empty()) {
        EXPECT_EQ(first, c.expected);
    }
    // The second print takes the first print as its input, including its newlines. Any layout the
    // printer emits must therefore parse back to a tree that prints identically.
    EXPECT_EQ(print_source(first), first) << "second print differs; first was:\n" << first;
}

// Expression cases where the printer must keep parentheses that change or protect meaning. These
// include comma sequences, IIFEs, an object literal at the start of a statement and an arrow body
// that is an object. Literals keep their written form (0x1F, 1_000, 1..toString, escaped quotes).
// Adjacent signs stay apart ("a - -b", "- -c") so no "--" or "++" token forms. An object literal
// with a property is broken onto separate lines indented by four spaces.
INSTANTIATE_TEST_SUITE_P(
    Expressions, PrinterRoundTrip,
    testing::Values(
        RoundTripCase{"x = (a, b);", "x = (a, b);\n"},
        RoundTripCase{"(function () {})();", "(function() {})();\n"},
        RoundTripCase{"({}).toString();", "({}).toString();\n"},
        RoundTripCase{"const f = () => ({ a: 1 });", "const f = () => ({\n    a: 1\n});\n"},
        RoundTripCase{"const g = <T,>(x: T) => x;", "const g = <T,>(x: T) => x;\n"},
        RoundTripCase{"a ?? (b || c);", "a ?? (b || c);\n"},
        RoundTripCase{"(-a) ** 2;", "(-a) ** 2;\n"},
        RoundTripCase{"new (foo())(); new Foo;", "new (foo())();\nnew Foo;\n"},
        RoundTripCase{"1..toString(); (1).toString();", "1..toString();\n(1).toString();\n"},
        RoundTripCase{"a - -b; a + +b; - -c; a++ + ++b;", "a - -b;\na + +b;\n- -c;\na++ + ++b;\n"},
        RoundTripCase{"x = 0x1F + 1_000 + 1e3 + 10n;", "x = 0x1F + 1_000 + 1e3 + 10n;\n"},
        RoundTripCase{"s = 'single' + \"dou\\\"ble\" + `t${a}\\n${`in${b}`}`;",
                      "s = 'single' + \"dou\\\"ble\" + `t${a}\\n${`in${b}`}`;\n"},
        RoundTripCase{"a / b / c; /re/g.test(x); x = a / /b/.exec(c).length;",
                      "a / b / c;\n/re/g.test(x);\nx = a / /b/.exec(c).length;\n"},
        RoundTripCase{"x = a?.b?.[c]?.(d); y = (a?.b).c;", "x = a?.b?.[c]?.(d);\ny = (a?.b).c;\n"},
        RoundTripCase{"v = x as const; w = y!; z = q satisfies T; u = f<T>;",
                      "v = x as const;\nw = y!;\nz = q satisfies T;\nu = f<T>;\n"},
        RoundTripCase{"let [a, , b] = c; [d, ,] = e; ({ f, g: { h } } = i);",
                      "let [a, , b] = c;\n[d, ,] = e;\n({ f, g: { h } } = i);\n"},
        RoundTripCase{"async function* g() { yield* x; yield; await y; }",
                      "async function* g() {\n    yield* x;\n    yield;\n    await y;\n}\n"},
        RoundTripCase{"o = { a, b: 1, [c]: 2, d() {}, get e() { return 1; }, set e(v) {}, "
                      "async *f() {}, ...g };",
                      ""},
        RoundTripCase{"x = new.target ?? import.meta.url; y = await import('m');", ""}));

// Statement cases: a single-statement body stays on its header's line, and braced bodies open onto
// new lines with four-space indentation. Switch clauses indent their statements one further level.
// A leading shebang line is kept verbatim, and a missing final semicolon is added, as in "let x"
// becoming "let x;\n".
INSTANTIATE_TEST_SUITE_P(
    Statements, PrinterRoundTrip,
    testing::Values(
        RoundTripCase{"if (a) { if (b) x(); } else y();",
                      "if (a) {\n    if (b) x();\n} else y();\n"},
        RoundTripCase{"if (a) b(); else if (c) d(); else { e(); }",
                      "if (a) b(); else if (c) d(); else {\n    e();\n}\n"},
        RoundTripCase{"label: for (;;) { continue label; }",
                      "label: for (;;) {\n    continue label;\n}\n"},
        RoundTripCase{"for (const [k, v] of m) ; for (let i = 0, j; i < 1; i++) {} for (k in o) "
                      "break;",
                      "for (const [k, v] of m) ;\nfor (let i = 0, j; i < 1; i++) {}\nfor (k in o) "
                      "break;\n"},
        RoundTripCase{"do x(); while (y); while (z) {}", "do x(); while (y);\nwhile (z) {}\n"},
        RoundTripCase{"switch (a) { case 1: case 2: b(); break; default: c(); }",
                      "switch (a) {\n    case 1:\n    case 2:\n        b();\n        break;\n    "
                      "default:\n        c();\n}\n"},
        RoundTripCase{
            "try { a(); } catch { b(); } finally { c(); } try {} catch ({ message }) {}",
            "try {\n    a();\n} catch {\n    b();\n} finally {\n    c();\n}\ntry {} catch "
            "({ message }) {}\n"},
        RoundTripCase{"'use strict'; debugger; ;", "'use strict';\ndebugger;\n;\n"},
        RoundTripCase{"#!/usr/bin/env node\nlet x", "#!/usr/bin/env node\nlet x;\n"},
        RoundTripCase{"using r = get(); let y!: number; var z: string | undefined;",
                      "using r = get();\nlet y!: number;\nvar z: string | undefined;\n"}));

// Declaration cases. An import attribute list "with { type: 'json' }" is laid out across lines
// like an object literal. The longer class, namespace, enum and overload inputs are checked only
// for idempotence.
INSTANTIATE_TEST_SUITE_P(
    Declarations, PrinterRoundTrip,
    testing::Values(
        RoundTripCase{"import x, { y as z, type T } from 'm' with { type: 'json' }; import * as "
                      "ns from 'n'; import 'side';",
                      "import x, { y as z, type T } from 'm' with {\n    type: 'json'\n};\nimport "
                      "* as ns from 'n';\nimport 'side';\n"},
        RoundTripCase{"export * as ns from 'm'; export * from 'n'; export { a as b, c }; export "
                      "type { T } from 'o'; export default class {}",
                      "export * as ns from 'm';\nexport * from 'n';\nexport { a as b, c };\nexport "
                      "type { T } from 'o';\nexport default class {}\n"},
        RoundTripCase{"export default (function () {}); export = x;", ""},
        RoundTripCase{"@dec() export class A<T> extends B<T> implements C, D { @prop() x?: "
                      "number; private static readonly y = 1; declare z: string; accessor w = "
                      "2; constructor(public a: number, @inject private b?: string) { super(); } "
                      "get v() { return 1; } static { init(); } m?(): void; #p = 1; ; }",
                      ""},
        RoundTripCase{"abstract class A { abstract m(): void; protected abstract override get "
                      "x(): number; n(a: string): void; n(a: number): void; n(a: any) {} }",
                      ""},
        RoundTripCase{"declare module 'm' { export const a: number; } declare global { interface "
                      "Window { x: 1 } } namespace A.B { export type C = 1; } module D {}",
                      ""},
        RoundTripCase{"enum E { A = 1, 'B', C = A << 2 } declare const enum F { G } export "
                      "import H = I.J; import K = require('k'); export as namespace L;",
                      ""},
        RoundTripCase{"declare function f<T extends object = {}>(this: Window, ...rest: T[]): "
                      "asserts rest is T[]; function g(x: unknown): x is string { return true; }",
                      ""}));

// Type cases: parentheses around keyof, function and union operands are kept, and a mapped type
// body is printed on its own indented line ending in a semicolon. The last case shows a bare
// newline separating members of a type literal, printed with an explicit semicolon.
INSTANTIATE_TEST_SUITE_P(
    Types, PrinterRoundTrip,
    testing::Values(
        RoundTripCase{"type A = (keyof T)[] | (() => void) | { [K in keyof T]?: T[K] };",
                      "type A = (keyof T)[] | (() => void) | {\n    [K in keyof T]?: T[K];\n};\n"},
        RoundTripCase{"type B<T> = T extends (infer U)[] ? U : T extends Promise<infer V extends "
                      "string> ? V : never;",
                      ""},
        RoundTripCase{"type C = { readonly a: string; b?(): void; new (x: number): C; (y: "
                      "string): void; [k: string]: unknown; get g(): number; set g(v: number); };",
                      ""},
        RoundTripCase{"type D = [a: string, b?: number, ...c: boolean[]] | [string?, ...number[]];",
                      "type D = [a: string, b?: number, ...c: boolean[]] | [string?, "
                      "...number[]];\n"},
        RoundTripCase{"type E = `a${B}c` | typeof import('m') | import('n').O<P> | unique symbol "
                      "| -1 | (abstract new () => object);",
                      ""},
        RoundTripCase{"type F = { -readonly [K in keyof T as `get${K & string}`]-?: () => T[K] };",
                      ""},
        RoundTripCase{"let g: typeof x[number] & (A | B);", "let g: typeof x[number] & (A | B);\n"},
        RoundTripCase{"type U = { [K in X]: string\n a: number };",
                      "type U = {\n    [K in X]: string;\n    a: number;\n};\n"}));

// A list of type arguments whose first one is a generic function type prints `< <`: a shift
// token there is not split after `typeof`, in heritage clauses before `{`, or in JSX tags.
INSTANTIATE_TEST_SUITE_P(
    AnglesThatOpenAGenericFunctionType, PrinterRoundTrip,
    testing::Values(
        RoundTripCase{"type A = Box<<T>(x: T) => T>; type I = import('a').B<<T>() => T>;",
                      "type A = Box< <T>(x: T) => T>;\ntype I = import('a').B< <T>() => T>;\n"},
        RoundTripCase{"const f = dual<\n<A>(a: A) => A, number>(2, g); new X<<T>() => T>();",
                      "const f = dual< <A>(a: A) => A, number>(2, g);\nnew X< <T>() => T>();\n"},
        RoundTripCase{"class C extends Base< <T>() => T> implements I<\n<U>() => U> {}",
                      "class C extends Base< <T>() => T> implements I< <U>() => U> {}\n"},
        RoundTripCase{"interface J extends I<\n<U>() => U> {}",
                      "interface J extends I< <U>() => U> {}\n"},
        RoundTripCase{"type Q = typeof x<\n<T>() => T>; x = <Foo<\n<T>() => T> />;",
                      "type Q = typeof x< <T>() => T>;\nx = <Foo< <T>() => T> />;\n"}));

// The printer adds a trailing comma after a defaulted type parameter of an arrow function, so "<T
// = string>" prints as "<T = string,>" for both plain and async arrows.
INSTANTIATE_TEST_SUITE_P(
    GenericArrowsInTsx, PrinterRoundTrip,
    testing::Values(RoundTripCase{
        "const f = <T = string>() => 1; const g = async <T = string>(x: T) => x;",
        "const f = <T = string,>() => 1;\nconst g = async <T = string,>(x: T) => x;\n"}));

// JSX cases: entities such as &amp; and both quote styles on attributes are kept as written.
// Namespaced and dotted tag names survive. An expression container holding only a comment prints
// as an empty "{}". The last case keeps parentheses around a conditional used as an operand of &&.
INSTANTIATE_TEST_SUITE_P(
    Jsx, PrinterRoundTrip,
    testing::Values(
        RoundTripCase{"x = <div a=\"x\" b={1} {...c}>text &amp; {d}<br /></div>;",
                      "x = <div a=\"x\" b={1} {...c}>text &amp; {d}<br /></div>;\n"},
        RoundTripCase{"x = <>\n    <a:b c:d='e' />\n    <A.B.C>{/* empty */}</A.B.C>\n</>;",
                      "x = <>\n    <a:b c:d='e' />\n    <A.B.C>{}</A.B.C>\n</>;\n"},
        RoundTripCase{"x = <Foo<string> render={<b />} list={[1, 2]}>{...kids}</Foo>;",
                      "x = <Foo<string> render={<b />} list={[1, 2]}>{...kids}</Foo>;\n"},
        RoundTripCase{"x = a && (b ? 'x' : f());", "x = a && (b ? 'x' : f());\n"}));

// Builds "x = " followed by 400 nested array brackets around 1. The print must equal the input
// plus a newline, which shows that nested array literals stay inline and that this depth is
// accepted without error.
TEST(PrinterDepthLimit, DeepParsedInputPrintsWithinTheLimit) {
    std::string source = "x = ";
    for (int i = 0; i < 400; ++i) {
        source += "[";
    }
    source += "1";
    for (int i = 0; i < 400; ++i) {
        source += "]";
    }
    source += ";";
    const std::string printed = print_source(source);
    EXPECT_EQ(printed, source + "\n");
}

// Output many times the printer's first buffer: statements indented past a line's worth, whose
// bytes, indentation and separating spaces must come out whole wherever the buffer fills.
TEST(PrinterLongOutput, KeepsEveryByteAcrossFullBuffers) {
    // With four spaces per level, every statement line carries 160 spaces of indentation before
    // its text.
    constexpr int kDepth = 40;
    constexpr int kStatements = 600;
    // Four spaces per level, matching the indentation in the expected texts of the suites above.
    const auto indent = [](int level) {
        return std::string(static_cast<std::size_t>(level) * 4, ' ');
    };
    std::string source;
    std::string expected;
    // The source contains no whitespace at all, while the expected text opens each block on its
    // own line at its level's indentation.
    for (int level = 0; level < kDepth; ++level) {
        source += "{";
        expected += indent(level) + "{\n";
    }
    for (int i = 0; i < kStatements; ++i) {
        // The i % 7 extra y's vary the line lengths, so a buffer fills at a different point within
        // each line. For example, i = 9 gives "typeof xyy9;", and i = 14 gives "typeof x14;". The
        // space after typeof must survive at every fill point.
        const std::string statement = "typeof x" +
                                      std::string(static_cast<std::size_t>(i % 7), 'y') +
                                      std::to_string(i) + ";";
        source += statement;
        expected += indent(kDepth) + statement + "\n";
    }
    // Blocks close in reverse order, so the innermost "}" is indented 39 levels (156 spaces) and
    // the outermost sits at column zero.
    for (int level = kDepth - 1; level >= 0; --level) {
        source += "}";
        expected += indent(level) + "}\n";
    }
    // Only an exact match proves that no byte of indentation, statement text or newline was lost
    // or duplicated across buffer fills.
    EXPECT_EQ(print_source(source), expected);
}

} // namespace
} // namespace tolv::syntax
