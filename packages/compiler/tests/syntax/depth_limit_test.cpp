// Input nested deeper than the limit is a fatal parse error, never a stack overflow, and every
// tree the parser returns stays within the limit. Chains are no nesting: any length parses,
// walks, clones and prints.
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "syntax/clone.hpp"
#include "syntax/parser.hpp"
#include "syntax/printer.hpp"
#include "syntax/visitor.hpp"

namespace tolv::syntax {
namespace {

// Reserving up front avoids repeated regrowth when building texts of 100000 copies.
std::string repeat(std::string_view part, std::size_t count) {
    std::string out;
    out.reserve(part.size() * count);
    for (std::size_t i = 0; i < count; ++i) {
        out += part;
    }
    return out;
}

// `nested(d)` builds prefix + open×d + middle + close×d + suffix. For example, "types" at depth 2
// gives "let x: Array<Array<string>>".
struct NestingCase {
    const char* what;
    std::string open; // repeated before the middle
    std::string middle;
    std::string close; // repeated after the middle
    std::string prefix = {};
    std::string suffix = {};
};

class DepthLimitTest : public ::testing::TestWithParam<NestingCase> {
  protected:
    std::string nested(std::size_t depth) const {
        const NestingCase& c = GetParam();
        return c.prefix + repeat(c.open, depth) + c.middle + repeat(c.close, depth) + c.suffix;
    }
};

// Fifty levels must stay under the default limit for every case. Otherwise the limit would be
// rejecting ordinary code.
TEST_P(DepthLimitTest, ShallowNestingParses) {
    Arena arena;
    const ParseResult result = parse_module(nested(50), arena);
    EXPECT_TRUE(result.ok()) << GetParam().what << ": "
                             << (result.fatal ? result.fatal->message : "");
}

// 100000 levels must exceed the default limit for every case. The parse must then end with the
// depth message instead of recursing until the stack overflows.
TEST_P(DepthLimitTest, DeepNestingIsAFatalError) {
    Arena arena;
    const ParseResult result = parse_module(nested(100000), arena);
    ASSERT_TRUE(result.fatal.has_value()) << GetParam().what;
    EXPECT_EQ(result.fatal->message, "Input is nested too deeply.") << GetParam().what;
}

// However large a limit the options ask for, the parse stops before the stack runs out.
TEST_P(DepthLimitTest, NestingToTheCapNeverOverflowsTheStack) {
    // The requested limit here is far above what the stack can take. Either outcome passes, a
    // clean parse or the depth error, but any other fatal message fails, and a crash fails the
    // whole run.
    Arena arena;
    ParseOptions options;
    options.max_depth = std::numeric_limits<std::uint32_t>::max();
    const ParseResult result = parse_module(nested(kMaxParseDepth), arena, options);
    if (result.fatal) {
        EXPECT_EQ(result.fatal->message, "Input is nested too deeply.") << GetParam().what;
    }
}

// Each case opens one level per repetition. The last group are constructs read speculatively first
// and read again another way when that fails, so they also test that retrying does not multiply
// the work per level.
INSTANTIATE_TEST_SUITE_P(
    Parser, DepthLimitTest,
    ::testing::Values(
        NestingCase{"parentheses", "(", "x", ")"}, NestingCase{"arrays", "[", "", "]"},
        NestingCase{"objects", "({a:", "1", "})"}, NestingCase{"unary operators", "- ", "x", ""},
        NestingCase{"arrow functions", "() => ", "x", ""},
        NestingCase{"conditionals", "a ? b : ", "c", ""},
        NestingCase{"assignments", "a = ", "b", ""}, NestingCase{"blocks", "{", "", "}"},
        NestingCase{"JSX elements", "<a>", "", "</a>"},
        NestingCase{"types", "Array<", "string", ">", "let x: "},
        NestingCase{"array types", "", "string", "[]", "let x: "},
        NestingCase{"parenthesised union types", "(a | ", "b", ")", "let x: "},
        NestingCase{"template literals", "`${", "x", "}`"},
        NestingCase{"destructuring patterns", "[", "a", "]", "let ", " = b"},
        NestingCase{"new expressions", "new ", "A", ""},
        NestingCase{"class expressions in heritage clauses", "class extends ", "A", " {}", "x = "},
        NestingCase{"comparisons in parentheses", "(a < b, ", "c", ")"},
        // Chains inside nesting: each level still counts, whatever its chain.
        NestingCase{"chains in parentheses", "(a.b(c) + d ** ", "e", ")"},
        NestingCase{"call arguments", "f(", "x", ")"},
        NestingCase{"computed members", "a[", "x", "]"}, NestingCase{"exponents", "a ** ", "b", ""},
        NestingCase{"else-if in blocks", "if (a) {} else { if (b) {} else ", "{}", "}"},
        // Speculative parses that nest: each level is tried one way and, when that fails,
        // parsed another; none may be retried per enclosing level.
        NestingCase{"type arguments in computed keys", "a < {[b < ", "c", "]: 1}", "x = "},
        NestingCase{"function type parameters with defaults", "({a = (b: ", "X", ") => 1}) => 1",
                    "type T = "},
        NestingCase{"infer constraints", "(infer U extends ", "X", " ? 1 : 2)",
                    "type T = A extends ", " ? 1 : 2;"},
        NestingCase{"typed arrows as conditional branches", "a ? (b): c => ", "d", " : e",
                    "x = "}));

// Exactly `kMaxParseDepth` parentheses must fail even though the options allow far more. This
// shows the cap replaces the requested limit. The second parse shows the cap still lets 100 levels
// through, and it reuses the same arena.
TEST(DepthLimit, LimitAboveTheCapIsTakenAsTheCap) {
    Arena arena;
    ParseOptions options;
    options.max_depth = std::numeric_limits<std::uint32_t>::max();
    const std::size_t depth = kMaxParseDepth;
    const ParseResult deep =
        parse_module(repeat("(", depth) + "x" + repeat(")", depth), arena, options);
    ASSERT_TRUE(deep.fatal.has_value());
    EXPECT_EQ(deep.fatal->message, "Input is nested too deeply.");
    EXPECT_TRUE(parse_module(repeat("(", 100) + "x" + repeat(")", 100), arena, options).ok());
}

// A chain repeats `link` side by side, not inside itself. So its length adds nodes but not depth.
struct ChainCase {
    const char* what;
    std::string head;
    std::string link; // repeated after the head
    std::string tail;
};

// Walks with an explicit stack rather than recursion, so a 100000-link tree cannot overflow it. It
// counts every non-null node reachable through `each_child`, including the entries of node lists.
// Order does not matter because the result is only a count.
std::size_t count_nodes(Node* root) {
    std::size_t count = 0;
    std::vector<Node*> stack{root};
    while (!stack.empty()) {
        Node* node = stack.back();
        stack.pop_back();
        ++count;
        // `each_child` passes either a `NodeList` or a single node pointer. The `if constexpr`
        // picks the matching branch at compile time, and null slots and null list entries are
        // skipped in both.
        each_child(*node, [&](auto& child) {
            if constexpr (std::is_same_v<std::decay_t<decltype(child)>, NodeList>) {
                for (Node* item : child) {
                    if (item != nullptr) {
                        stack.push_back(item);
                    }
                }
            } else if (child != nullptr) {
                stack.push_back(child);
            }
        });
    }
    return count;
}

// Counts through `Visitor`'s own traversal. Comparing its count with `count_nodes` checks that the
// visitor reaches every node of a long chain. The macro makes one override per node kind, and each
// calls the base method so that children are still visited.
class NodeCounter : public Visitor {
  public:
    std::size_t count = 0;
#define TOLV_COUNT(kind, type, snake)                                                              \
    void visit_##snake(const type& node) override {                                                \
        ++count;                                                                                   \
        Visitor::visit_##snake(node);                                                              \
    }
    TOLV_SYNTAX_NODE_KINDS(TOLV_COUNT)
#undef TOLV_COUNT
};

// Replaces every identifier by a copy without a span.
class IdentRenewer : public MutVisitor {
  public:
    // Keeps a reference, so the arena must outlive the renewer. The copies are allocated in it.
    explicit IdentRenewer(Arena& arena) : arena_(arena) {}
    // Returning a different node replaces the identifier in its parent. Only `name` is copied, so
    // the copy's span is left as `make` gives it, which `every_ident_renewed` expects to be empty.
    Node* visit_ident(Ident& node) override {
        auto* copy = make<Ident>(arena_);
        copy->name = node.name;
        return copy;
    }

