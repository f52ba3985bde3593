// The read-only and mutating visitors and deep clone.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "syntax/clone.hpp"
#include "syntax/parser.hpp"
#include "syntax/visitor.hpp"
#include "tree_dump.hpp"

namespace tolv::syntax {
namespace {

using testing::dump;

// EXPECT_TRUE does not stop the test, so a failed parse still returns its root and the caller goes
// on; the failing text is printed with the failure.
Node* parse_ok(std::string_view text, Arena& arena) {
    ParseResult result = parse_module(text, arena);
    EXPECT_TRUE(result.ok()) << text;
    return result.root;
}

class IdentCollector : public Visitor {
  public:
    std::vector<std::string> names;
    // Calling visit_children keeps the walk going below each identifier; without it, an annotated
    // identifier's children would be skipped.
    void visit_ident(const Ident& node) override {
        names.emplace_back(node.name);
        visit_children(node);
    }
};

TEST(Visitor, VisitsInSourceOrder) {
    Arena arena;
    Node* root = parse_ok("f(a, b.c); const d = `${e}x${g}`; <h i={j}>{k}</h>;", arena);
    IdentCollector collector;
    collector.visit(root);
    // The JSX name h is recorded twice, once for the opening tag and once for the closing tag; the
    // template's expressions e and g come in source order.
    EXPECT_EQ(collector.names, (std::vector<std::string>{"f", "a", "b", "c", "d", "e", "g", "h",
                                                         "i", "j", "k", "h"}));
    EXPECT_FALSE(collector.depth_exceeded());
}

TEST(Visitor, AnOverrideThatDoesNotDescendSkipsTheSubtree) {
    class SkipFunctions : public IdentCollector {
      public:
        // The empty body never calls visit_children, so b inside the arrow function is not
        // collected.
        void visit_arrow_fn(const ArrowFn&) override {}
    };
    Arena arena;
    Node* root = parse_ok("a(() => b); c;", arena);
    SkipFunctions collector;
    collector.visit(root);
    EXPECT_EQ(collector.names, (std::vector<std::string>{"a", "c"}));
}

// Chains are walked in a loop; overrides of their links still see a recursive walk's order.
class ChainTrace : public IdentCollector {
  public:
    void visit_binary(const Binary& node) override {
        names.emplace_back("(");
        visit_children(node);
        names.emplace_back(")");
    }
    void visit_call(const Call& node) override {
        names.emplace_back("call");
        Visitor::visit_call(node);
    }
};

TEST(Visitor, ChainLinksAreVisitedInTheOrderOfARecursiveWalk) {
    Arena arena;
    // The additions group from the left, so the outer Binary opens first; call is recorded for
    // c(d) before its callee and argument, and for j(k) inside the else-if test.
    Node* root = parse_ok("a.b + c(d).e[f] + g; if (h) i; else if (j(k)) l; else m;", arena);
    ChainTrace trace;
    trace.visit(root);
    EXPECT_EQ(trace.names,
              (std::vector<std::string>{"(", "(", "a", "b", "call", "c", "d", "e", "f", ")", "g",
                                        ")", "h", "i", "call", "j", "k", "l", "m"}));
}

TEST(Visitor, AnOverriddenChainLinkThatDoesNotDescendSkipsTheRestOfTheChain) {
    class SkipCalls : public IdentCollector {
      public:
        void visit_call(const Call&) override { names.emplace_back("call"); }
    };
    Arena arena;
    Node* root = parse_ok("a.b(c).d(e).f[g];", arena);
    SkipCalls collector;
    collector.visit(root);
    // The outermost link is the index [g], and its object is walked down to the call d(e), whose
    // override stops there; so a, b, c, d and e are never recorded, while f and g still are.
    EXPECT_EQ(collector.names, (std::vector<std::string>{"call", "f", "g"}));
}

TEST(MutVisitor, ReplacesLinksInsideAChain) {
    class DropMemberC : public MutVisitor {
      public:
        Node* visit_member(Member& node) override {
            const auto* name = dyn<Ident>(node.property);
            // Returning the member's object replaces the whole link: a.b.c becomes a.b, x.c
            // becomes x, and z.c inside the else-if test becomes z.
            if (name != nullptr && name->name == "c") {
                return node.object;
            }
            return MutVisitor::visit_member(node);
        }
    };
    Arena arena;
    Node* root = parse_ok("a.b.c.d(x.c); if (y) {} else if (z.c) {}", arena);
    DropMemberC rewrite;
    rewrite.visit(root);
    EXPECT_EQ(dump(root), "Module(ExprStmt(Call(Member(Member(a, b), d), x)), If(y, Block, "
                          "If(z, Block)))");
}

TEST(MutVisitor, ReplacesAndRemovesNodes) {
    class Rewrite : public MutVisitor {
      public:
        Arena& arena;
        explicit Rewrite(Arena& a) : arena(a) {}
        Node* visit_ident(Ident& node) override {
            if (node.name != "a") {
                // Returning the node itself keeps it, so f and b stay identifiers.
                return &node;
            }
            auto* number = make<NumberLit>(arena);
            number->value = 1;
            number->raw = "1";
            return number;
        }
        // Returning nullptr removes the statement from its list, both at the top level and inside
        // the block.
        Node* visit_debugger(Debugger&) override { return nullptr; }
    };
    Arena arena;
    Node* root = parse_ok("f(a); debugger; { debugger; g(a, b); }", arena);
    Rewrite rewrite(arena);
    Node* result = rewrite.visit(root);
    EXPECT_EQ(result, root);
    EXPECT_EQ(dump(root), "Module(ExprStmt(Call(f, 1)), Block(ExprStmt(Call(g, 1, b))))");
}

TEST(MutVisitor, KeepsArrayHoles) {
    Arena arena;
    Node* root = parse_ok("[a, , b];", arena);
    // Holes that are already null stay in the list, unlike statements that a visit removes by
    // returning nullptr.
    MutVisitor identity;
    identity.visit(root);
    EXPECT_EQ(dump(root), "Module(ExprStmt(ArrayLit(a, _, b)))");
}

TEST(Clone, CopiesEveryNodeAndList) {
    Arena arena;
    Node* root = parse_ok("const x = <a b=\"c\">{f(1, ...y)}</a>; class C { m() {} }", arena);
    Node* copy = clone(arena, root);
    EXPECT_EQ(dump(copy), dump(root));
    EXPECT_NE(copy, root);
    // Changing the copy leaves the original alone.
    auto& module_copy = copy->as<Module>();
    module_copy.body.erase(1);
    auto& decl = module_copy.body[0]->as<VarDecl>();
    auto& element = decl.decls[0]->as<VarDeclarator>().init->as<JsxElement>();
    element.attrs.clear();
    EXPECT_EQ(dump(root->as<Module>().body[0]),
              "VarDecl(VarDeclarator(x, JsxElement(a, JsxAttr(b, \"c\"), "
              "JsxExprContainer(Call(f, 1, Spread(y))), a)))");
    EXPECT_EQ(root->as<Module>().body.size(), 2u);
    // Spans are copied as they are, so each copied node carries the same source range.
    EXPECT_EQ(root->as<Module>().body[0]->span, module_copy.body[0]->span);
}

TEST(Clone, NullIsNull) {
    Arena arena;
    EXPECT_EQ(clone(arena, nullptr), nullptr);
}

// A hand-built chain much deeper than any parsed tree.
Node* deep_chain(Arena& arena, int depth) {
    auto* leaf = make<Ident>(arena);
    leaf->name = "x";
    Node* node = leaf;
    for (int i = 0; i < depth; ++i) {
        auto* unary = make<Unary>(arena);
        unary->op = UnaryOp::Not;
        unary->arg = node;
        node = unary;
    }
    return node;
}

TEST(DepthLimit, WalksStopBelowTheirLimit) {
    Arena arena;
    Node* chain = deep_chain(arena, 1'000'000);
    IdentCollector reader;
    // The only identifier sits a million levels down, past the limit, so none is recorded; the
    // mutating walk returns the root unchanged and reports the same overflow.
    reader.visit(chain);
    EXPECT_TRUE(reader.depth_exceeded());
    EXPECT_TRUE(reader.names.empty());
    MutVisitor writer;
    EXPECT_EQ(writer.visit(chain), chain);
    EXPECT_TRUE(writer.depth_exceeded());
}

TEST(DepthLimit, CloneHandlesAnyDepth) {
    Arena arena;
    Node* chain = deep_chain(arena, 1'000'000);
    Node* copy = clone(arena, chain);
    // The copy is checked with a loop rather than a walk, counting one Unary per level down to the
    // leaf x.
    Node* node = copy;
    int depth = 0;
    while (const auto* unary = dyn<Unary>(node)) {
        EXPECT_NE(node, chain);
        node = unary->arg;
        ++depth;
    }
    EXPECT_EQ(depth, 1'000'000);
    EXPECT_EQ(node->as<Ident>().name, "x");
}

TEST(DepthLimit, ChainLinksCountAsNestingOnlyWhereAnOverrideDescendsItself) {
    std::string text = "a";
    // Left-grouped additions nest 10,000 Binary nodes, each one inside the left operand of the
    // next.
    for (int i = 0; i < 10000; ++i) {
        text += " + a";
    }
    text += ";";
    Arena arena;
    Node* root = parse_ok(text, arena);
    ChainTrace descending; // its visit_binary calls visit_children
    // Each visit_binary here descends by itself, so every Binary adds a level of nesting and the
    // walk passes its limit.
    descending.visit(root);
    EXPECT_TRUE(descending.depth_exceeded());
    class CountBinary : public IdentCollector {
      public:
        int binaries = 0;
        void visit_binary(const Binary& node) override {
            ++binaries;
            // The base visit_binary hands the chain back to the walk's loop, so the 10,000 links
            // add no nesting and all 10,001 identifiers are reached.
            IdentCollector::visit_binary(node);
        }
    };
    CountBinary counting; // hands the descent back to the walk
    counting.visit(root);
    EXPECT_FALSE(counting.depth_exceeded());
    EXPECT_EQ(counting.binaries, 10000);
    EXPECT_EQ(counting.names.size(), 10001u);
}

TEST(DepthLimit, ParsedTreesStayWithinTheWalkLimit) {
    std::string text;
    for (int i = 0; i < 900; ++i) {
        text += "a + ";
    }
    text += "b;";
    Arena arena;
    Node* root = parse_ok(text, arena);
    IdentCollector reader;
    reader.visit(root);
    // The 900 additions give 900 Binary links and 901 identifiers, 900 of them a and one b, all
    // reached by the default walk.
    EXPECT_FALSE(reader.depth_exceeded());
    EXPECT_EQ(reader.names.size(), 901u);
}

} // namespace
} // namespace tolv::syntax
