// The syntax-tree scan for class-name strings: every `className` attribute of a host element or a
// component, and the strings its expression can evaluate to.

#include <tolv/host_elements.hpp>

#include "editor/context_recorder.hpp"
#include "syntax/arena.hpp"
#include "syntax/parser.hpp"
#include "syntax/visitor.hpp"

namespace tolv::editor {

namespace {

using namespace tolv::syntax;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Walks the tree and, for each JSX element it reaches, records the class-name strings of its
// `className` attributes. Each pushed span is turned from parsed-text positions into positions in
// the whole source by adding `offset_`. Spans reach the recorder in the order the walk meets them.
class ClassNameCollector : public Visitor {
  public:
    // `offset` is where the parsed text starts in the source (after a byte-order mark, which the
    // parser never sees).
    ClassNameCollector(ContextRecorder& recorder, std::size_t offset)
        : recorder_(recorder), offset_(offset) {}

    // Once the recorder reports done, this element and everything beneath it are skipped.
    void visit_jsx_element(const JsxElement& element) override {
        if (recorder_.done()) {
            return;
        }
        collect_element(element);
        // The element's own attributes are recorded before its children, so an outer element's
        // strings come before those of elements nested in it.
        visit_children(element);
    }

    // Public so that `ReturnCollector` can feed each returned expression back through the same
    // dispatch.
    void collect_expr(std::optional<std::string_view> host, const Node* node);

  private:
    // Spans are relative to the text after any byte-order mark. For example, with a 3-byte mark, a
    // span starting at 10 reads the source from 13.
    std::string_view parsed_text(Span span) const {
        return recorder_.source().substr(offset_ + span.start, span.size());
    }

    void push_span(std::optional<std::string_view> host, Span span) {
        recorder_.push(host, offset_ + span.start, offset_ + span.end);
    }

    // The text between the quotes of a string literal's span, escapes as written.
    void push_literal(std::optional<std::string_view> host, Span span) {
        const std::string_view raw = parsed_text(span);
        // A literal with no quote character is pushed whole.
        const std::size_t open = raw.find_first_of("\"'");
        if (open == std::string_view::npos) {
            push_span(host, span);
            return;
        }
        // The closing quote is the last one of the same kind. For `"a b"` over span 5..10, open is
        // 0 and close is 4, so 6..9 is pushed. An unterminated literal finds only its opening
        // quote, so `close == open` and the text runs to the end of the span.
        const std::size_t close = raw.rfind(raw[open]);
        const std::size_t end = close > open ? close : raw.size();
        push_span(host, {span.start + static_cast<std::uint32_t>(open) + 1,
                         span.start + static_cast<std::uint32_t>(end)});
    }

    void collect_element(const JsxElement& element);
    void collect_template(std::optional<std::string_view> host, const TemplateLit& tpl);
    void collect_object(std::optional<std::string_view> host, const ObjectLit& object);
    void collect_function_body(std::optional<std::string_view> host, const Node* body);

    ContextRecorder& recorder_;
    std::size_t offset_;
};

// The `return` arguments of an inline function body, without entering the functions nested in
// it: their returns are not what the `className` expression evaluates to.
class ReturnCollector : public Visitor {
  public:
    ReturnCollector(ClassNameCollector& collector, std::optional<std::string_view> host)
        : collector_(collector), host_(host) {}

    // Children are still visited so that getters or constructors inside the returned expression
    // are reached. Nested functions, whose returns would differ, are cut off by the overrides
    // below.
    void visit_return_stmt(const Return& node) override {
        if (node.arg != nullptr) {
            collector_.collect_expr(host_, node.arg);
        }
        visit_children(node);
    }

    void visit_function_decl(const Function&) override {}
    void visit_function_expr(const Function&) override {}
    void visit_arrow_fn(const ArrowFn&) override {}