  private:
    Arena& arena_;
};

// Returns false at the first identifier that still has a non-empty span, meaning one the renewer
// did not reach. It uses the same explicit-stack walk as `count_nodes`.
bool every_ident_renewed(Node* root) {
    std::vector<Node*> stack{root};
    while (!stack.empty()) {
        Node* node = stack.back();
        stack.pop_back();
        if (node->is<Ident>() && !node->span.empty()) {
            return false;
        }
        each_child(*node, [&](auto& child) {
            if constexpr (std::is_same_v<std::decay_t<decltype(child)>, NodeList>) {
                for (Node* item : child) {
                    if (item != nullptr) {
                        stack.push_back(item);
                    }
                }
            } else if (child != nullptr) {
                stack.push_back(child);
            }
        });
    }
    return true;
}

class ChainTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ChainTest, LongChainParsesWalksClonesAndPrintsBack) {
    const ChainCase& c = GetParam();
    // One hundred thousand links, far beyond any depth limit. The parse can only succeed if links
    // are read without nesting.
    const std::string text = c.head + repeat(c.link, 100000) + c.tail;
    Arena arena;
    const ParseResult result = parse_module(text, arena);
    ASSERT_TRUE(result.ok()) << c.what << ": " << (result.fatal ? result.fatal->message : "");
    Node* root = result.root;

