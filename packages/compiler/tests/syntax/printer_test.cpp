/*
 * Builds syntax trees by hand through Build, prints them with print_node and compares the text.
 * Each Build method allocates a node in the Build's own arena, fills in the given children and
 * returns it, so every tree lives only as long as its Build. printed wraps print_node: it records
 * a test failure when the result is not ok, but returns the text either way. The tests cover where
 * parentheses are inserted, how an else binds, and how strings, JSX text and names are escaped
 * into valid UTF-8. They also cover how numbers are written, the nesting depth limit, and whether
 * verbatim prints of JSX attribute values replay exactly as their nodes print.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <tolv/text/utf8.hpp>

#include "syntax/printer.hpp"
#include "syntax/printer_text.hpp"

namespace tolv::syntax {
namespace {

// Builds nodes the way the transform does: empty spans, no source text.
class Build {
  public:
    // Unlike str, the name is not passed through arena.copy, so the caller's text must outlive the
    // node; the ill-formed name test copies each temporary string into the arena for this reason.
    Node* id(std::string_view name) {
        auto* node = make<Ident>(arena);
        node->name = name;
        return node;
    }
    // The value goes through arena.copy, so a temporary string from a test table can be passed in
    // safely.
    Node* str(std::string_view value) {
        auto* node = make<StringLit>(arena);
        node->value = arena.copy(value);
        return node;
    }
    Node* num(double value) {
        auto* node = make<NumberLit>(arena);
        node->value = value;
        return node;
    }
    Node* bin(BinaryOp op, Node* left, Node* right) {
        auto* node = make<Binary>(arena);
        node->op = op;
        node->left = left;
        node->right = right;
        return node;
    }
    Node* unary(UnaryOp op, Node* arg) {
        auto* node = make<Unary>(arena);
        node->op = op;
        node->arg = arg;
        return node;
    }
    Node* cond(Node* test, Node* consequent, Node* alternate) {
        auto* node = make<Cond>(arena);
        node->test = test;
        node->consequent = consequent;
        node->alternate = alternate;
        return node;
    }
    // Arguments are appended in list order, and the list grows in the same arena as the node.
    Node* call(Node* callee, std::initializer_list<Node*> args = {}) {
        auto* node = make<Call>(arena);
        node->callee = callee;
        for (Node* arg : args) {
            node->args.push_back(arena, arg);
        }
        return node;
    }
    // has_args chooses between the two forms of new: false prints as "new Foo" and true adds "()",
    // as the cases below show.
    Node* new_expr(Node* callee, bool has_args) {
        auto* node = make<New>(arena);
        node->callee = callee;
        node->has_args = has_args;
        return node;
    }
    // The property name becomes an Ident through id, so the same lifetime rule for the name
    // applies here.
    Node* member(Node* object, std::string_view name) {
        auto* node = make<Member>(arena);
        node->object = object;
        node->property = id(name);
        return node;
    }
    // Marks an existing Member node as optional and returns that same node, so it must be given a
    // node built by member; for example, optional(member(member(a, "b"), "c")) prints as a.b?.c.
    Node* optional(Node* member) {
        member->as<Member>().optional = true;
        return member;
    }
    Node* seq(std::initializer_list<Node*> exprs) {
        auto* node = make<Seq>(arena);
        for (Node* expr : exprs) {
            node->exprs.push_back(arena, expr);
        }
        return node;
    }
    Node* assign(Node* left, Node* right) {
        auto* node = make<Assign>(arena);
        node->left = left;
        node->right = right;
        return node;
    }
    // The arrow has no parameters, so it prints as "() => " followed by its body.
    Node* arrow(Node* body) {
        auto* node = make<ArrowFn>(arena);
        node->body = body;
        return node;
    }
    // Keys become Ident nodes, and properties keep the order of the list.
    Node* object(std::initializer_list<std::pair<std::string_view, Node*>> properties) {
        auto* node = make<ObjectLit>(arena);
        for (const auto& [key, value] : properties) {
            auto* property = make<Property>(arena);
            property->key = id(key);
            property->value = value;
            node->properties.push_back(arena, property);
        }
        return node;
    }
    // The body is an empty Block, so the expression prints as "function() {}".
    Node* function_expr() {
        auto* node = make<Function>(arena, NodeKind::FunctionExpr);
        node->body = make<Block>(arena);
        return node;
    }
    Node* as(Node* expr, Node* type) {
        auto* node = make<TsAs>(arena);
        node->expr = expr;
        node->type = type;
        return node;
    }
    Node* type_ref(std::string_view name) {
        auto* node = make<TsTypeRef>(arena);
        node->name = id(name);
        return node;
    }
    Node* union_type(std::initializer_list<Node*> types) {
        auto* node = make<TsUnionType>(arena);
        for (Node* type : types) {
            node->types.push_back(arena, type);
        }
        return node;
    }
    Node* function_type(Node* return_type) {
        auto* node = make<TsFunctionType>(arena, NodeKind::TsFunctionType);
        node->return_type = return_type;
        return node;
    }
    Node* array_type(Node* elem) {
        auto* node = make<TsArrayType>(arena);
        node->elem = elem;
        return node;
    }
    Node* stmt(Node* expr) {
        auto* node = make<ExprStmt>(arena);
        node->expr = expr;
        return node;
    }
    Node* if_stmt(Node* test, Node* consequent, Node* alternate = nullptr) {
        auto* node = make<If>(arena);
        node->test = test;
        node->consequent = consequent;
        node->alternate = alternate;
        return node;
    }
    // The element is always self-closing and has exactly one attribute; tests that need children
    // clear self_closing and push them afterwards.
    Node* jsx(std::string_view tag, std::string_view attr, Node* value) {
        auto* element = make<JsxElement>(arena);
        element->name = id(tag);
        element->self_closing = true;
        auto* attribute = make<JsxAttr>(arena);
        attribute->name = id(attr);
        attribute->value = value;
        element->attrs.push_back(arena, attribute);
        return element;
    }
    // Sets kParenthesized on the node itself rather than wrapping it, and the printer keeps those
    // parentheses even where none are needed, as "(kept)" shows.
    Node* parens(Node* node) {
        node->flags |= kParenthesized;
        return node;
    }

    // Owns every node and list made through this Build, so each test keeps its Build alive through
    // all of its prints.
    Arena arena;
};

// The error is streamed only into the failure message; callers still compare the returned text,
// which may be empty.
std::string printed(const Node* node) {
    PrintResult result = print_node(*node);
    EXPECT_TRUE(result.ok()) << result.error.value_or("");
    return result.text;
}

// The conditional binds more loosely than &&, so without the parentheses the output would read as
// (a && b) ? "x" : f().
TEST(PrinterParentheses, KeepsConditionalInsideLogicalAnd) {
    Build b;
    Node* expr =
        b.bin(BinaryOp::LogicalAnd, b.id("a"), b.cond(b.id("b"), b.str("x"), b.call(b.id("f"))));
    EXPECT_EQ(printed(expr), R"(a && (b ? "x" : f()))");
}

// A body that starts with '{' would be read as a block, so the printer wraps the whole body: the
// object alone in the first case, and the entire member expression in the second.
TEST(PrinterParentheses, WrapsObjectBodyOfArrow) {
    Build b;
    EXPECT_EQ(printed(b.arrow(b.object({{"a", b.num(1)}}))), "() => ({\n    a: 1\n})");
    EXPECT_EQ(printed(b.arrow(b.member(b.object({}), "x"))), "() => ({}.x)");
}

TEST(PrinterParentheses, BinaryOperands) {
    Build b;
    const struct {
        Node* expr;
        std::string_view expected;
    } cases[] = {
        {b.bin(BinaryOp::Mul, b.bin(BinaryOp::Add, b.id("a"), b.id("b")), b.id("c")),
         "(a + b) * c"},
        {b.bin(BinaryOp::Add, b.bin(BinaryOp::Mul, b.id("a"), b.id("b")), b.id("c")), "a * b + c"},
        {b.bin(BinaryOp::Sub, b.id("a"), b.bin(BinaryOp::Sub, b.id("b"), b.id("c"))),
         "a - (b - c)"},
        {b.bin(BinaryOp::Sub, b.bin(BinaryOp::Sub, b.id("a"), b.id("b")), b.id("c")), "a - b - c"},
        {b.bin(BinaryOp::Exp, b.id("a"), b.bin(BinaryOp::Exp, b.id("b"), b.id("c"))),
         "a ** b ** c"},
        {b.bin(BinaryOp::Exp, b.bin(BinaryOp::Exp, b.id("a"), b.id("b")), b.id("c")),
         "(a ** b) ** c"},
        {b.bin(BinaryOp::Exp, b.unary(UnaryOp::Minus, b.id("a")), b.id("b")), "(-a) ** b"},
        {b.bin(BinaryOp::NullishCoalescing, b.bin(BinaryOp::LogicalOr, b.id("a"), b.id("b")),
               b.id("c")),
         "(a || b) ?? c"},
        {b.bin(BinaryOp::LogicalAnd, b.id("a"),
               b.bin(BinaryOp::NullishCoalescing, b.id("b"), b.id("c"))),
         "a && (b ?? c)"},
        {b.bin(BinaryOp::Add, b.id("a"), b.assign(b.id("b"), b.id("c"))), "a + (b = c)"},
        {b.bin(BinaryOp::LogicalOr, b.arrow(b.id("x")), b.id("y")), "(() => x) || y"},
        {b.bin(BinaryOp::Sub, b.id("a"), b.unary(UnaryOp::Minus, b.id("b"))), "a - -b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printed(c.expr), c.expected);
    }
}

// new takes the arguments of a call in its callee, so f() or a member chain or optional chain
// under new is wrapped. An integer literal before a dot is wrapped, while 1.5 already has its dot.
// A negative literal under minus gets a space, as with - -a. A sequence used as an argument or as
// a branch of a conditional is wrapped so it stays one expression.
TEST(PrinterParentheses, OperandsOfCallsMembersAndUnaries) {
    Build b;
    const struct {
        Node* expr;
        std::string_view expected;
    } cases[] = {
        {b.call(b.arrow(b.num(1))), "(() => 1)()"},
        {b.call(b.id("f"), {b.seq({b.id("a"), b.id("b")})}), "f((a, b))"},
        {b.new_expr(b.call(b.id("f")), true), "new (f())()"},
        {b.new_expr(b.member(b.call(b.id("f")), "g"), true), "new (f().g)()"},
        {b.new_expr(b.optional(b.member(b.member(b.id("a"), "b"), "c")), true), "new (a.b?.c)()"},
        {b.member(b.new_expr(b.id("Foo"), false), "x"), "(new Foo).x"},
        {b.member(b.num(1), "toString"), "(1).toString"},
        {b.member(b.num(1.5), "toFixed"), "1.5.toFixed"},
        {b.member(b.as(b.id("x"), b.type_ref("T")), "y"), "(x as T).y"},
        {b.unary(UnaryOp::Minus, b.unary(UnaryOp::Minus, b.id("a"))), "- -a"},
        {b.unary(UnaryOp::Minus, b.num(-1)), "- -1"},
        {b.unary(UnaryOp::Typeof, b.bin(BinaryOp::Add, b.id("a"), b.id("b"))), "typeof (a + b)"},
        {b.cond(b.cond(b.id("a"), b.id("b"), b.id("c")), b.id("d"), b.id("e")),
         "(a ? b : c) ? d : e"},
        {b.cond(b.id("a"), b.seq({b.id("b"), b.id("c")}), b.id("d")), "a ? (b, c) : d"},
        {b.parens(b.id("kept")), "(kept)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printed(c.expr), c.expected);
    }
}

// A statement starting with '{' or with function would be read as a block or a declaration, so the
// whole expression is wrapped; a plain call stays bare.
TEST(PrinterParentheses, StatementsThatWouldStartWithAKeywordOrBrace) {
    Build b;
    EXPECT_EQ(printed(b.stmt(b.member(b.object({}), "x"))), "({}.x);");
    EXPECT_EQ(printed(b.stmt(b.call(b.function_expr()))), "(function() {}());");
    EXPECT_EQ(printed(b.stmt(b.call(b.id("f")))), "f();");
}

// A union inside an array type and a function type inside a union are both wrapped, so the [] and
// the | apply to the whole inner type.
TEST(PrinterParentheses, Types) {
    Build b;
    EXPECT_EQ(printed(b.array_type(b.union_type({b.type_ref("A"), b.type_ref("B")}))), "(A | B)[]");
    EXPECT_EQ(printed(b.union_type({b.function_type(b.type_ref("void")), b.type_ref("A")})),
              "(() => void) | A");
}

// The inner if has no else, so the printer braces it; otherwise the else would attach to the inner
// if. The block body is indented four spaces.
TEST(PrinterStatements, ElseStaysWithTheOuterIf) {
    Build b;
    Node* inner = b.if_stmt(b.id("b"), b.stmt(b.call(b.id("x"))));
    EXPECT_EQ(printed(b.if_stmt(b.id("a"), inner, b.stmt(b.call(b.id("y"))))),
              "if (a) {\n    if (b) x();\n} else y();");
}

// A value is printed in quotes when it holds no double quote, backslash or entity-like text;
// otherwise it moves into a {...} container with string escapes. "a & b" stays quoted, while
// "&amp;" switches to a container.
TEST(PrinterLiterals, BuiltJsxAttributeStrings) {
    Build b;
    const struct {
        std::string_view value;
        std::string_view expected;
    } cases[] = {
        {"plain", R"(<a b="plain" />)"},
        {"it's", R"(<a b="it's" />)"},
        {R"(say "hi")", R"(<a b={"say \"hi\""} />)"},
        {R"(back\slash)", R"(<a b={"back\\slash"} />)"},
        {"&amp;", R"(<a b={"&amp;"} />)"},
        {"a & b", R"(<a b="a & b" />)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printed(b.jsx("a", "b", b.str(c.value))), c.expected) << c.value;
    }
}

// Each expected text is compared, and each printed result must also be valid UTF-8.
TEST(PrinterLiterals, BuiltStringsAreEscapedIntoValidUtf8) {
    Build b;
    const struct {
        std::string_view value;
        std::string_view expected;
    } cases[] = {
        {"a\"b\\c", R"("a\"b\\c")"},
        {"line\nbreak\ttab", R"("line\nbreak\ttab")"},
        {std::string_view("nul\0"
                          "1",
                          5),
         R"("nul\x001")"},
        {"\xED\xA0\x80", R"("\uD800")"},                                      // lone high surrogate
        {"x\xED\xBF\xBFy", R"("x\uDFFFy")"},                                  // lone low surrogate
        {"bad\xFF", R"("bad\uFFFD")"},                                        // not UTF-8 at all
        {"\xE4\xB8\xAD\xF0\x9F\x98\x80", "\"\xE4\xB8\xAD\xF0\x9F\x98\x80\""}, // kept as is
        {"\xE2\x80\xA8", R"("\u2028")"},
        {" plain ~", R"(" plain ~")"},   // the printable ends, copied as they are
        {"\x1F|\x7F", R"("\x1F|\x7F")"}, // the control characters next to them
    };
    for (const auto& c : cases) {
        const std::string text = printed(b.str(c.value));
        EXPECT_EQ(text, c.expected);
        // Checks the whole printed literal, quotes included, so an escape that leaves raw
        // ill-formed bytes fails here even if it matches the expected text.
        EXPECT_TRUE(text::is_valid_utf8(text)) << text;
    }
}

TEST(PrinterLiterals, RawTextThatIsNotUtf8IsRepaired) {
    Build b;
    // The literal is given raw text as well as a value, and the raw text is not valid UTF-8; the
    // printer still produces the same escaped form as for a built string.
    auto* literal = make<StringLit>(b.arena);
    literal->raw = "\"\xED\xA0\x80\"";
    literal->value = "\xED\xA0\x80";
    EXPECT_EQ(printed(literal), R"("\uD800")");

    // Source text is read as every reader of the file reads it: each maximal subpart of an
    // ill-formed sequence is one U+FFFD, an encoded surrogate (not a value's escape) three.
    const struct {
        std::string_view raw;
        std::string_view expected;
    } texts[] = {
        {"x\xC0y", "<a>x\xEF\xBF\xBDy</a>"},
        {"x\xE2\x82y", "<a>x\xEF\xBF\xBDy</a>"},
        {"x\xED\xA0\x80y", "<a>x\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDy</a>"},
    };
    for (const auto& c : texts) {
        auto* element = make<JsxElement>(b.arena);
        element->name = b.id("a");
        auto* text = make<JsxText>(b.arena);
        text->raw = c.raw;
        // value is the same view as raw, so both fields hold the ill-formed bytes.
        text->value = text->raw;
        element->children.push_back(b.arena, text);
        EXPECT_EQ(printed(element), c.expected);
    }
}

TEST(PrinterLiterals, NameWithAnIllFormedByteAnywhereIsRepaired) {
    Build b;
    // Every length and place around the word-at-a-time ASCII test of short texts.
    for (std::size_t size = 1; size <= 20; ++size) {
        // Covers every position in every size from 1 to 20. Each expected name replaces the one
        // bad byte with the three-byte replacement character, so it is two bytes longer than the
        // input.
        for (std::size_t at = 0; at < size; ++at) {
            std::string name(size, 'a');
            name[at] = '\xFF';
            std::string expected = name;
            expected.replace(at, 1, "\xEF\xBF\xBD");
            // name is destroyed at the end of each pass and id keeps only a view, hence the copy
            // into the arena.
            EXPECT_EQ(printed(b.id(b.arena.copy(name))), expected) << size << " " << at;
        }
    }
}

// 0.1 prints as written rather than as its full binary expansion, and 1e21 switches to exponent
// form with an explicit plus sign.
TEST(PrinterLiterals, BuiltNumbers) {
    Build b;
    EXPECT_EQ(printed(b.num(16)), "16");
    EXPECT_EQ(printed(b.num(0.1)), "0.1");
    EXPECT_EQ(printed(b.num(1e21)), "1e+21");
}

// The chain is built in a loop, so building it does not itself recurse. Printing it must stop with
// an error and no partial text, instead of exhausting the stack.
TEST(PrinterDepth, TooDeepTreeFailsInsteadOfOverflowing) {
    Build b;
    Node* expr = b.id("x");
    for (int i = 0; i < 100000; ++i) {
        expr = b.unary(UnaryOp::Not, expr);
    }
    const PrintResult result = print_node(*expr);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(*result.error, "syntax tree nested deeper than 2000 levels");
    EXPECT_TRUE(result.text.empty());
}

TEST(PrinterDepth, TreeAtTheLimitPrints) {
    Build b;
    Node* expr = b.id("x");
    // Starting at 1 adds kDefaultPrintDepth - 1 Not nodes, so together with the identifier the
    // tree has exactly kDefaultPrintDepth levels. With a limit of 3, for example, two nodes would
    // print as "!!x".
    for (std::uint32_t i = 1; i < kDefaultPrintDepth; ++i) {
        expr = b.unary(UnaryOp::Not, expr);
    }
    const PrintResult result = print_node(*expr);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.text, std::string(kDefaultPrintDepth - 1, '!') + "x");
}

// An attribute whose value was printed before (a verbatim print) is written as with the node
// itself, whatever its name: of any length around the word sizes, with a character that is not
// ASCII or a byte that is not UTF-8 anywhere in it.
TEST(PrinterJsx, AttributeWithPrintedValueIsWrittenAsWithItsNode) {
    // Each size gives a plain name plus each odd text inserted at the start, the middle and the
    // end, which is seven names per size. For size 1 the middle and the start are the same place,
    // so those names repeat.
    std::vector<std::string> names;
    for (std::size_t size = 1; size <= 20; ++size) {
        names.emplace_back(size, 'a');
        for (const std::string_view odd : {"\u00e9", "\xFF"}) {
            for (const std::size_t at : {std::size_t{0}, size / 2, size}) {
                names.push_back(std::string(size, 'a').insert(at, odd));
            }
        }
    }
    for (const std::string& name : names) {
        // A fresh Build for each name gives each element its own arena.
        Build b;
        auto* value = make<JsxExprContainer>(b.arena);
        value->expr = b.call(b.id("f"), {b.num(1)});
        // The verbatim node holds the printed text of the container and is kept in the same arena;
        // it must not be null.
        JsxVerbatim* printed_value = print_verbatim(b.arena, *value);
        ASSERT_NE(printed_value, nullptr);
        Node* element = b.jsx("frame", b.arena.copy(name), value);
        // The expected text comes from the real node first; after the swap below, the same element
        // must print identically.
        const std::string expected = printed(element);
        // attrs[0] is the only attribute that jsx creates.
        element->as<JsxElement>().attrs[0]->as<JsxAttr>().value = printed_value;
        EXPECT_EQ(printed(element), expected) << name;
    }
}

// A value printed before on many lines is replayed with each line indented to where it stands,
// as the value itself prints: at every level, and across the places where the output's buffer
// fills up.
TEST(PrinterJsx, ValuePrintedOnManyLinesIsReplayedAsItself) {
    // Each level wraps the block in one more if, which moves every replayed line one indentation
    // step further in.
    for (std::uint32_t level = 0; level < 4; ++level) {
        Build b;
        auto* value = make<JsxExprContainer>(b.arena);
        // The nested object and the long key make the value print on several lines, so the replay
        // has to re-indent each line.
        value->expr = b.object({{"Size", b.num(1)},
                                {"Position", b.object({{"X", b.num(0.5)}, {"Y", b.num(2)}})},
                                {"AnchorPointOfTheFrameInItsParent", b.str("centre")}});
        JsxVerbatim* printed_value = print_verbatim(b.arena, *value);
        ASSERT_NE(printed_value, nullptr);

        auto* block = make<Block>(b.arena);
        std::vector<JsxAttr*> attributes;
        // All 400 elements share one value node. Their attributes are saved so they can all be
        // pointed at the verbatim print after the expected text is taken.
        for (int i = 0; i < 400; ++i) {
            Node* element = b.jsx("frame", "Style", value);
            attributes.push_back(&element->as<JsxElement>().attrs[0]->as<JsxAttr>());
            block->body.push_back(b.arena, b.stmt(element));
        }
        Node* root = block;
        for (std::uint32_t i = 0; i < level; ++i) {
            root = b.if_stmt(b.id("visible"), root);
        }
        const std::string expected = printed(root);
        for (JsxAttr* attribute : attributes) {
            attribute->value = printed_value;
        }
        EXPECT_EQ(printed(root), expected) << level;
    }
}

// An attribute value printed before (a verbatim print) counts the nesting of the node it stands
// for: near the limit, an element prints or fails exactly as with the node itself, wherever the
// element stands and however deep its value goes.
TEST(PrinterDepth, PrintedAttributeValueNestsAsItsNode) {
    // Runs 4 value depths by 4 element depths by 11 limits, 176 combinations in all; the small
    // limits make many of them fail, so failures are compared as well as successes.
    for (std::uint32_t value_depth = 0; value_depth < 4; ++value_depth) {
        for (std::uint32_t element_depth = 0; element_depth < 4; ++element_depth) {
            for (std::uint32_t limit = 1; limit < 12; ++limit) {
                Build b;
                Node* expr = b.id("x");
                for (std::uint32_t i = 0; i < value_depth; ++i) {
                    expr = b.unary(UnaryOp::Not, expr);
                }
                auto* value = make<JsxExprContainer>(b.arena);
                value->expr = expr;
                JsxVerbatim* printed_value = print_verbatim(b.arena, *value);
                ASSERT_NE(printed_value, nullptr);

                // The Size attribute starts without a value; it becomes the second attribute after
                // Visible, and its value is set just before each print.
                auto* attribute = make<JsxAttr>(b.arena);
                attribute->name = b.id("Size");
                Node* element = b.jsx("frame", "Visible", b.id("true"));
                element->as<JsxElement>().attrs.push_back(b.arena, attribute);
                // Each pass wraps the element in a non-self-closing parent with the element as its
                // only child, adding one element level per pass.
                for (std::uint32_t i = 0; i < element_depth; ++i) {
                    Node* parent = b.jsx("frame", "Name", b.id("n"));
                    parent->as<JsxElement>().self_closing = false;
                    parent->as<JsxElement>().children.push_back(b.arena, element);
                    element = parent;
                }

                const PrintOptions options{.max_depth = limit};
                attribute->value = value;
                const PrintResult expected = print_node(*element, options);
                attribute->value = printed_value;
                const PrintResult result = print_node(*element, options);
                // Text and error are both compared, so the verbatim print must fail at the same
                // depth with the same message, not merely also fail.
                EXPECT_EQ(result.text, expected.text)
                    << value_depth << " " << element_depth << " " << limit;
                EXPECT_EQ(result.error, expected.error)
                    << value_depth << " " << element_depth << " " << limit;
            }
        }
    }
}

} // namespace
} // namespace tolv::syntax
