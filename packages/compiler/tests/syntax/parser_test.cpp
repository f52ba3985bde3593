/*
 * Parses TSX and TS snippets and compares the tree, written out by testing::dump, with an expected
 * string. Each ShapeCase picks a dialect, which selects tsx_options or ts_options. ParseShapeTest
 * fails on any fatal or recoverable error before it compares. dump_module writes each top-level
 * statement of the Module root and joins them with "; ", so one case can hold several statements.
 * In the dumps a name followed by parentheses lists a node's children, a caret marks a node
 * written in parentheses, and a typed binding shows its type after its name, as in x(string).
 */
#include <gtest/gtest.h>
#include <string>

#include "syntax/parser.hpp"
#include "tree_dump.hpp"

namespace tolv::syntax {
namespace {

using testing::dump;

// Tsx parses with tsx_options, where '<' may open JSX; Ts parses with ts_options, where <T>x is a
// type assertion.
enum class Dialect { Tsx, Ts };

struct ShapeCase {
    const char* what;
    Dialect dialect;
    // The source is parsed as one whole module, so a case may hold several statements, each ended
    // by ';' or a line break.
    std::string source;
    std::string expected; // the module's statements, dumped and joined by "; "
};

// Expects root to be a Module. Writes each body statement with dump and puts "; " only between
// statements, so an empty body gives an empty string and a single statement gives its dump alone.
std::string dump_module(const Node& root) {
    std::string out;
    for (const Node* item : root.as<Module>().body) {
        if (!out.empty()) {
            out += "; ";
        }
        out += dump(item);
    }
    return out;
}

// Each INSTANTIATE_TEST_SUITE_P below adds a named group of shape cases to this fixture.
class ParseShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ParseShapeTest, ParsesToTheExpectedTree) {
    const ShapeCase& c = GetParam();
    Arena arena;
    const ParseResult result =
        parse_module(c.source, arena, c.dialect == Dialect::Tsx ? tsx_options() : ts_options());
    // The streamed fatal message and span start are built only when the assertion fails, which is
    // exactly when fatal holds a value.
    ASSERT_FALSE(result.fatal) << c.what << ": " << result.fatal->message << " at "
                               << result.fatal->span.start;
    // errors.front() is read only on failure, which is when the list is not empty.
    ASSERT_TRUE(result.errors.empty()) << c.what << ": " << result.errors.front().message;
    // Expected strings are compared exactly, so any change to dump's format or to the order in
    // which it writes children touches every case. The dump also omits some marks: a?.b?.[c]?.(d)
    // shows plain Member and Call nodes, and a?.5:1, whose ?. is followed by a digit, is a
    // conditional with .5 as its consequent.
    EXPECT_EQ(dump_module(*result.root), c.expected) << c.what;
}

// Expression cases turn on context. A parenthesised list stays an expression, as (a) + 1 with its
// a^, until => or a typed return makes it an arrow, as in (a): T => a. Inside a conditional, (a):
// b => c is an arrow only when a ':' for the branch follows it. A '<' reads as type arguments only
// when the list closes before a fitting token: a < b > (c) is a call with type argument b, while a
// < b && c > d stays two comparisons. A '/' divides after a name but starts a regular expression
// after '=' or at the start of a statement.
INSTANTIATE_TEST_SUITE_P(
    Expressions, ParseShapeTest,
    ::testing::Values(
        ShapeCase{"parenthesised expression", Dialect::Tsx, "(a, b);", "ExprStmt(Seq^(a, b))"},
        ShapeCase{"arrow with parameters", Dialect::Tsx, "(a, b) => a;",
                  "ExprStmt(ArrowFn(Param(a), Param(b), a))"},
        ShapeCase{"arrow with typed parameter and return type", Dialect::Tsx,
                  "(a: string): void => {};", "ExprStmt(ArrowFn(Param(a(string)), void, Block))"},
        ShapeCase{
            "parenthesised operands and comparisons", Dialect::Tsx,
            "(a as T); (a in b); (a) + 1; i < n; a < b && c; (a): T => a;",
            "ExprStmt(TsAs^(a, TsTypeRef(T))); ExprStmt(Binary^(a, b)); "
            "ExprStmt(Binary(a^, 1)); ExprStmt(Binary(i, n)); "
            "ExprStmt(Binary(Binary(a, b), c)); ExprStmt(ArrowFn(Param(a), TsTypeRef(T), a))"},
        ShapeCase{"parenthesised call is not an arrow", Dialect::Tsx, "(a)(b);",
                  "ExprStmt(Call(a^, b))"},
        ShapeCase{"conditional with parenthesised consequent", Dialect::Tsx, "x ? (a) : b;",
                  "ExprStmt(Cond(x, a^, b))"},
        ShapeCase{"arrow in conditional branches", Dialect::Tsx, "x ? (a) => a : (b) => b;",
                  "ExprStmt(Cond(x, ArrowFn(Param(a), a), ArrowFn(Param(b), b)))"},
        ShapeCase{"typed arrow as a conditional branch needs the colon after it", Dialect::Tsx,
                  "x ? (a): b => c : d;",
                  "ExprStmt(Cond(x, ArrowFn(Param(a), TsTypeRef(b), c), d))"},
        ShapeCase{"parenthesised branch before an arrow alternative", Dialect::Tsx,
                  "x ? (a) : b => c; x ? async (a) : b => c;",
                  "ExprStmt(Cond(x, a^, ArrowFn(Param(b), c))); "
                  "ExprStmt(Cond(x, Call(async, a), ArrowFn(Param(b), c)))"},
        ShapeCase{"typed arrow body ending at the branch colon", Dialect::Tsx,
                  "x ? (a): b => (c): d => e : f;",
                  "ExprStmt(Cond(x, ArrowFn(Param(a), TsTypeRef(b), ArrowFn(Param(c), "
                  "TsTypeRef(d), e)), f))"},
        ShapeCase{"typed arrow as the alternative", Dialect::Tsx, "x ? (a) : (b): c => d;",
                  "ExprStmt(Cond(x, a^, ArrowFn(Param(b), TsTypeRef(c), d)))"},
        ShapeCase{"single-parameter and async arrows", Dialect::Tsx,
                  "x => x; async y => y; async (z) => z;",
                  "ExprStmt(ArrowFn(Param(x), x)); ExprStmt(ArrowFn(Param(y), y)); "
                  "ExprStmt(ArrowFn(Param(z), z))"},
        ShapeCase{"call of a function named async", Dialect::Tsx, "async(a);",
                  "ExprStmt(Call(async, a))"},
        ShapeCase{"destructuring arrow parameters", Dialect::Tsx, "({ a, b: [c] }) => a;",
                  "ExprStmt(ArrowFn(Param(ObjectPat(Property(a), Property(b, ArrayPat(c)))), "
                  "a))"},
        ShapeCase{"generic arrow with trailing comma in TSX", Dialect::Tsx, "<T,>(x: T) => x;",
                  "ExprStmt(ArrowFn(TsTypeParam(T), Param(x(TsTypeRef(T))), x))"},
        ShapeCase{"generic arrow with constraint in TSX", Dialect::Tsx,
                  "<T extends object>(x: T) => x;",
                  "ExprStmt(ArrowFn(TsTypeParam(T, object), Param(x(TsTypeRef(T))), x))"},
        ShapeCase{"generic arrow in TS", Dialect::Ts, "<T>(x: T) => x;",
                  "ExprStmt(ArrowFn(TsTypeParam(T), Param(x(TsTypeRef(T))), x))"},
        ShapeCase{"type assertion in TS", Dialect::Ts, "<T>x;",
                  "ExprStmt(TsTypeAssertion(TsTypeRef(T), x))"},
        ShapeCase{"a < b > (c) is a call with type arguments", Dialect::Tsx, "a < b > (c);",
                  "ExprStmt(Call(a, TsTypeRef(b), c))"},
        ShapeCase{"comparisons stay comparisons", Dialect::Tsx, "a < b && c > d;",
                  "ExprStmt(Binary(Binary(a, b), Binary(c, d)))"},
        ShapeCase{"a '<' that cannot close leaves later type arguments alone", Dialect::Tsx,
                  "g(a < b); h<T>(c); x = { k: d < e }; f<U>(y);",
                  "ExprStmt(Call(g, Binary(a, b))); ExprStmt(Call(h, TsTypeRef(T), c)); "
                  "ExprStmt(Assign(x, ObjectLit(Property(k, Binary(d, e))))); "
                  "ExprStmt(Call(f, TsTypeRef(U), y))"},
        ShapeCase{"type arguments after a comparison in one list", Dialect::Tsx,
                  "f(a < b, g<T>(c)); a < [f<T>(b)];",
                  "ExprStmt(Call(f, Binary(a, b), Call(g, TsTypeRef(T), c))); "
                  "ExprStmt(Binary(a, ArrayLit(Call(f, TsTypeRef(T), b))))"},
        ShapeCase{"comparisons whose reading as nested type arguments fails at the end",
                  Dialect::Tsx, "a < b < c `${d}`; e < f < g(h / 2); x < y.z < w ? <a /> : 1;",
                  "ExprStmt(Binary(Binary(a, b), TaggedTemplate(c, TemplateLit(TemplateElement, "
                  "d, TemplateElement)))); ExprStmt(Binary(Binary(e, f), Call(g, Binary(h, 2)))); "
                  "ExprStmt(Cond(Binary(Binary(x, Member(y, z)), w), JsxElement(a), 1))"},
        // Read as type arguments from `a <`, the list `c<...>` fails inside the async function,
        // where `await` needs an operand; in the arrow it is a name, and the list closes.
        ShapeCase{"type arguments that failed inside another reading, tried in another context",
                  Dialect::Tsx, "async function f() { a < {x: () => c<{[await]: T}>(z)} > (1); }",
                  "FunctionDecl(f, Block(ExprStmt(Binary(Binary(a, ObjectLit(Property(x, "
                  "ArrowFn(Call(c, TsTypeLit(TsPropertySignature(ComputedKey(await), "
                  "TsTypeRef(T))), z))))), 1^))))"},
        ShapeCase{"a '<' closes only at its own bracket level", Dialect::Tsx,
                  "a < (b > c); e < (f) > (g);",
                  "ExprStmt(Binary(a, Binary^(b, c))); ExprStmt(Call(e, TsTypeRef^(f), g))"},
        ShapeCase{"a '>' answers the latest open '<'", Dialect::Tsx,
                  "f<A<B>>(x); a < b > c; d < e >= g; h < i<j>(k); l < m, n<o>(p);",
                  "ExprStmt(Call(f, TsTypeRef(A, TsTypeRef(B)), x)); "
                  "ExprStmt(Binary(Binary(a, b), c)); ExprStmt(Binary(Binary(d, e), g)); "
                  "ExprStmt(Binary(h, Call(i, TsTypeRef(j), k))); "
                  "ExprStmt(Seq(Binary(l, m), Call(n, TsTypeRef(o), p)))"},
        ShapeCase{"instantiation expression", Dialect::Tsx, "const f = g<string>;",
                  "VarDecl(VarDeclarator(f, TsInstantiation(g, string)))"},
        ShapeCase{"shift operators from split greater-than tokens", Dialect::Tsx,
                  "a >> b; c >>>= d; e >= f;",
                  "ExprStmt(Binary(a, b)); ExprStmt(Assign(c, d)); ExprStmt(Binary(e, f))"},
        ShapeCase{"nested generic closes two angles", Dialect::Tsx, "let x: Array<Array<number>>;",
                  "VarDecl(VarDeclarator(x(TsTypeRef(Array, TsTypeRef(Array, number)))))"},
        ShapeCase{"regular expression after an operator", Dialect::Tsx, "a = /b[/]c/gi;",
                  "ExprStmt(Assign(a, RegexLit))"},
        ShapeCase{"division after an identifier", Dialect::Tsx, "a / b / c;",
                  "ExprStmt(Binary(Binary(a, b), c))"},
        ShapeCase{"regular expression at statement start", Dialect::Tsx, "/=a/.test(s);",
                  "ExprStmt(Call(Member(RegexLit, test), s))"},
        ShapeCase{"satisfies, as const and non-null", Dialect::Tsx,
                  "x satisfies T; y as const; z!.w;",
                  "ExprStmt(TsSatisfies(x, TsTypeRef(T))); ExprStmt(TsAs(y, TsTypeRef(const))); "
                  "ExprStmt(Member(TsNonNull(z), w))"},
        ShapeCase{"optional chaining", Dialect::Tsx, "a?.b?.[c]?.(d);",
                  "ExprStmt(Call(Member(Member(a, b), c), d))"},
        ShapeCase{"optional chain is not a conditional", Dialect::Tsx, "a?.5:1;",
                  "ExprStmt(Cond(a, .5, 1))"},
        ShapeCase{"template literal with substitutions", Dialect::Tsx, "`a${b}c${d}`;",
                  "ExprStmt(TemplateLit(TemplateElement, b, TemplateElement, d, "
                  "TemplateElement))"},
        ShapeCase{"tagged template with type arguments", Dialect::Tsx, "tag<T>`x`;",
                  "ExprStmt(TaggedTemplate(tag, TsTypeRef(T), TemplateLit(TemplateElement)))"},
        ShapeCase{"exponent is right-associative", Dialect::Tsx, "a ** b ** c;",
                  "ExprStmt(Binary(a, Binary(b, c)))"},
        ShapeCase{"destructuring assignment", Dialect::Tsx, "[a, ...b] = c; ({ d = 1 } = e);",
                  "ExprStmt(Assign(ArrayPat(a, RestElement(b)), c)); "
                  "ExprStmt(Assign^(ObjectPat(Property(d, 1)), e))"},
        ShapeCase{"new with and without arguments", Dialect::Tsx, "new A; new B<T>(c); new.target;",
                  "ExprStmt(New(A)); ExprStmt(New(B, TsTypeRef(T), c)); "
                  "ExprStmt(MetaProperty)"},
        ShapeCase{"object literal members", Dialect::Tsx,
                  "({ a, b: 1, [c]: 2, d() {}, get e() { return 1; }, async *f() {}, ...g });",
                  "ExprStmt(ObjectLit^(Property(a), Property(b, 1), Property(ComputedKey(c), 2), "
                  "Property(d, FunctionExpr(Block)), Property(e, FunctionExpr(Block(Return(1)))), "
                  "Property(f, FunctionExpr(Block)), Spread(g)))"},
        ShapeCase{"get and set as plain keys", Dialect::Tsx, "({ get: 1, set() {} });",
                  "ExprStmt(ObjectLit^(Property(get, 1), Property(set, FunctionExpr(Block))))"},
        ShapeCase{"dynamic import and import.meta", Dialect::Tsx, "import(a); import.meta.url;",
                  "ExprStmt(Call(ImportCallee, a)); ExprStmt(Member(MetaProperty, url))"},
        ShapeCase{"await and yield", Dialect::Tsx,
                  "async function f() { await x; } function* g() { yield* y; }",
                  "FunctionDecl(f, Block(ExprStmt(Await(x)))); "
                  "FunctionDecl(g, Block(ExprStmt(Yield(y))))"},
        ShapeCase{"private name in", Dialect::Tsx, "class A { #x; m(o) { return #x in o; } }",
                  "ClassDecl(A, ClassProperty(PrivateName), ClassMethod(m, FunctionExpr(Param(o), "
                  "Block(Return(Binary(PrivateName, o))))))"}));

// Line breaks matter here. a = 1 and b = 2 on separate lines become two statements. A line break
// after return makes it return nothing and leaves 1 as its own statement. A ++ on the next line
// applies to b. A line break before '(' does not end a statement, so a then (b) is a call. let is
// a plain name before '=' but starts a declaration when a name follows, even across a line break.
// using and await using declarations dump as plain VarDecl nodes.
INSTANTIATE_TEST_SUITE_P(
    Statements, ParseShapeTest,
    ::testing::Values(
        ShapeCase{"ASI between statements", Dialect::Tsx, "a = 1\nb = 2",
                  "ExprStmt(Assign(a, 1)); ExprStmt(Assign(b, 2))"},
        ShapeCase{"ASI after return", Dialect::Tsx, "function f() { return\n1 }",
                  "FunctionDecl(f, Block(Return, ExprStmt(1)))"},
        ShapeCase{"ASI before postfix increment", Dialect::Tsx, "a\n++b",
                  "ExprStmt(a); ExprStmt(Update(b))"},
        ShapeCase{"no ASI before a parenthesis", Dialect::Tsx, "a\n(b)", "ExprStmt(Call(a, b))"},
        ShapeCase{"let as an identifier", Dialect::Tsx, "let = 1; let\nx = 2;",
                  "ExprStmt(Assign(let, 1)); VarDecl(VarDeclarator(x, 2))"},
        ShapeCase{"labels, loops and switch", Dialect::Tsx,
                  "l: for (const [k, v] of m) { if (k) continue l; else break; }\n"
                  "for (let i = 0; i < n; i++);\nfor (k in o);\n"
                  "switch (x) { case 1: y(); default: }",
                  "Labeled(l, ForOf(VarDecl(VarDeclarator(ArrayPat(k, v))), m, "
                  "Block(If(k, Continue(l), Break)))); "
                  "For(VarDecl(VarDeclarator(i, 0)), Binary(i, n), Update(i), Empty); "
                  "ForIn(k, o, Empty); "
                  "Switch(x, SwitchCase(1, ExprStmt(Call(y))), SwitchCase)"},
        ShapeCase{"using declarations", Dialect::Tsx,
                  "async function f() { using a = b; await using c = d; }",
                  "FunctionDecl(f, Block(VarDecl(VarDeclarator(a, b)), "
                  "VarDecl(VarDeclarator(c, d))))"},
        ShapeCase{"try with optional catch binding", Dialect::Tsx,
                  "try {} catch {} try {} catch (e: unknown) {} finally {}",
                  "Try(Block, CatchClause(Block)); "
                  "Try(Block, CatchClause(e(unknown), Block), Block)"}));

// The dump leaves out several modifiers, so these cases check structure rather than flags. The
// type in import { type d }, the const of const enum and abstract do not appear, and import
// attributes dump as an ObjectLit. Among the type-import cases, import { type } imports the name
// type, import { type as } imports the name as, and import { type as as } imports type renamed as.
// export default function () {} keeps a nameless FunctionDecl, and declare namespace N.M gives a
// TsQualifiedName.
INSTANTIATE_TEST_SUITE_P(
    Declarations, ParseShapeTest,
    ::testing::Values(
        ShapeCase{"imports", Dialect::Tsx,
                  "import a, { b as c, type d, \"e\" as f } from \"m\";\n"
                  "import * as ns from \"n\" with { type: \"json\" };\nimport type T from \"t\";\n"
                  "import \"side\";",
                  "ImportDecl(ImportDefaultSpecifier(a), ImportSpecifier(b, c), "
                  "ImportSpecifier(d), ImportSpecifier(\"e\", f), \"m\"); "
                  "ImportDecl(ImportNamespaceSpecifier(ns), \"n\", "
                  "ObjectLit(Property(type, \"json\"))); "
                  "ImportDecl(ImportDefaultSpecifier(T), \"t\"); ImportDecl(\"side\")"},
        ShapeCase{"type as an imported name", Dialect::Tsx,
                  "import { type } from \"a\"; import { type as } from \"b\"; "
                  "import { type as as } from \"c\";",
                  "ImportDecl(ImportSpecifier(type), \"a\"); ImportDecl(ImportSpecifier(as), "
                  "\"b\"); ImportDecl(ImportSpecifier(type, as), \"c\")"},
        ShapeCase{"exports", Dialect::Tsx,
                  "export { a as default, b }; export * from \"m\"; export * as ns from \"n\";\n"
                  "export default function () {}\nexport = x;\nexport as namespace N;",
                  "ExportNamed(ExportSpecifier(a, default), ExportSpecifier(b)); "
                  "ExportAll(\"m\"); ExportNamed(ExportNamespaceSpecifier(ns), \"n\"); "
                  "ExportDefaultDecl(FunctionDecl(Block)); TsExportAssign(x); "
                  "TsNamespaceExport(N)"},
        ShapeCase{
            "enums, namespaces and declare", Dialect::Ts,
            "const enum E { A = 1, B }\ndeclare namespace N.M { const x: number; }\n"
            "declare module \"m\";\ndeclare global { interface W {} }",
            "TsEnum(E, TsEnumMember(A, 1), TsEnumMember(B)); "
            "TsModule(TsQualifiedName(N, M), TsModuleBlock(VarDecl(VarDeclarator(x(number)))))"
            "; TsModule(\"m\"); TsModule(global, TsModuleBlock(TsInterface(W)))"},
        ShapeCase{"abstract class with parameter properties, overloads and accessors", Dialect::Ts,
                  "abstract class A<T> extends B<T> implements C {\n"
                  "  constructor(private readonly x: T) { super(); }\n"
                  "  abstract m(): void;\n  f(a: string): void;\n  f(a: any) {}\n"
                  "  get v() { return 1; }\n  static accessor w = 1;\n"
                  "  [key: string]: any;\n  declare d?: number;\n}",
                  "ClassDecl(A, TsTypeParam(T), B, TsTypeRef(T), TsExprWithTypeArgs(C), "
                  "ClassMethod(constructor, FunctionExpr(Param(x(TsTypeRef(T))), "
                  "Block(ExprStmt(Call(Super))))), ClassMethod(m, FunctionExpr(void)), "
                  "ClassMethod(f, FunctionExpr(Param(a(string)), void)), "
                  "ClassMethod(f, FunctionExpr(Param(a(any)), Block)), "
                  "ClassMethod(v, FunctionExpr(Block(Return(1)))), ClassProperty(w, 1), "
                  "TsIndexSignature(Param(key(string)), any), ClassProperty(d, number))"},
        ShapeCase{"decorators", Dialect::Tsx, "@dec() export class A { @a.b m(@p x) {} }",
                  "ExportDecl(ClassDecl(Decorator(Call(dec)), A, "
                  "ClassMethod(Decorator(Member(a, b)), m, "
                  "FunctionExpr(Param(Decorator(p), x), Block))))"},
        ShapeCase{"interface members", Dialect::Ts,
                  "interface I extends J<K> {\n  (a: T): U;\n  new (): I;\n"
                  "  readonly [k: string]: V;\n  m?<X>(): X;\n  get p(): string;\n  q: number\n}",
                  "TsInterface(I, TsExprWithTypeArgs(J, TsTypeRef(K)), "
                  "TsCallSignature(Param(a(TsTypeRef(T))), TsTypeRef(U)), "
                  "TsConstructSignature(TsTypeRef(I)), "
                  "TsIndexSignature(Param(k(string)), TsTypeRef(V)), "
                  "TsMethodSignature(m, TsTypeParam(X), TsTypeRef(X)), "
                  "TsMethodSignature(p, string), TsPropertySignature(q, number))"},
        ShapeCase{"conditional, mapped, template literal and indexed types", Dialect::Ts,
                  "type A<T> = T extends (infer U)[] ? U : never;\n"
                  "type B = { readonly [K in keyof T as `get${K}`]-?: T[K] };\n"
                  "type C = typeof import(\"m\").x<D>;",
                  "TsTypeAlias(A, TsTypeParam(T), TsConditionalType(TsTypeRef(T), "
                  "TsArrayType(TsInferType^(TsTypeParam(U))), TsTypeRef(U), never)); "
                  "TsTypeAlias(B, TsMappedType(TsTypeParam(K, TsTypeOperator(TsTypeRef(T))), "
                  "TemplateLit(TemplateElement, TsTypeRef(K), TemplateElement), "
                  "TsIndexedAccessType(TsTypeRef(T), TsTypeRef(K)))); "
                  "TsTypeAlias(C, TsTypeQuery(TsImportType(\"m\", x, TsTypeRef(D))))"},
        ShapeCase{"function, tuple and predicate types", Dialect::Ts,
                  "type F = new (...a: [x: number, y?: string, ...z: T[]]) => void;\n"
                  "function g(x): x is string {}\nfunction h(x): asserts x {}",
                  "TsTypeAlias(F, TsConstructorType(Param(RestElement(a, "
                  "TsTupleType(TsNamedTupleMember(x, number), TsNamedTupleMember(y, string), "
                  "TsNamedTupleMember(z, TsArrayType(TsTypeRef(T)))))), void)); "
                  "FunctionDecl(g, Param(x), TsTypePredicate(x, string), Block); "
                  "FunctionDecl(h, Param(x), TsTypePredicate(x), Block)"}));

// `<<` before a generic function type opens type arguments wherever TypeScript splits it.
INSTANTIATE_TEST_SUITE_P(
    TypeArgumentsAfterShift, ParseShapeTest,
    ::testing::Values(
        ShapeCase{"type reference and import type", Dialect::Ts,
                  "type A = Box<<T>(x: T) => T>; type I = import('a').B<<T>() => T>;",
                  "TsTypeAlias(A, TsTypeRef(Box, TsFunctionType(TsTypeParam(T), "
                  "Param(x(TsTypeRef(T))), TsTypeRef(T)))); TsTypeAlias(I, TsImportType(\"a\", B, "
                  "TsFunctionType(TsTypeParam(T), TsTypeRef(T))))"},
        ShapeCase{"call with a second type argument", Dialect::Ts,
                  "const f = dual<<A>(a: A) => A, number>(2, g);",
                  "VarDecl(VarDeclarator(f, Call(dual, TsFunctionType(TsTypeParam(A), "
                  "Param(a(TsTypeRef(A))), TsTypeRef(A)), number, 2, g)))"},
        ShapeCase{"new, optional call, tagged template and instantiation", Dialect::Tsx,
                  "new X<<T>() => T>(); a?.<<T>() => T>(); f<<T>() => T>`x`; h = f<<T>() => T>;",
                  "ExprStmt(New(X, TsFunctionType(TsTypeParam(T), TsTypeRef(T)))); "
                  "ExprStmt(Call(a, TsFunctionType(TsTypeParam(T), TsTypeRef(T)))); "
                  "ExprStmt(TaggedTemplate(f, TsFunctionType(TsTypeParam(T), TsTypeRef(T)), "
                  "TemplateLit(TemplateElement))); ExprStmt(Assign(h, TsInstantiation(f, "
                  "TsFunctionType(TsTypeParam(T), TsTypeRef(T)))))"},
        ShapeCase{"type parameters with constraint, default or modifier", Dialect::Ts,
                  "f<<T extends U>() => T>(); f<<T = U>() => T>(); f<<const T>() => T>();",
                  "ExprStmt(Call(f, TsFunctionType(TsTypeParam(T, TsTypeRef(U)), TsTypeRef(T)))); "
                  "ExprStmt(Call(f, TsFunctionType(TsTypeParam(T, TsTypeRef(U)), TsTypeRef(T)))); "
                  "ExprStmt(Call(f, TsFunctionType(TsTypeParam(T), TsTypeRef(T))))"},
        ShapeCase{"heritage entry before a comma or a line break", Dialect::Ts,
                  "class C implements A<<T>() => T>, B {}\ninterface I extends A<<T>() => T>\n{}",
                  "ClassDecl(C, TsExprWithTypeArgs(A, TsFunctionType(TsTypeParam(T), "
                  "TsTypeRef(T))), TsExprWithTypeArgs(B)); TsInterface(I, TsExprWithTypeArgs(A, "
                  "TsFunctionType(TsTypeParam(T), TsTypeRef(T))))"},
        ShapeCase{"class extends a call", Dialect::Ts, "class C extends Base<<T>() => T>() {}",
                  "ClassDecl(C, Call(Base, TsFunctionType(TsTypeParam(T), TsTypeRef(T))))"},
        ShapeCase{"shifts stay shifts", Dialect::Ts, "a << b; c << d > e; f <<= 1; g << h << i;",
                  "ExprStmt(Binary(a, b)); ExprStmt(Binary(Binary(c, d), e)); ExprStmt(Assign(f, "
                  "1)); ExprStmt(Binary(Binary(g, h), i))"}));

// In TSX `<T = D>` starts an arrow's type parameters as `<T,>` does.
INSTANTIATE_TEST_SUITE_P(
    GenericArrowsInTsx, ParseShapeTest,
    ::testing::Values(
        ShapeCase{"type parameter with a default", Dialect::Tsx, "const f = <T = string>() => 1;",
                  "VarDecl(VarDeclarator(f, ArrowFn(TsTypeParam(T, string), 1)))"},
        ShapeCase{"async, with a default", Dialect::Tsx, "const f = async <T = string>(x: T) => x;",
                  "VarDecl(VarDeclarator(f, ArrowFn(TsTypeParam(T, string), "
                  "Param(x(TsTypeRef(T))), x)))"},
        ShapeCase{"defaults on two parameters and a JSX body", Dialect::Tsx,
                  "const f = <T = string, U = T>() => <a>{1}</a>;",
                  "VarDecl(VarDeclarator(f, ArrowFn(TsTypeParam(T, string), TsTypeParam(U, "
                  "TsTypeRef(T)), JsxElement(a, JsxExprContainer(1), a))))"}));

// JSX text decodes character references: &amp; becomes &, and &#65; and &#x42; become A and B. An
// unknown name, a name longer than any entity such as &abcdefghijk;, a code point above 0x10FFFF
// such as &#x110000;, and runs of ampersands all stay as written. Attribute strings decode
// references too but keep backslashes, so x\n stays as written. A container holding only a comment
// dumps as an empty JsxExprContainer. Spaces or comments after a child's '<' or '</' are skipped
// in opening and closing tags alike.
INSTANTIATE_TEST_SUITE_P(
    Jsx, ParseShapeTest,
    ::testing::Values(
        ShapeCase{"names: identifier, dashed, member and namespaced", Dialect::Tsx,
                  "<a><b-c /><D.E.F /><g:h /></a>;",
                  "ExprStmt(JsxElement(a, JsxElement(b-c), "
                  "JsxElement(JsxMemberExpr(JsxMemberExpr(D, E), F)), "
                  "JsxElement(JsxNamespacedName(g, h)), a))"},
        ShapeCase{"attributes of every kind", Dialect::Tsx,
                  "<a b c=\"d\" e={f} g={} h=<i /> j=<></> {...k} l:m=\"n\" data-x='y' />;",
                  "ExprStmt(JsxElement(a, JsxAttr(b), JsxAttr(c, \"d\"), "
                  "JsxAttr(e, JsxExprContainer(f)), JsxAttr(g, JsxExprContainer), "
                  "JsxAttr(h, JsxElement(i)), JsxAttr(j, JsxFragment), JsxSpreadAttr(k), "
                  "JsxAttr(JsxNamespacedName(l, m), \"n\"), JsxAttr(data-x, \"y\")))"},
        ShapeCase{"children: text with entities, containers, spread", Dialect::Tsx,
                  "<p>a &amp; b &#65;&#x42; &bogus; {x}{/* c */}{...y}</p>;",
                  "ExprStmt(JsxElement(p, Text'a & b AB &bogus; ', JsxExprContainer(x), "
                  "JsxExprContainer, JsxSpreadChild(y), p))"},
        ShapeCase{"references: astral, runs of ampersands, names beyond the longest entity",
                  Dialect::Tsx, "<p>&#x1F600;&&&amp;&nbsp;&thetasym;&abcdefghijk;&#x110000;</p>;",
                  "ExprStmt(JsxElement(p, Text'\xF0\x9F\x98\x80&&&\xC2\xA0\xCF\x91"
                  "&abcdefghijk;&#x110000;', p))"},
        ShapeCase{"attribute string keeps backslashes and decodes entities", Dialect::Tsx,
                  "<a b=\"x\\n &quot;\" />;", "ExprStmt(JsxElement(a, JsxAttr(b, \"x\\n \"\")))"},
        ShapeCase{"single-quoted attribute string with a reference past its first sixteen bytes",
                  Dialect::Tsx, "<a b='0123456789abcdefghij &lt;\"' />;",
                  "ExprStmt(JsxElement(a, JsxAttr(b, \"0123456789abcdefghij <\"\")))"},
        ShapeCase{"text with quotes and apostrophes", Dialect::Tsx, "<a>don't \"x\"</a>;",
                  "ExprStmt(JsxElement(a, Text'don't \"x\"', a))"},
        ShapeCase{"trivia after a child's '<': opening and closing tags alike", Dialect::Tsx,
                  "<a>< b /></* c */d /><$e /><//c\n/a>;",
                  "ExprStmt(JsxElement(a, JsxElement(b), JsxElement(d), JsxElement($e), a))"},
        ShapeCase{"element with type arguments", Dialect::Tsx, "<C<T> p={1} />;",
                  "ExprStmt(JsxElement(C, TsTypeRef(T), JsxAttr(p, JsxExprContainer(1))))"},
        ShapeCase{"JSX inside an arrow in an attribute", Dialect::Tsx,
                  "<A render={() => <b>{c}</b>} />;",
                  "ExprStmt(JsxElement(A, JsxAttr(render, JsxExprContainer(ArrowFn("
                  "JsxElement(b, JsxExprContainer(c), b))))))"}));

} // namespace
} // namespace tolv::syntax