    NodeCounter counter;
    counter.visit(root);
    // The visitor tracks depth too. A chain must not trip it, or nodes past the limit would go
    // unvisited and the counts would differ.
    EXPECT_FALSE(counter.depth_exceeded()) << c.what;
    EXPECT_EQ(counter.count, count_nodes(root)) << c.what;

    // Cloning and printing must give back the input byte for byte. This needs both the cloner and
    // the printer to handle chains of this length without failing.
    const PrintResult copy = print_module(clone(arena, root)->as<Module>());
    ASSERT_TRUE(copy.ok()) << c.what << ": " << *copy.error;
    EXPECT_TRUE(copy.text == text) << c.what << ": the copy prints differently";

    IdentRenewer renewer(arena);
    // The module itself is not replaced, so the root comes back unchanged while identifiers deep
    // in the chain are swapped out. Printing afterwards still matches the input, so the printer
    // works from the names and not from the source spans the copies lack.
    EXPECT_EQ(renewer.visit(root), root) << c.what;
    EXPECT_FALSE(renewer.depth_exceeded()) << c.what;
    EXPECT_TRUE(every_ident_renewed(root)) << c.what;
    const PrintResult printed = print_module(root->as<Module>());
    ASSERT_TRUE(printed.ok()) << c.what << ": " << *printed.error;
    EXPECT_TRUE(printed.text == text) << c.what << ": prints differently";
}

INSTANTIATE_TEST_SUITE_P(
    Parser, ChainTest,
    ::testing::Values(ChainCase{"additions", "x = a", " + a", ";\n"},
                      ChainCase{"mixed precedence", "x = a", " * b + c", ";\n"},
                      ChainCase{"nullish coalescing", "x = a", " ?? b", ";\n"},
                      ChainCase{"logical and in or", "x = a", " || b && c", ";\n"},
                      // Every '<' may start type arguments; none of them can close here.
                      ChainCase{"comparisons", "x = a", " < b", ";\n"},
                      ChainCase{"comparisons in a call", "f(a", " < b", ");\n"},
                      ChainCase{"comparisons with members", "x = a", " < b.c", ";\n"},
                      ChainCase{"comparisons before type arguments", "f(a", " < b",
                                ", g<T>(x));\n"},
                      ChainCase{"comparisons with greater-than", "x = a", " < b > c", ";\n"},
                      ChainCase{"member accesses", "x = a", ".b", ";\n"},
                      ChainCase{"computed member accesses", "x = a", "[0]", ";\n"},
                      ChainCase{"calls", "x", ".b()", ";\n"},
                      ChainCase{"builder calls with arguments", "x", ".b(1, c).d", ";\n"},
                      ChainCase{"optional chain", "x", "?.b?.(c)?.[d]", ";\n"},
                      ChainCase{"non-null assertions", "x", "!.b", ";\n"},
                      ChainCase{"assertions on an assignment target", "x", "!", " = 1;\n"},
                      ChainCase{"member accesses as an assignment target", "x", ".b", " += 1;\n"},
                      ChainCase{"member accesses as an update target", "x", ".b", "++;\n"},
                      ChainCase{"calls with type arguments", "x", ".b<T>()", ";\n"},
                      ChainCase{"tagged templates", "x", "`y`", ";\n"},
                      ChainCase{"as assertions", "x = a", " as T", ";\n"},
                      ChainCase{"satisfies", "x = a", " satisfies T", ";\n"},
                      ChainCase{"chains of chains", "x = a", ".b(c.d + e) + f.g", ";\n"},
                      ChainCase{"else-if", "if (a) {}", " else if (b) {}", " else {}\n"},
                      ChainCase{"else-if with statements", "if (a) x;", " else if (b) y;", "\n"},
                      ChainCase{"chain in a nested function", "f(() => a", ".b", ");\n"}));

// With a limit of 20, five levels parse and forty fail. Only the presence of a fatal error is
// checked here, not its message.
TEST(DepthLimit, ConfigurableLimit) {
    Arena arena;
    ParseOptions options;
    options.max_depth = 20;
    EXPECT_TRUE(parse_module(repeat("(", 5) + "x" + repeat(")", 5), arena, options).ok());
    EXPECT_TRUE(
        parse_module(repeat("(", 40) + "x" + repeat(")", 40), arena, options).fatal.has_value());
}

} // namespace
} // namespace tolv::syntax
