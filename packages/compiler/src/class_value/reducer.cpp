#include "class_value/reducer.hpp"

#include <iterator>
#include <string>

#include <tolv/class_token.hpp>

#include "class_value/built_nodes.hpp"
#include "class_value/truthiness.hpp"
#include "syntax/clone.hpp"

namespace tolv::class_value {
namespace {

using namespace syntax;

// Calls `each` with the count of the class tokens of a string's `value`, then with each token.
template <class Count, class Each>
void for_each_class_token(std::string_view value, Count&& count, Each&& each) {
    // Only a value with the lead byte of a surrogate's generalised form can differ from its class
    // text.
    std::string text;
    if (value.find('\xED') != std::string_view::npos) {
        text = class_text(value);
        value = text;
    }
    const ClassTokenViews tokens(value);
    count(tokens.tokens().size());
    for (const std::string_view token : tokens.tokens()) {
        each(token);
    }
}

Reduction static_tokens_of(std::string_view value) {
    Reduction reduction;
    for_each_class_token(
        value, [&](std::size_t count) { reduction.segments.reserve(count); },
        [&](std::string_view token) {
            reduction.segments.push_back(
                ClassValueSegment{ClassValueSegment::Static{std::string(token)}});
        });
    return reduction;
}

// The text of a class string written as a literal, as `reduce_node` reads it; null for any
// other expression.
const std::string_view* literal_class_text(const Node* expr) {
    if (expr == nullptr) {
        return nullptr;
    }
    if (expr->kind == NodeKind::StringLit) {
        return &expr->as<StringLit>().value;
    }
    if (expr->kind == NodeKind::TemplateLit) {
        return plain_template_text(expr->as<TemplateLit>());
    }
    return nullptr;
}

// What `gate` makes of the static tokens of a class string: one branch under `condition`,
// appended to `segments`, or nothing for a string without tokens. Built straight from the
// string, without the list of static segments between.
void append_gated_tokens(std::string_view value, BranchCondition condition,
                         std::vector<ClassValueSegment>& segments) {
    ClassValueBranch* branch = nullptr;
    for_each_class_token(
        value,
        [&](std::size_t count) {
            if (count != 0) {
                branch =
                    segments.emplace_back(ClassValueSegment::branch({{condition}, {}})).as_branch();
                branch->tokens.reserve(count);
            }
        },
        [&](std::string_view token) { branch->tokens.emplace_back(token); });
}

void append_segments(std::vector<ClassValueSegment>& to, std::vector<ClassValueSegment>&& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// The text of a key that names classes (`{ "p-4 m-2": on }`, `{ hidden: off }`); null for a
// property of any other shape.
const std::string_view* class_key_text(const Property& property) {
    if (property.kind != PropertyKind::Init || property.value == nullptr) {
        return nullptr;
    }
    if (const auto* ident = dyn<Ident>(property.key)) {
        return &ident->name;
    }
    if (const auto* string = dyn<StringLit>(property.key)) {
        return &string->value;
    }
    return nullptr;
}

} // namespace

Reduction Reduction::gate(std::uint32_t index, bool expected) && {
    const BranchCondition condition{index, expected};
    // Rewritten in place: a run of static tokens becomes one branch, so each segment is written
    // at or before the place it was read from.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < segments.size();) {
        if (ClassValueBranch* branch = segments[i].as_branch()) {
            branch->conditions.insert(branch->conditions.begin(), condition);
            if (kept != i) {
                segments[kept] = std::move(segments[i]);
            }
            ++kept;
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < segments.size() && segments[end].as_static() != nullptr) {
            ++end;
        }
        ClassValueBranch run{{condition}, {}};
        run.tokens.reserve(end - i);
        for (; i < end; ++i) {
            run.tokens.push_back(
                std::move(std::get<ClassValueSegment::Static>(segments[i].value).token));
        }
        segments[kept++] = ClassValueSegment::branch(std::move(run));
    }
    segments.erase(segments.begin() + static_cast<std::ptrdiff_t>(kept), segments.end());
    return Reduction{std::move(segments), nullptr};
}

Node* Reduction::into_expr(Arena& arena, const Node* origin) const {
    std::string joined;
    for (const ClassValueSegment& segment : segments) {
        const auto* token = segment.as_static();
        if (token == nullptr) {
            return clone(arena, origin);
        }
        if (!joined.empty()) {
            joined += ' ';
        }
        joined += token->token;
    }
    if (segments.empty()) {
        return dynamic != nullptr ? dynamic : make_bool(arena, false);
    }
    Node* tokens = make_string(arena, joined);
    return dynamic != nullptr ? make_array(arena, {tokens, dynamic}) : tokens;
}

Reducer::Reducer(Arena& arena, const ClassValueScopeStack& scopes, bool allow_branches)
    : arena_(arena), scopes_(scopes), allow_branches_(allow_branches) {}

Reduction Reducer::reduce(const Node* expr) {
    if (expr == nullptr) {
        return {};
    }
    if (depth_ >= kMaxClassValueDepth) {
        return dynamic(*expr);
    }
    ++depth_;
    Reduction reduction = reduce_node(*expr);
    --depth_;
    return reduction;
}

Reduction Reducer::reduce_node(const Node& expr) {
    switch (expr.kind) {
    case NodeKind::StringLit:
        return static_tokens_of(expr.as<StringLit>().value);
    case NodeKind::TemplateLit:
        if (const std::string_view* text = plain_template_text(expr.as<TemplateLit>())) {
            return static_tokens_of(*text);
        }
        return dynamic(expr);
    case NodeKind::BoolLit:
    case NodeKind::NullLit:
        return {};
    case NodeKind::Ident: {
        const auto& ident = expr.as<Ident>();
        // A constant known to be falsy names no class. One known to be truthy may well hold a
        // class string, whose text the scopes do not keep: the run time reads it, like any
        // identifier nothing is known about.
        if (ident.name == "undefined" || scopes_.resolve(ident) == false) {
            return {};
        }
        return dynamic(expr);
    }
    case NodeKind::Unary: {
        const auto& unary = expr.as<Unary>();
        if (unary.op == UnaryOp::Not &&
            evaluate_constant_truthiness(unary.arg, scopes_).has_value()) {
            return {};
        }
        return dynamic(expr);
    }
    case NodeKind::Binary: {
        const auto& binary = expr.as<Binary>();
        if (binary.op == BinaryOp::LogicalAnd) {
            return reduce_and(binary);
        }
        if (binary.op == BinaryOp::LogicalOr) {
            return reduce_or(binary);
        }
        return dynamic(expr);
    }
    case NodeKind::Cond:
        return reduce_cond(expr.as<Cond>());
    case NodeKind::ArrayLit:
        return reduce_array(expr.as<ArrayLit>());
    case NodeKind::ObjectLit:
        return reduce_object(expr.as<ObjectLit>());
    default:
        return dynamic(expr);
    }
}

Reduction Reducer::reduce_and(const Binary& expr) {
    const Truthiness left = evaluate_constant_truthiness(expr.left, scopes_);
    if (left == false) {
        return {};
    }
    if (left == true) {
        return reduce(expr.right);
    }
    if (std::optional<Reduction> gated_right = gated(expr.right, expr.left, true)) {
        return std::move(*gated_right);
    }
    // The left operand is kept as written: only its truthiness matters here, and reducing it as
    // a class value could change that (`(on ? true : null) && cls` would test `false`).
    Node* rebuilt =
        make_binary(arena_, BinaryOp::LogicalAnd, clone(arena_, expr.left), aside(expr.right));
    return Reduction{{}, rebuilt};
}

Reduction Reducer::reduce_or(const Binary& expr) {
    const Truthiness left = evaluate_constant_truthiness(expr.left, scopes_);
    if (left == true) {
        // The value of the whole expression is the left operand itself.
        return reduce(expr.left);
    }
    if (left == false) {
        return reduce(expr.right);
    }
    if (std::optional<Reduction> gated_right = gated(expr.right, expr.left, false)) {
        // The left value reaches the run time as it is; the right tokens apply while it is falsy.
        gated_right->dynamic = clone(arena_, expr.left);
        return std::move(*gated_right);
    }
    Node* rebuilt =
        make_binary(arena_, BinaryOp::LogicalOr, clone(arena_, expr.left), aside(expr.right));
    return Reduction{{}, rebuilt};
}

Reduction Reducer::reduce_cond(const Cond& expr) {
    const Truthiness test = evaluate_constant_truthiness(expr.test, scopes_);
    if (test) {
        return reduce(*test ? expr.consequent : expr.alternate);
    }
    const std::uint32_t index = append_test(expr.test);
    // Nearly every conditional picks between two class strings: their tokens become the two
    // branches directly. Below the depth limit, where each would be read as its static tokens.
    if (allow_branches_ && depth_ < kMaxClassValueDepth) {
        const std::string_view* consequent = literal_class_text(expr.consequent);
        const std::string_view* alternate = literal_class_text(expr.alternate);
        if (consequent != nullptr && alternate != nullptr) {
            Reduction both;
            both.segments.reserve(2);
            append_gated_tokens(*consequent, BranchCondition{index, true}, both.segments);
            append_gated_tokens(*alternate, BranchCondition{index, false}, both.segments);
            return both;
        }
    }
    Reduction consequent = reduce_under(expr.consequent, index, true);
    Reduction alternate = reduce_under(expr.alternate, index, false);
    if (allow_branches_ && consequent.dynamic == nullptr && alternate.dynamic == nullptr) {
        Reduction both = std::move(consequent).gate(index, true);
        append_segments(both.segments, std::move(std::move(alternate).gate(index, false).segments));
        return both;
    }
    truncate_tests(index);
    Node* rebuilt =
        make_cond(arena_, clone(arena_, expr.test), consequent.into_expr(arena_, expr.consequent),
                  alternate.into_expr(arena_, expr.alternate));
    return Reduction{{}, rebuilt};
}

Reduction Reducer::reduce_array(const ArrayLit& expr) {
    Reduction result;
    std::vector<Node*> dynamic_parts;
    for (const Node* element : expr.elements) {
        if (element == nullptr) {
            continue;
        }
        if (const auto* spread = dyn<Spread>(element)) {
            dynamic_parts.push_back(clone(arena_, spread->arg));
            continue;
        }
        Reduction part = reduce(element);
        append_segments(result.segments, std::move(part.segments));
        if (part.dynamic != nullptr) {
            dynamic_parts.push_back(part.dynamic);
        }
    }
    result.dynamic = join_dynamic(arena_, dynamic_parts);
    return result;
}

Reduction Reducer::reduce_object(const ObjectLit& expr) {
    Reduction result;
    std::vector<Node*> residual;
    for (const Node* node : expr.properties) {
        const auto* property = dyn<Property>(node);
        const std::string_view* key = property != nullptr ? class_key_text(*property) : nullptr;
        if (key == nullptr) {
            residual.push_back(clone(arena_, node));
            continue;
        }
        const Truthiness on = evaluate_constant_truthiness(property->value, scopes_);
        if (on == false) {
            continue;
        }
        Reduction tokens = static_tokens_of(*key);
        if (on == true) {
            append_segments(result.segments, std::move(tokens.segments));
        } else if (tokens.segments.empty()) {
            continue;
        } else if (allow_branches_) {
            const std::uint32_t index = append_test(property->value);
            append_segments(result.segments,
                            std::move(std::move(tokens).gate(index, true).segments));
        } else {
            residual.push_back(clone(arena_, node));
        }
    }
    if (!residual.empty()) {
        result.dynamic = make_object(arena_, residual);
    }
    return result;
}

std::optional<Reduction> Reducer::gated(const Node* branch, const Node* test, bool expected) {
    if (!allow_branches_) {
        return std::nullopt;
    }
    const std::uint32_t index = append_test(test);
    Reduction reduction = reduce_under(branch, index, expected);
    if (reduction.dynamic != nullptr) {
        truncate_tests(index);
        return std::nullopt;
    }
    if (reduction.segments.empty()) {
        truncate_tests(index);
        return Reduction{};
    }
    return std::move(reduction).gate(index, expected);
}

Node* Reducer::aside(const Node* expr) {
    Reducer inner(arena_, scopes_, false);
    inner.depth_ = depth_;
    return inner.reduce(expr).into_expr(arena_, expr);
}

Reduction Reducer::reduce_under(const Node* expr, std::uint32_t index, bool expected) {
    const ActiveCondition active{BranchCondition{index, expected}, active_,
                                 active_ != nullptr ? active_->count + 1 : 1};
    active_ = &active;
    Reduction reduction = reduce(expr);
    active_ = active.outer;
    return reduction;
}

Reduction Reducer::dynamic(const Node& expr) {
    return Reduction{{}, clone(arena_, &expr)};
}

std::uint32_t Reducer::append_test(const Node* test) {
    const auto index = static_cast<std::uint32_t>(tests_.size());
    tests_.push_back(clone(arena_, test));
    std::vector<BranchCondition>& guards =
        guards_.emplace_back(active_ != nullptr ? active_->count : 0);
    // Outermost first: the innermost condition is the last guard.
    auto place = guards.end();
    for (const ActiveCondition* active = active_; active != nullptr; active = active->outer) {
        *--place = active->condition;
    }
    return index;
}

void Reducer::truncate_tests(std::uint32_t length) {
    tests_.resize(length);
    guards_.resize(length);
}

} // namespace tolv::class_value