    // Constructors run as part of `new`, so their returns are reached; other methods are not.
    void visit_class_method(const ClassMethod& method) override {
        // Only the constructor's body is visited; its parameters and the other members of the
        // class are not.
        if (method.kind == MethodKind::Constructor && method.function != nullptr) {
            visit(method.function->as<Function>().body);
        }
    }

    // Object-literal getters and setters are entered; plain methods are functions like others.
    void visit_property(const Property& property) override {
        // The body is visited directly, because visiting the function node would hit the override
        // that skips functions.
        if (property.kind == PropertyKind::Get || property.kind == PropertyKind::Set) {
            visit(property.key);
            if (const auto* function = dyn<Function>(property.value)) {
                visit(function->body);
            }
            return;
        }
        visit_children(property);
    }

  private:
    ClassNameCollector& collector_;
    std::optional<std::string_view> host_;
};

void ClassNameCollector::collect_element(const JsxElement& element) {
    if (element.name == nullptr) {
        return;
    }
    const std::string_view name = parsed_text(element.name->span);
    std::optional<std::string_view> host;
    // A supported host tag becomes the `host` of every pushed span. A component element pushes
    // with no host. Any other name is ignored.
    if (is_supported_host_tag(name)) {
        host = name;
    } else if (!is_component_element(name)) {
        return;
    }
    // Spread attributes fail the `JsxAttr` cast, and attributes named other than the identifier
    // `className` or having no value are skipped. Repeated `className` attributes are all
    // collected.
    for (const Node* node : element.attrs) {
        const auto* attr = dyn<JsxAttr>(node);
        const auto* attr_name = attr != nullptr ? dyn<Ident>(attr->name) : nullptr;
        if (attr_name == nullptr || attr_name->name != "className" || attr->value == nullptr) {
            continue;
        }
        if (attr->value->is<StringLit>()) {
            push_literal(host, attr->value->span);
        } else if (const auto* container = dyn<JsxExprContainer>(attr->value)) {
            collect_expr(host, container->expr);
        }
    }
}

// Follows an expression down to the literals it may yield, pushing each one. Identifiers, member
// accesses and other unhandled kinds yield nothing.
void ClassNameCollector::collect_expr(std::optional<std::string_view> host, const Node* node) {
    if (node == nullptr) {
        return;
    }
    switch (node->kind) {
    case NodeKind::StringLit:
        push_literal(host, node->span);
        return;
    case NodeKind::TemplateLit:
        collect_template(host, node->as<TemplateLit>());
        return;
    case NodeKind::Binary: {
        const auto& binary = node->as<Binary>();
        // Both operands are followed only for these four operators; any other binary expression is
        // dropped whole.
        if (binary.op == BinaryOp::Add || binary.op == BinaryOp::LogicalOr ||
            binary.op == BinaryOp::LogicalAnd || binary.op == BinaryOp::NullishCoalescing) {
            collect_expr(host, binary.left);
            collect_expr(host, binary.right);
        }
        return;
    }
    // Only the two branches are followed. The test of the conditional is not a class name and is
    // not collected.
    case NodeKind::Cond:
        collect_expr(host, node->as<Cond>().consequent);
        collect_expr(host, node->as<Cond>().alternate);
        return;
    // The callee is ignored and every argument is followed. For example, `cx("a", on && "b")`
    // pushes "a" and "b".
    case NodeKind::Call:
        for (const Node* arg : node->as<Call>().args) {
            collect_expr(host, arg);
        }
        return;
    case NodeKind::ArrayLit:
        for (const Node* element : node->as<ArrayLit>().elements) {
            collect_expr(host, element);
        }
        return;
    case NodeKind::Spread:
        collect_expr(host, node->as<Spread>().arg);
        return;
    case NodeKind::ObjectLit:
        collect_object(host, node->as<ObjectLit>());
        return;
    // The type-only wrappers are looked through to the expression they hold.
    case NodeKind::TsAs:
        collect_expr(host, node->as<TsAs>().expr);
        return;
    case NodeKind::TsSatisfies:
        collect_expr(host, node->as<TsSatisfies>().expr);
        return;
    case NodeKind::TsNonNull:
        collect_expr(host, node->as<TsNonNull>().expr);
        return;
    case NodeKind::TsTypeAssertion:
        collect_expr(host, node->as<TsTypeAssertion>().expr);
        return;
    // A block body is searched for its `return` arguments. An expression body is itself the value.
    case NodeKind::ArrowFn: {
        const Node* body = node->as<ArrowFn>().body;
        if (body != nullptr && body->is<Block>()) {
            collect_function_body(host, body);
        } else {
            collect_expr(host, body);
        }
        return;
    }
    case NodeKind::FunctionExpr:
        collect_function_body(host, node->as<Function>().body);
        return;
    default:
        return;
    }
}

void ClassNameCollector::collect_template(std::optional<std::string_view> host,
                                          const TemplateLit& tpl) {
    // A template with n interpolations has n + 1 quasis. Each quasi is pushed with flags telling
    // whether an interpolation precedes it (i > 0) and whether one follows it (i < n). For `a ${x}
    // b`, "a " is pushed with (false, true), then `x` is followed, then " b" with (true, false).
    const std::uint32_t interpolations = tpl.expr_count();
    for (std::uint32_t i = 0; i <= interpolations; ++i) {
        const Node* quasi = tpl.quasi(i);
        recorder_.push(host, offset_ + quasi->span.start, offset_ + quasi->span.end, i > 0,
                       i < interpolations);
        if (i < interpolations) {
            collect_expr(host, tpl.expr(i));
        }
    }
}

void ClassNameCollector::collect_object(std::optional<std::string_view> host,
                                        const ObjectLit& object) {
    // A spread's argument is followed. Only plain key-value properties with a key count;
    // shorthand-free getters, setters and methods are skipped.
    for (const Node* item : object.properties) {
        if (const auto* spread = dyn<Spread>(item)) {
            collect_expr(host, spread->arg);
            continue;
        }
        const auto* property = dyn<Property>(item);
        if (property == nullptr || property->kind != PropertyKind::Init ||
            property->key == nullptr) {
            continue;
        }
        // The keys name the classes (`{ "bg-red-500": active }`); the values are conditions.
        switch (property->key->kind) {
        // An identifier key such as `{ active: on }` pushes the span of `active` as written.
        case NodeKind::Ident:
            push_span(host, property->key->span);
            break;
        case NodeKind::StringLit:
            push_literal(host, property->key->span);
            break;
        // A computed key is followed like any other expression.
        case NodeKind::ComputedKey:
            collect_expr(host, property->key->as<ComputedKey>().expr);
            break;
        default:
            break;
        }
    }
}

void ClassNameCollector::collect_function_body(std::optional<std::string_view> host,
                                               const Node* body) {
    if (body == nullptr) {
        return;
    }
    // `ReturnCollector` keeps a reference to this collector, so it must not outlive it; here it
    // lives only for this call.
    ReturnCollector returns(*this, host);
    returns.visit(body);
}

} // namespace

// Returns no value when parsing yields no root. Otherwise it returns whatever the recorder took,
// filtered by `position` as the recorder decides.
std::optional<std::vector<ClassNameContext>>
tree_class_name_contexts(std::string_view source, std::optional<std::uint32_t> position) {
    const std::size_t offset = source.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    Arena arena;
    // The arena owns every node, so the tree lives only inside this call; the recorder keeps
    // source offsets rather than nodes.
    const ParseResult result = parse_module(source.substr(offset), arena, tsx_options());
    if (result.root == nullptr) {
        return std::nullopt;
    }
    // The recorder gets the full source, mark included, which matches the offsets the collector
    // adds `offset` to.
    ContextRecorder recorder(source, position);
    ClassNameCollector collector(recorder, offset);
    collector.visit(result.root);
    return recorder.take();
}

} // namespace tolv::editor
