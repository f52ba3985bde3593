#pragma once

// The syntax tree of a TypeScript / TSX module.
//
// Every node lives in an `Arena` and is trivially destructible. A node starts with its `kind`,
// a few flag bits and its byte `span` in the parsed text; nodes built by hand carry the empty
// span {0, 0}. Children are plain `Node*` fields (null when absent) and `NodeList`s, so that a
// generic walk (`each_child`) can visit, replace and clone them; the comment beside each field
// tells which kinds it holds. String fields are views into the arena (or into the parsed text
// the arena copied) and stay valid as long as the arena lives.
//
// Types are kept as nodes too (TsTypeRef, TsUnionType, ...); literal types reuse the literal
// expression nodes (StringLit, NumberLit, BigIntLit, BoolLit, NullLit, TemplateLit, and Unary
// minus for a negative number).

#include <cassert>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "syntax/arena.hpp"

namespace tolv::syntax {

struct Span {
    std::uint32_t start = 0;
    std::uint32_t end = 0;

    bool empty() const { return start == end; }
    std::uint32_t size() const { return end - start; }
    friend bool operator==(const Span&, const Span&) = default;
};

// X(Kind, StructType, snake_name): every node kind with the struct that holds it. Function and
// class declarations and expressions share one struct each.
#define TOLV_SYNTAX_NODE_KINDS(X)                                                                  \
    X(Module, Module, module)                                                                      \
    /* names and literals */                                                                       \
    X(Ident, Ident, ident)                                                                         \
    X(PrivateName, PrivateName, private_name)                                                      \
    X(StringLit, StringLit, string_lit)                                                            \
    X(NumberLit, NumberLit, number_lit)                                                            \
    X(BigIntLit, BigIntLit, big_int_lit)                                                           \
    X(BoolLit, BoolLit, bool_lit)                                                                  \
    X(NullLit, NullLit, null_lit)                                                                  \
    X(RegexLit, RegexLit, regex_lit)                                                               \
    X(TemplateLit, TemplateLit, template_lit)                                                      \
    X(TemplateElement, TemplateElement, template_element)                                          \
    /* expressions */                                                                              \
    X(This, This, this_expr)                                                                       \
    X(Super, Super, super_expr)                                                                    \
    X(ImportCallee, ImportCallee, import_callee)                                                   \
    X(MetaProperty, MetaProperty, meta_property)                                                   \
    X(ArrayLit, ArrayLit, array_lit)                                                               \
    X(ObjectLit, ObjectLit, object_lit)                                                            \
    X(Property, Property, property)                                                                \
    X(ComputedKey, ComputedKey, computed_key)                                                      \
    X(Spread, Spread, spread)                                                                      \
    X(FunctionExpr, Function, function_expr)                                                       \
    X(ArrowFn, ArrowFn, arrow_fn)                                                                  \
    X(ClassExpr, Class, class_expr)                                                                \
    X(Unary, Unary, unary)                                                                         \
    X(Update, Update, update)                                                                      \
    X(Binary, Binary, binary)                                                                      \
    X(Assign, Assign, assign)                                                                      \
    X(Cond, Cond, cond)                                                                            \
    X(Call, Call, call)                                                                            \
    X(New, New, new_expr)                                                                          \
    X(Member, Member, member)                                                                      \
    X(Seq, Seq, seq)                                                                               \
    X(Await, Await, await_expr)                                                                    \
    X(Yield, Yield, yield_expr)                                                                    \
    X(TaggedTemplate, TaggedTemplate, tagged_template)                                             \
    X(TsAs, TsAs, ts_as)                                                                           \
    X(TsSatisfies, TsSatisfies, ts_satisfies)                                                      \
    X(TsNonNull, TsNonNull, ts_non_null)                                                           \
    X(TsTypeAssertion, TsTypeAssertion, ts_type_assertion)                                         \
    X(TsInstantiation, TsInstantiation, ts_instantiation)                                          \
    /* JSX */                                                                                      \
    X(JsxElement, JsxElement, jsx_element)                                                         \
    X(JsxFragment, JsxFragment, jsx_fragment)                                                      \
    X(JsxText, JsxText, jsx_text)                                                                  \
    X(JsxExprContainer, JsxExprContainer, jsx_expr_container)                                      \
    X(JsxSpreadChild, JsxSpreadChild, jsx_spread_child)                                            \
    X(JsxAttr, JsxAttr, jsx_attr)                                                                  \
    X(JsxSpreadAttr, JsxSpreadAttr, jsx_spread_attr)                                               \
    X(JsxNamespacedName, JsxNamespacedName, jsx_namespaced_name)                                   \
    X(JsxMemberExpr, JsxMemberExpr, jsx_member_expr)                                               \
    X(JsxVerbatim, JsxVerbatim, jsx_verbatim)                                                      \
    /* patterns */                                                                                 \
    X(ArrayPat, ArrayPat, array_pat)                                                               \
    X(ObjectPat, ObjectPat, object_pat)                                                            \
    X(AssignPat, AssignPat, assign_pat)                                                            \
    X(RestElement, RestElement, rest_element)                                                      \
    /* functions and classes */                                                                    \
    X(Param, Param, param)                                                                         \
    X(Decorator, Decorator, decorator)                                                             \
    X(FunctionDecl, Function, function_decl)                                                       \
    X(ClassDecl, Class, class_decl)                                                                \
    X(ClassMethod, ClassMethod, class_method)                                                      \
    X(ClassProperty, ClassProperty, class_property)                                                \
    X(StaticBlock, StaticBlock, static_block)                                                      \
    /* statements */                                                                               \
    X(Block, Block, block)                                                                         \
    X(Empty, Empty, empty)                                                                         \
    X(ExprStmt, ExprStmt, expr_stmt)                                                               \
    X(If, If, if_stmt)                                                                             \
    X(For, For, for_stmt)                                                                          \
    X(ForIn, ForIn, for_in)                                                                        \
    X(ForOf, ForOf, for_of)                                                                        \
    X(While, While, while_stmt)                                                                    \
    X(DoWhile, DoWhile, do_while)                                                                  \
    X(Return, Return, return_stmt)                                                                 \
    X(Break, Break, break_stmt)                                                                    \
    X(Continue, Continue, continue_stmt)                                                           \
    X(Throw, Throw, throw_stmt)                                                                    \
    X(Try, Try, try_stmt)                                                                          \
    X(CatchClause, CatchClause, catch_clause)                                                      \
    X(Switch, Switch, switch_stmt)                                                                 \
    X(SwitchCase, SwitchCase, switch_case)                                                         \
    X(Labeled, Labeled, labeled)                                                                   \
    X(With, With, with_stmt)                                                                       \
    X(Debugger, Debugger, debugger)                                                                \
    X(VarDecl, VarDecl, var_decl)                                                                  \
    X(VarDeclarator, VarDeclarator, var_declarator)                                                \
    /* modules */                                                                                  \
    X(ImportDecl, ImportDecl, import_decl)                                                         \
    X(ImportSpecifier, ImportSpecifier, import_specifier)                                          \
    X(ImportDefaultSpecifier, ImportDefaultSpecifier, import_default_specifier)                    \
    X(ImportNamespaceSpecifier, ImportNamespaceSpecifier, import_namespace_specifier)              \
    X(ExportDecl, ExportDecl, export_decl)                                                         \
    X(ExportNamed, ExportNamed, export_named)                                                      \
    X(ExportSpecifier, ExportSpecifier, export_specifier)                                          \
    X(ExportNamespaceSpecifier, ExportNamespaceSpecifier, export_namespace_specifier)              \
    X(ExportAll, ExportAll, export_all)                                                            \
    X(ExportDefaultDecl, ExportDefaultDecl, export_default_decl)                                   \
    X(ExportDefaultExpr, ExportDefaultExpr, export_default_expr)                                   \
    /* TypeScript declarations */                                                                  \
    X(TsInterface, TsInterface, ts_interface)                                                      \
    X(TsTypeAlias, TsTypeAlias, ts_type_alias)                                                     \
    X(TsEnum, TsEnum, ts_enum)                                                                     \
    X(TsEnumMember, TsEnumMember, ts_enum_member)                                                  \
    X(TsModule, TsModule, ts_module)                                                               \
    X(TsModuleBlock, TsModuleBlock, ts_module_block)                                               \
    X(TsImportEquals, TsImportEquals, ts_import_equals)                                            \
    X(TsExternalModuleRef, TsExternalModuleRef, ts_external_module_ref)                            \
    X(TsExportAssign, TsExportAssign, ts_export_assign)                                            \
    X(TsNamespaceExport, TsNamespaceExport, ts_namespace_export)                                   \
    /* TypeScript types and type members */                                                        \
    X(TsKeywordType, TsKeywordType, ts_keyword_type)                                               \
    X(TsTypeRef, TsTypeRef, ts_type_ref)                                                           \
    X(TsQualifiedName, TsQualifiedName, ts_qualified_name)                                         \
    X(TsTypeQuery, TsTypeQuery, ts_type_query)                                                     \
    X(TsImportType, TsImportType, ts_import_type)                                                  \
    X(TsTypeLit, TsTypeLit, ts_type_lit)                                                           \
    X(TsArrayType, TsArrayType, ts_array_type)                                                     \
    X(TsTupleType, TsTupleType, ts_tuple_type)                                                     \
    X(TsNamedTupleMember, TsNamedTupleMember, ts_named_tuple_member)                               \
    X(TsOptionalType, TsOptionalType, ts_optional_type)                                            \
    X(TsRestType, TsRestType, ts_rest_type)                                                        \
    X(TsUnionType, TsUnionType, ts_union_type)                                                     \
    X(TsIntersectionType, TsIntersectionType, ts_intersection_type)                                \
    X(TsFunctionType, TsFunctionType, ts_function_type)                                            \
    X(TsConstructorType, TsFunctionType, ts_constructor_type)                                      \
    X(TsConditionalType, TsConditionalType, ts_conditional_type)                                   \
    X(TsInferType, TsInferType, ts_infer_type)                                                     \
    X(TsTypeOperator, TsTypeOperator, ts_type_operator)                                            \
    X(TsIndexedAccessType, TsIndexedAccessType, ts_indexed_access_type)                            \
    X(TsMappedType, TsMappedType, ts_mapped_type)                                                  \
    X(TsTypePredicate, TsTypePredicate, ts_type_predicate)                                         \
    X(TsTypeParam, TsTypeParam, ts_type_param)                                                     \
    X(TsExprWithTypeArgs, TsExprWithTypeArgs, ts_expr_with_type_args)                              \
    X(TsPropertySignature, TsPropertySignature, ts_property_signature)                             \
    X(TsMethodSignature, TsMethodSignature, ts_method_signature)                                   \
    X(TsCallSignature, TsCallSignature, ts_call_signature)                                         \
    X(TsConstructSignature, TsCallSignature, ts_construct_signature)                               \
    X(TsIndexSignature, TsIndexSignature, ts_index_signature)

enum class NodeKind : std::uint8_t {
#define TOLV_SYNTAX_ENUM(kind, type, snake) kind,
    TOLV_SYNTAX_NODE_KINDS(TOLV_SYNTAX_ENUM)
#undef TOLV_SYNTAX_ENUM
};

// Name of a kind ("JsxElement"), for messages and tests.
std::string_view node_kind_name(NodeKind kind);

// Node::flags bits.
inline constexpr std::uint8_t kParenthesized = 1; // the source wrapped the node in ( )

struct Node {
    NodeKind kind;
    std::uint8_t flags = 0;
    Span span;

    bool parenthesized() const { return (flags & kParenthesized) != 0; }

    template <class T>
    bool is() const {
        return T::is(kind);
    }
    // Checked downcast: the kind must match.
    template <class T>
    T& as() {
        assert(T::is(kind));
        return static_cast<T&>(*this);
    }
    template <class T>
    const T& as() const {
        assert(T::is(kind));
        return static_cast<const T&>(*this);
    }
};

// Downcast that yields null when the node is absent or of another kind.
template <class T>
T* dyn(Node* node) {
    return node != nullptr && T::is(node->kind) ? static_cast<T*>(node) : nullptr;
}
template <class T>
const T* dyn(const Node* node) {
    return node != nullptr && T::is(node->kind) ? static_cast<const T*>(node) : nullptr;
}

// A growable list of child nodes stored in the arena. Copying a NodeList copies the view, not
// the elements: two copies share storage until one of them grows (use `clone` for a deep copy).
class NodeList {
  public:
    using iterator = Node**;
    using const_iterator = Node* const*;

    std::uint32_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Node*& operator[](std::uint32_t i) {
        assert(i < size_);
        return data_[i];
    }
    Node* operator[](std::uint32_t i) const {
        assert(i < size_);
        return data_[i];
    }
    Node*& front() { return (*this)[0]; }
    Node*& back() { return (*this)[size_ - 1]; }
    iterator begin() { return data_; }
    iterator end() { return data_ + size_; }
    const_iterator begin() const { return data_; }
    const_iterator end() const { return data_ + size_; }
    std::span<Node* const> items() const { return {data_, size_}; }

    void push_back(Arena& arena, Node* node) {
        if (size_ == capacity_) {
            grow(arena);
        }
        data_[size_++] = node;
    }
    void insert(Arena& arena, std::uint32_t index, Node* node);
    void insert(Arena& arena, std::uint32_t index, std::span<Node* const> nodes);
    void erase(std::uint32_t index);
    void assign(Arena& arena, std::span<Node* const> nodes);
    void clear() { size_ = 0; }
    void reserve(Arena& arena, std::uint32_t capacity);

  private:
    // Out of line, so that the common push stays small where it is inlined.
    void grow(Arena& arena);

    Node** data_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
};

// Helper for the `is` test of structs that hold exactly one kind.
#define TOLV_SYNTAX_ONE_KIND(Kind)                                                                 \
    static constexpr NodeKind kKind = NodeKind::Kind;                                              \
    static bool is(NodeKind k) {                                                                   \
        return k == kKind;                                                                         \
    }

// Property, ClassMethod, TsMethodSignature and VarDecl have a field `kind` of their own enum
// type, which hides Node::kind on those structs (use `node.Node::kind` or a Node& for the node
// kind there).

// `each_child(f)` calls f(Node*&) for every child slot (also null ones) and f(NodeList&) for
// every child list, in source order.

// ---------------------------------------------------------------------------------------------
// Operators

enum class UnaryOp : std::uint8_t { Minus, Plus, Not, BitNot, Typeof, Void, Delete };
enum class UpdateOp : std::uint8_t { Increment, Decrement };
enum class BinaryOp : std::uint8_t {
    // Ordered by precedence groups, weakest first (see binary_precedence).
    NullishCoalescing,
    LogicalOr,
    LogicalAnd,
    BitOr,
    BitXor,
    BitAnd,
    Eq,
    NotEq,
    StrictEq,
    StrictNotEq,
    Lt,
    Gt,
    LtEq,
    GtEq,
    In,
    InstanceOf,
    LShift,
    RShift,
    URShift,
    Add,
    Sub,
    Mul,
    Div,
    Mod,
    Exp,
};
enum class AssignOp : std::uint8_t {
    Assign,
    AddAssign,
    SubAssign,
    MulAssign,
    DivAssign,
    ModAssign,
    ExpAssign,
    LShiftAssign,
    RShiftAssign,
    URShiftAssign,
    BitOrAssign,
    BitXorAssign,
    BitAndAssign,
    OrAssign,
    AndAssign,
    NullishAssign,
};

std::string_view unary_op_text(UnaryOp op);   // "-", "typeof", ...
std::string_view update_op_text(UpdateOp op); // "++", "--"
std::string_view binary_op_text(BinaryOp op); // "??", "instanceof", ...
std::string_view assign_op_text(AssignOp op); // "=", "+=", ...
// Binding strength of a binary operator: 1 (??) ... 12 (**); higher binds tighter.
int binary_precedence(BinaryOp op);

// Modifier bits of class members and parameters (Param, ClassMethod, ClassProperty,
// TsIndexSignature, TsPropertySignature).
enum Modifier : std::uint16_t {
    kModStatic = 1 << 0,
    kModAbstract = 1 << 1,
    kModReadonly = 1 << 2,
    kModDeclare = 1 << 3,
    kModOverride = 1 << 4,
    kModAccessor = 1 << 5,
    kModPublic = 1 << 6,
    kModPrivate = 1 << 7,
    kModProtected = 1 << 8,
    kModOptional = 1 << 9,  // name?
    kModDefinite = 1 << 10, // name!
};

// ---------------------------------------------------------------------------------------------
// Module

struct Module : Node {
    TOLV_SYNTAX_ONE_KIND(Module)
    NodeList body;             // statements and module declarations
    std::string_view hashbang; // "#!..." line without its line end, empty when absent
    template <class F>
    void each_child(F&& f) {
        f(body);
    }
};

// ---------------------------------------------------------------------------------------------
// Names and literals

// An identifier: a reference, a binding (then possibly `name?: Type`), a property name, a label
// or a JSX name (which may contain '-').
struct Ident : Node {
    TOLV_SYNTAX_ONE_KIND(Ident)
    std::string_view name;    // escapes decoded
    Node* type_ann = nullptr; // type of a binding
    bool optional = false;    // binding written `name?`
    template <class F>
    void each_child(F&& f) {
        f(type_ann);
    }
};

struct PrivateName : Node {
    TOLV_SYNTAX_ONE_KIND(PrivateName)
    std::string_view name; // without the '#'
    template <class F>
    void each_child(F&&) {}
};

// A string literal (also a JSX attribute string). `value` holds the cooked text in UTF-8, where a
// lone surrogate escape (\uD800) is kept as its three-byte generalised UTF-8 form. `raw` is the
// literal as written, quotes included; it is empty for a built literal, which the printer quotes
// and escapes from `value`.
struct StringLit : Node {
    TOLV_SYNTAX_ONE_KIND(StringLit)
    std::string_view value;
    std::string_view raw;
    template <class F>
    void each_child(F&&) {}
};

struct NumberLit : Node {
    TOLV_SYNTAX_ONE_KIND(NumberLit)
    double value = 0;
    std::string_view raw; // as written; empty for a built number
    template <class F>
    void each_child(F&&) {}
};

struct BigIntLit : Node {
    TOLV_SYNTAX_ONE_KIND(BigIntLit)
    std::string_view raw; // as written, with the trailing 'n'
    template <class F>
    void each_child(F&&) {}
};

struct BoolLit : Node {
    TOLV_SYNTAX_ONE_KIND(BoolLit)
    bool value = false;
    template <class F>
    void each_child(F&&) {}
};

struct NullLit : Node {
    TOLV_SYNTAX_ONE_KIND(NullLit)
    template <class F>
    void each_child(F&&) {}
};

struct RegexLit : Node {
    TOLV_SYNTAX_ONE_KIND(RegexLit)
    std::string_view pattern; // between the slashes
    std::string_view flags;
    template <class F>
    void each_child(F&&) {}
};

// A template literal, also a template literal type. `parts` alternates TemplateElement and
// substitution: element, expr, element, ..., element (always an odd count, at least one).
// In a type the substitutions are types.
struct TemplateLit : Node {
    TOLV_SYNTAX_ONE_KIND(TemplateLit)
    NodeList parts;

    std::uint32_t expr_count() const { return parts.size() / 2; }
    Node* quasi(std::uint32_t i) const { return parts[2 * i]; }
    Node* expr(std::uint32_t i) const { return parts[2 * i + 1]; }
    template <class F>
    void each_child(F&& f) {
        f(parts);
    }
};

struct TemplateElement : Node {
    TOLV_SYNTAX_ONE_KIND(TemplateElement)
    std::string_view raw;    // between the delimiters, as written
    std::string_view cooked; // escapes decoded (generalised UTF-8, as StringLit::value)
    bool has_cooked = true;  // false when an escape is invalid (allowed in tagged templates)
    template <class F>
    void each_child(F&&) {}
};

// ---------------------------------------------------------------------------------------------
// Expressions

struct This : Node {
    TOLV_SYNTAX_ONE_KIND(This)
    template <class F>
    void each_child(F&&) {}
};

struct Super : Node {
    TOLV_SYNTAX_ONE_KIND(Super)
    template <class F>
    void each_child(F&&) {}
};

// The callee of a dynamic import `import(...)`.
struct ImportCallee : Node {
    TOLV_SYNTAX_ONE_KIND(ImportCallee)
    template <class F>
    void each_child(F&&) {}
};

// `new.target` or `import.meta`.
struct MetaProperty : Node {
    TOLV_SYNTAX_ONE_KIND(MetaProperty)
    std::string_view meta;     // "new" or "import"
    std::string_view property; // "target" or "meta"
    template <class F>
    void each_child(F&&) {}
};

struct ArrayLit : Node {
    TOLV_SYNTAX_ONE_KIND(ArrayLit)
    NodeList elements; // expressions, Spread, null for a hole
    template <class F>
    void each_child(F&& f) {
        f(elements);
    }
};

struct ObjectLit : Node {
    TOLV_SYNTAX_ONE_KIND(ObjectLit)
    NodeList properties; // Property, Spread
    template <class F>
    void each_child(F&& f) {
        f(properties);
    }
};

enum class PropertyKind : std::uint8_t {
    Init,      // key: value
    Shorthand, // key (an Ident), optionally `key = init` in a pattern
    Method,    // key() {} — value is a FunctionExpr
    Get,       // get key() {}
    Set,       // set key(v) {}
};

// A property of an object literal or an object pattern.
// key: Ident, StringLit, NumberLit, BigIntLit, ComputedKey (Ident for Shorthand).
struct Property : Node {
    TOLV_SYNTAX_ONE_KIND(Property)
    PropertyKind kind = PropertyKind::Init;
    Node* key = nullptr;
    Node* value = nullptr; // null for Shorthand
    Node* init = nullptr;  // Shorthand default `{ a = 1 }` (patterns only)
    template <class F>
    void each_child(F&& f) {
        f(key);
        f(value);
        f(init);
    }
};

// `[expr]` as a property or member name.
struct ComputedKey : Node {
    TOLV_SYNTAX_ONE_KIND(ComputedKey)
    Node* expr = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(expr);
    }
};

// `...arg` in an array literal, object literal or argument list.
struct Spread : Node {
    TOLV_SYNTAX_ONE_KIND(Spread)
    Node* arg = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(arg);
    }
};

// A function declaration (FunctionDecl, `id` null only for `export default function`), a function
// expression, or the function of a method / accessor / constructor (FunctionExpr, id null).
// A body-less function is an overload signature or a declared function.
struct Function : Node {
    static bool is(NodeKind k) {
        return k == NodeKind::FunctionDecl || k == NodeKind::FunctionExpr;
    }
    Node* id = nullptr;   // Ident
    NodeList type_params; // TsTypeParam
    NodeList params;      // Param
    Node* return_type = nullptr;
    Node* body = nullptr; // Block
    bool is_async = false;
    bool is_generator = false;
    bool declare = false;
    template <class F>
    void each_child(F&& f) {
        f(id);
        f(type_params);
        f(params);
        f(return_type);
        f(body);
    }
};

struct ArrowFn : Node {
    TOLV_SYNTAX_ONE_KIND(ArrowFn)
    NodeList type_params; // TsTypeParam
    NodeList params;      // Param
    Node* return_type = nullptr;
    Node* body = nullptr; // Block, or an expression
    bool is_async = false;
    template <class F>
    void each_child(F&& f) {
        f(type_params);
        f(params);
        f(return_type);
        f(body);
    }
};

struct Unary : Node {
    TOLV_SYNTAX_ONE_KIND(Unary)
    UnaryOp op = UnaryOp::Not;
    Node* arg = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(arg);
    }
};

struct Update : Node {
    TOLV_SYNTAX_ONE_KIND(Update)
    UpdateOp op = UpdateOp::Increment;
    bool prefix = false;
    Node* arg = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(arg);
    }
};

struct Binary : Node {
    TOLV_SYNTAX_ONE_KIND(Binary)
    BinaryOp op = BinaryOp::Add;
    Node* left = nullptr; // PrivateName only as the left of `in`
    Node* right = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(left);
        f(right);
    }
};

// left: an expression (Ident, Member, ...) or a pattern (ArrayPat, ObjectPat) for `=`.
struct Assign : Node {
    TOLV_SYNTAX_ONE_KIND(Assign)
    AssignOp op = AssignOp::Assign;
    Node* left = nullptr;
    Node* right = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(left);
        f(right);
    }
};

struct Cond : Node {
    TOLV_SYNTAX_ONE_KIND(Cond)
    Node* test = nullptr;
    Node* consequent = nullptr;
    Node* alternate = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(test);
        f(consequent);
        f(alternate);
    }
};

// callee: an expression, Super or ImportCallee. `optional` marks `callee?.(...)`.
struct Call : Node {
    TOLV_SYNTAX_ONE_KIND(Call)
    Node* callee = nullptr;
    NodeList type_args;
    NodeList args; // expressions, Spread
    bool optional = false;
    template <class F>
    void each_child(F&& f) {
        f(callee);
        f(type_args);
        f(args);
    }
};

struct New : Node {
    TOLV_SYNTAX_ONE_KIND(New)
    Node* callee = nullptr;
    NodeList type_args;
    NodeList args;
    bool has_args = true; // false for `new Foo` written without parentheses
    template <class F>
    void each_child(F&& f) {
        f(callee);
        f(type_args);
        f(args);
    }
};

// `object.property` (property: Ident or PrivateName) or `object[property]` (computed).
// `optional` marks `?.` right before this access.
struct Member : Node {
    TOLV_SYNTAX_ONE_KIND(Member)
    Node* object = nullptr; // expression or Super
    Node* property = nullptr;
    bool computed = false;
    bool optional = false;
    template <class F>
    void each_child(F&& f) {
        f(object);
        f(property);
    }
};

struct Seq : Node {
    TOLV_SYNTAX_ONE_KIND(Seq)
    NodeList exprs;
    template <class F>
    void each_child(F&& f) {
        f(exprs);
    }
};

struct Await : Node {
    TOLV_SYNTAX_ONE_KIND(Await)
    Node* arg = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(arg);
    }
};

struct Yield : Node {
    TOLV_SYNTAX_ONE_KIND(Yield)
    Node* arg = nullptr;
    bool delegate = false;
    template <class F>
    void each_child(F&& f) {
        f(arg);
    }
};

struct TaggedTemplate : Node {
    TOLV_SYNTAX_ONE_KIND(TaggedTemplate)
    Node* tag = nullptr;
    NodeList type_args;
    Node* quasi = nullptr; // TemplateLit
    template <class F>
    void each_child(F&& f) {
        f(tag);
        f(type_args);
        f(quasi);
    }
};

// `expr as Type`; `expr as const` has a TsTypeRef named `const` as its type (see is_as_const).
struct TsAs : Node {
    TOLV_SYNTAX_ONE_KIND(TsAs)
    Node* expr = nullptr;
    Node* type = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(expr);
        f(type);
    }
};

struct TsSatisfies : Node {
    TOLV_SYNTAX_ONE_KIND(TsSatisfies)
    Node* expr = nullptr;
    Node* type = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(expr);
        f(type);
    }
};

// `expr!`
struct TsNonNull : Node {
    TOLV_SYNTAX_ONE_KIND(TsNonNull)
    Node* expr = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(expr);
    }
};

// `<Type>expr` (not in TSX).
struct TsTypeAssertion : Node {
    TOLV_SYNTAX_ONE_KIND(TsTypeAssertion)
    Node* type = nullptr;
    Node* expr = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(type);
        f(expr);
    }
};

// `expr<Type>` not followed by a call.
struct TsInstantiation : Node {
    TOLV_SYNTAX_ONE_KIND(TsInstantiation)
    Node* expr = nullptr;
    NodeList type_args;
    template <class F>
    void each_child(F&& f) {
        f(expr);
        f(type_args);
    }
};

// ---------------------------------------------------------------------------------------------
// JSX

// An element. name: Ident (possibly dashed), JsxMemberExpr or JsxNamespacedName.
// `closing_name` is the name written in the closing tag (null when self-closing).
struct JsxElement : Node {
    TOLV_SYNTAX_ONE_KIND(JsxElement)
    Node* name = nullptr;
    NodeList type_args;
    NodeList attrs;    // JsxAttr, JsxSpreadAttr
    NodeList children; // JsxText, JsxExprContainer, JsxSpreadChild, JsxElement, JsxFragment
    Node* closing_name = nullptr;
    bool self_closing = false;
    template <class F>
    void each_child(F&& f) {
        f(name);
        f(type_args);
        f(attrs);
        f(children);
        f(closing_name);
    }
};

struct JsxFragment : Node {
    TOLV_SYNTAX_ONE_KIND(JsxFragment)
    NodeList children;
    template <class F>
    void each_child(F&& f) {
        f(children);
    }
};

struct JsxText : Node {
    TOLV_SYNTAX_ONE_KIND(JsxText)
    std::string_view raw;   // as written
    std::string_view value; // character references decoded
    template <class F>
    void each_child(F&&) {}
};

// `{expr}` as a child or attribute value; `expr` is null for an empty `{}` (comments only).
struct JsxExprContainer : Node {
    TOLV_SYNTAX_ONE_KIND(JsxExprContainer)
    Node* expr = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(expr);
    }
};

// `{...expr}` as a child.
struct JsxSpreadChild : Node {
    TOLV_SYNTAX_ONE_KIND(JsxSpreadChild)
    Node* expr = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(expr);
    }
};

// name: Ident (possibly dashed) or JsxNamespacedName.
// value: null (`disabled`), StringLit (entities decoded into `value`, raw kept), JsxExprContainer,
// JsxElement or JsxFragment.
struct JsxAttr : Node {
    TOLV_SYNTAX_ONE_KIND(JsxAttr)
    Node* name = nullptr;
    Node* value = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(name);
        f(value);
    }
};

// `{...arg}` among the attributes.
struct JsxSpreadAttr : Node {
    TOLV_SYNTAX_ONE_KIND(JsxSpreadAttr)
    Node* arg = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(arg);
    }
};

// `ns:name`, both Idents.
struct JsxNamespacedName : Node {
    TOLV_SYNTAX_ONE_KIND(JsxNamespacedName)
    Node* ns = nullptr;
    Node* name = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(ns);
        f(name);
    }
};

// `a.b.c` as an element name: object is Ident (also `this`) or JsxMemberExpr; property an Ident.
struct JsxMemberExpr : Node {
    TOLV_SYNTAX_ONE_KIND(JsxMemberExpr)
    Node* object = nullptr;
    Node* property = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(object);
        f(property);
    }
};

// An attribute value or child that was printed once and is written again as that text (see
// `print_verbatim`): code built from texts the transform generates, which parse and print the same
// way every time. The text holds what the printer wrote at indentation level 0; `line_starts`
// are the offsets in it where the printer began a line, where the indentation of the place it is
// written in goes; `depth` is how deeply the printer nested to write it.
struct JsxVerbatim : Node {
    TOLV_SYNTAX_ONE_KIND(JsxVerbatim)
    std::string_view text;
    std::span<const std::uint32_t> line_starts;
    std::uint32_t depth = 0;
    template <class F>
    void each_child(F&&) {}
};

// ---------------------------------------------------------------------------------------------
// Patterns (bindings and assignment targets). A plain binding is an Ident; assignment targets
// may also be Member expressions (and TsAs / TsNonNull / TsTypeAssertion around them).

struct ArrayPat : Node {
    TOLV_SYNTAX_ONE_KIND(ArrayPat)
    NodeList elements; // patterns, RestElement, null for a hole
    Node* type_ann = nullptr;
    bool optional = false;
    template <class F>
    void each_child(F&& f) {
        f(elements);
        f(type_ann);
    }
};

struct ObjectPat : Node {
    TOLV_SYNTAX_ONE_KIND(ObjectPat)
    NodeList properties; // Property (Init with a pattern value, or Shorthand), RestElement
    Node* type_ann = nullptr;
    bool optional = false;
    template <class F>
    void each_child(F&& f) {
        f(properties);
        f(type_ann);
    }
};

// `left = right`: a pattern with a default value.
struct AssignPat : Node {
    TOLV_SYNTAX_ONE_KIND(AssignPat)
    Node* left = nullptr;
    Node* right = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(left);
        f(right);
    }
};

struct RestElement : Node {
    TOLV_SYNTAX_ONE_KIND(RestElement)
    Node* arg = nullptr;
    Node* type_ann = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(arg);
        f(type_ann);
    }
};

// ---------------------------------------------------------------------------------------------
// Functions and classes

// A parameter of a function, arrow, method, signature or function type. `modifiers` holds the
// accessibility / readonly / override of a constructor parameter property.
struct Param : Node {
    TOLV_SYNTAX_ONE_KIND(Param)
    NodeList decorators;
    Node* pat = nullptr; // Ident, ArrayPat, ObjectPat, AssignPat, RestElement
    std::uint16_t modifiers = 0;
    template <class F>
    void each_child(F&& f) {
        f(decorators);
        f(pat);
    }
};

struct Decorator : Node {
    TOLV_SYNTAX_ONE_KIND(Decorator)
    Node* expr = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(expr);
    }
};

// A class declaration (ClassDecl; `id` null only for `export default class`) or expression.
struct Class : Node {
    static bool is(NodeKind k) { return k == NodeKind::ClassDecl || k == NodeKind::ClassExpr; }
    NodeList decorators;
    Node* id = nullptr;
    NodeList type_params;
    Node* super_class = nullptr;
    NodeList super_type_args;
    NodeList implements; // TsExprWithTypeArgs
    NodeList body;       // ClassMethod, ClassProperty, StaticBlock, TsIndexSignature, Empty
    bool is_abstract = false;
    bool declare = false;
    template <class F>
    void each_child(F&& f) {
        f(decorators);
        f(id);
        f(type_params);
        f(super_class);
        f(super_type_args);
        f(implements);
        f(body);
    }
};

enum class MethodKind : std::uint8_t { Method, Get, Set, Constructor };

// key: Ident, PrivateName, StringLit, NumberLit, BigIntLit, ComputedKey.
struct ClassMethod : Node {
    TOLV_SYNTAX_ONE_KIND(ClassMethod)
    NodeList decorators;
    Node* key = nullptr;
    Node* function = nullptr; // FunctionExpr without id; no body for an overload
    MethodKind kind = MethodKind::Method;
    std::uint16_t modifiers = 0;
    template <class F>
    void each_child(F&& f) {
        f(decorators);
        f(key);
        f(function);
    }
};

struct ClassProperty : Node {
    TOLV_SYNTAX_ONE_KIND(ClassProperty)
    NodeList decorators;
    Node* key = nullptr;
    Node* type_ann = nullptr;
    Node* value = nullptr;
    std::uint16_t modifiers = 0;
    template <class F>
    void each_child(F&& f) {
        f(decorators);
        f(key);
        f(type_ann);
        f(value);
    }
};

struct StaticBlock : Node {
    TOLV_SYNTAX_ONE_KIND(StaticBlock)
    Node* body = nullptr; // Block
    template <class F>
    void each_child(F&& f) {
        f(body);
    }
};

// ---------------------------------------------------------------------------------------------
// Statements

struct Block : Node {
    TOLV_SYNTAX_ONE_KIND(Block)
    NodeList body;
    template <class F>
    void each_child(F&& f) {
        f(body);
    }
};

struct Empty : Node {
    TOLV_SYNTAX_ONE_KIND(Empty)
    template <class F>
    void each_child(F&&) {}
};

struct ExprStmt : Node {
    TOLV_SYNTAX_ONE_KIND(ExprStmt)
    Node* expr = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(expr);
    }
};

struct If : Node {
    TOLV_SYNTAX_ONE_KIND(If)
    Node* test = nullptr;
    Node* consequent = nullptr;
    Node* alternate = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(test);
        f(consequent);
        f(alternate);
    }
};

struct For : Node {
    TOLV_SYNTAX_ONE_KIND(For)
    Node* init = nullptr; // VarDecl or expression
    Node* test = nullptr;
    Node* update = nullptr;
    Node* body = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(init);
        f(test);
        f(update);
        f(body);
    }
};

// left: VarDecl (one declarator, no initialiser) or a pattern / assignment target.
struct ForIn : Node {
    TOLV_SYNTAX_ONE_KIND(ForIn)
    Node* left = nullptr;
    Node* right = nullptr;
    Node* body = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(left);
        f(right);
        f(body);
    }
};

struct ForOf : Node {
    TOLV_SYNTAX_ONE_KIND(ForOf)
    Node* left = nullptr;
    Node* right = nullptr;
    Node* body = nullptr;
    bool is_await = false;
    template <class F>
    void each_child(F&& f) {
        f(left);
        f(right);
        f(body);
    }
};

struct While : Node {
    TOLV_SYNTAX_ONE_KIND(While)
    Node* test = nullptr;
    Node* body = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(test);
        f(body);
    }
};

struct DoWhile : Node {
    TOLV_SYNTAX_ONE_KIND(DoWhile)
    Node* body = nullptr;
    Node* test = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(body);
        f(test);
    }
};

struct Return : Node {
    TOLV_SYNTAX_ONE_KIND(Return)
    Node* arg = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(arg);
    }
};

struct Break : Node {
    TOLV_SYNTAX_ONE_KIND(Break)
    Node* label = nullptr; // Ident
    template <class F>
    void each_child(F&& f) {
        f(label);
    }
};

struct Continue : Node {
    TOLV_SYNTAX_ONE_KIND(Continue)
    Node* label = nullptr; // Ident
    template <class F>
    void each_child(F&& f) {
        f(label);
    }
};

struct Throw : Node {
    TOLV_SYNTAX_ONE_KIND(Throw)
    Node* arg = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(arg);
    }
};

struct Try : Node {
    TOLV_SYNTAX_ONE_KIND(Try)
    Node* block = nullptr;     // Block
    Node* handler = nullptr;   // CatchClause
    Node* finalizer = nullptr; // Block
    template <class F>
    void each_child(F&& f) {
        f(block);
        f(handler);
        f(finalizer);
    }
};

struct CatchClause : Node {
    TOLV_SYNTAX_ONE_KIND(CatchClause)
    Node* param = nullptr; // pattern, null for `catch {`
    Node* body = nullptr;  // Block
    template <class F>
    void each_child(F&& f) {
        f(param);
        f(body);
    }
};

struct Switch : Node {
    TOLV_SYNTAX_ONE_KIND(Switch)
    Node* discriminant = nullptr;
    NodeList cases; // SwitchCase
    template <class F>
    void each_child(F&& f) {
        f(discriminant);
        f(cases);
    }
};

struct SwitchCase : Node {
    TOLV_SYNTAX_ONE_KIND(SwitchCase)
    Node* test = nullptr; // null for `default:`
    NodeList body;
    template <class F>
    void each_child(F&& f) {
        f(test);
        f(body);
    }
};

struct Labeled : Node {
    TOLV_SYNTAX_ONE_KIND(Labeled)
    Node* label = nullptr; // Ident
    Node* body = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(label);
        f(body);
    }
};

struct With : Node {
    TOLV_SYNTAX_ONE_KIND(With)
    Node* object = nullptr;
    Node* body = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(object);
        f(body);
    }
};

struct Debugger : Node {
    TOLV_SYNTAX_ONE_KIND(Debugger)
    template <class F>
    void each_child(F&&) {}
};

enum class VarKind : std::uint8_t { Var, Let, Const, Using, AwaitUsing };

struct VarDecl : Node {
    TOLV_SYNTAX_ONE_KIND(VarDecl)
    VarKind kind = VarKind::Const;
    bool declare = false;
    NodeList decls; // VarDeclarator
    template <class F>
    void each_child(F&& f) {
        f(decls);
    }
};

struct VarDeclarator : Node {
    TOLV_SYNTAX_ONE_KIND(VarDeclarator)
    Node* id = nullptr; // Ident (with its type annotation), ArrayPat, ObjectPat
    Node* init = nullptr;
    bool definite = false; // `let x!: T`
    template <class F>
    void each_child(F&& f) {
        f(id);
        f(init);
    }
};

// ---------------------------------------------------------------------------------------------
// Modules. `attributes` is the ObjectLit of `with { type: "json" }` (or the older `assert`).

struct ImportDecl : Node {
    TOLV_SYNTAX_ONE_KIND(ImportDecl)
    NodeList specifiers;    // ImportDefaultSpecifier, ImportNamespaceSpecifier, ImportSpecifier
    Node* source = nullptr; // StringLit
    Node* attributes = nullptr;
    bool type_only = false;
    bool attributes_assert = false; // written with `assert` instead of `with`
    template <class F>
    void each_child(F&& f) {
        f(specifiers);
        f(source);
        f(attributes);
    }
};

// `imported as local`; imported: Ident or StringLit, null when not written.
struct ImportSpecifier : Node {
    TOLV_SYNTAX_ONE_KIND(ImportSpecifier)
    Node* imported = nullptr;
    Node* local = nullptr; // Ident
    bool type_only = false;
    template <class F>
    void each_child(F&& f) {
        f(imported);
        f(local);
    }
};

struct ImportDefaultSpecifier : Node {
    TOLV_SYNTAX_ONE_KIND(ImportDefaultSpecifier)
    Node* local = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(local);
    }
};

struct ImportNamespaceSpecifier : Node {
    TOLV_SYNTAX_ONE_KIND(ImportNamespaceSpecifier)
    Node* local = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(local);
    }
};

// `export` before a declaration (VarDecl, FunctionDecl, ClassDecl, TsInterface, TsTypeAlias,
// TsEnum, TsModule, TsImportEquals).
struct ExportDecl : Node {
    TOLV_SYNTAX_ONE_KIND(ExportDecl)
    Node* decl = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(decl);
    }
};

// `export { a, b as c } [from "m"]` and `export * as ns from "m"`.
struct ExportNamed : Node {
    TOLV_SYNTAX_ONE_KIND(ExportNamed)
    NodeList specifiers;    // ExportSpecifier, ExportNamespaceSpecifier
    Node* source = nullptr; // StringLit or null
    Node* attributes = nullptr;
    bool type_only = false;
    bool attributes_assert = false;
    template <class F>
    void each_child(F&& f) {
        f(specifiers);
        f(source);
        f(attributes);
    }
};

// `local as exported`; both Ident or StringLit, exported null when not written.
struct ExportSpecifier : Node {
    TOLV_SYNTAX_ONE_KIND(ExportSpecifier)
    Node* local = nullptr;
    Node* exported = nullptr;
    bool type_only = false;
    template <class F>
    void each_child(F&& f) {
        f(local);
        f(exported);
    }
};

struct ExportNamespaceSpecifier : Node {
    TOLV_SYNTAX_ONE_KIND(ExportNamespaceSpecifier)
    Node* name = nullptr; // Ident or StringLit
    template <class F>
    void each_child(F&& f) {
        f(name);
    }
};

// `export * from "m"`.
struct ExportAll : Node {
    TOLV_SYNTAX_ONE_KIND(ExportAll)
    Node* source = nullptr;
    Node* attributes = nullptr;
    bool type_only = false;
    bool attributes_assert = false;
    template <class F>
    void each_child(F&& f) {
        f(source);
        f(attributes);
    }
};

// `export default` of a FunctionDecl, ClassDecl (both maybe anonymous) or TsInterface.
struct ExportDefaultDecl : Node {
    TOLV_SYNTAX_ONE_KIND(ExportDefaultDecl)
    Node* decl = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(decl);
    }
};

struct ExportDefaultExpr : Node {
    TOLV_SYNTAX_ONE_KIND(ExportDefaultExpr)
    Node* expr = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(expr);
    }
};

// ---------------------------------------------------------------------------------------------
// TypeScript declarations

struct TsInterface : Node {
    TOLV_SYNTAX_ONE_KIND(TsInterface)
    Node* id = nullptr;
    NodeList type_params;
    NodeList extends; // TsExprWithTypeArgs
    NodeList body;    // type members
    bool declare = false;
    template <class F>
    void each_child(F&& f) {
        f(id);
        f(type_params);
        f(extends);
        f(body);
    }
};

struct TsTypeAlias : Node {
    TOLV_SYNTAX_ONE_KIND(TsTypeAlias)
    Node* id = nullptr;
    NodeList type_params;
    Node* type = nullptr;
    bool declare = false;
    template <class F>
    void each_child(F&& f) {
        f(id);
        f(type_params);
        f(type);
    }
};

struct TsEnum : Node {
    TOLV_SYNTAX_ONE_KIND(TsEnum)
    Node* id = nullptr;
    NodeList members; // TsEnumMember
    bool is_const = false;
    bool declare = false;
    template <class F>
    void each_child(F&& f) {
        f(id);
        f(members);
    }
};

struct TsEnumMember : Node {
    TOLV_SYNTAX_ONE_KIND(TsEnumMember)
    Node* id = nullptr; // Ident, StringLit or ComputedKey
    Node* init = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(id);
        f(init);
    }
};

enum class ModuleKeyword : std::uint8_t { Namespace, Module, Global };

// `namespace A.B { }`, `module "m" { }`, `declare module "m";`, `declare global { }`.
// id: Ident, TsQualifiedName (dotted namespace name) or StringLit.
struct TsModule : Node {
    TOLV_SYNTAX_ONE_KIND(TsModule)
    Node* id = nullptr;
    Node* body = nullptr; // TsModuleBlock, null when absent
    ModuleKeyword keyword = ModuleKeyword::Namespace;
    bool declare = false;
    template <class F>
    void each_child(F&& f) {
        f(id);
        f(body);
    }
};

struct TsModuleBlock : Node {
    TOLV_SYNTAX_ONE_KIND(TsModuleBlock)
    NodeList body;
    template <class F>
    void each_child(F&& f) {
        f(body);
    }
};

// `import [type] id = reference;` (reference: Ident, TsQualifiedName, TsExternalModuleRef);
// `is_export` for `export import`.
struct TsImportEquals : Node {
    TOLV_SYNTAX_ONE_KIND(TsImportEquals)
    Node* id = nullptr;
    Node* reference = nullptr;
    bool is_export = false;
    bool type_only = false;
    template <class F>
    void each_child(F&& f) {
        f(id);
        f(reference);
    }
};

// `require("m")` on the right of an import-equals.
struct TsExternalModuleRef : Node {
    TOLV_SYNTAX_ONE_KIND(TsExternalModuleRef)
    Node* expr = nullptr; // StringLit
    template <class F>
    void each_child(F&& f) {
        f(expr);
    }
};

// `export = expr;`
struct TsExportAssign : Node {
    TOLV_SYNTAX_ONE_KIND(TsExportAssign)
    Node* expr = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(expr);
    }
};

// `export as namespace Name;`
struct TsNamespaceExport : Node {
    TOLV_SYNTAX_ONE_KIND(TsNamespaceExport)
    Node* id = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(id);
    }
};

// ---------------------------------------------------------------------------------------------
// TypeScript types

// any, unknown, number, bigint, boolean, string, symbol, object, never, void, undefined, null,
// this, intrinsic.
struct TsKeywordType : Node {
    TOLV_SYNTAX_ONE_KIND(TsKeywordType)
    std::string_view name;
    template <class F>
    void each_child(F&&) {}
};

// name: Ident or TsQualifiedName.
struct TsTypeRef : Node {
    TOLV_SYNTAX_ONE_KIND(TsTypeRef)
    Node* name = nullptr;
    NodeList type_args;
    template <class F>
    void each_child(F&& f) {
        f(name);
        f(type_args);
    }
};

// `left.right`: left Ident, This or TsQualifiedName; right Ident.
struct TsQualifiedName : Node {
    TOLV_SYNTAX_ONE_KIND(TsQualifiedName)
    Node* left = nullptr;
    Node* right = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(left);
        f(right);
    }
};

// `typeof name<Args>`; name: Ident, This, TsQualifiedName or TsImportType.
struct TsTypeQuery : Node {
    TOLV_SYNTAX_ONE_KIND(TsTypeQuery)
    Node* expr_name = nullptr;
    NodeList type_args;
    template <class F>
    void each_child(F&& f) {
        f(expr_name);
        f(type_args);
    }
};

// `import("m", { with: {...} }).Qualifier<Args>`.
struct TsImportType : Node {
    TOLV_SYNTAX_ONE_KIND(TsImportType)
    Node* arg = nullptr;        // StringLit
    Node* attributes = nullptr; // ObjectLit, the whole second argument
    Node* qualifier = nullptr;  // Ident or TsQualifiedName
    NodeList type_args;
    template <class F>
    void each_child(F&& f) {
        f(arg);
        f(attributes);
        f(qualifier);
        f(type_args);
    }
};

struct TsTypeLit : Node {
    TOLV_SYNTAX_ONE_KIND(TsTypeLit)
    NodeList members;
    template <class F>
    void each_child(F&& f) {
        f(members);
    }
};

struct TsArrayType : Node {
    TOLV_SYNTAX_ONE_KIND(TsArrayType)
    Node* elem = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(elem);
    }
};

struct TsTupleType : Node {
    TOLV_SYNTAX_ONE_KIND(TsTupleType)
    NodeList elems; // types, TsNamedTupleMember, TsOptionalType, TsRestType
    template <class F>
    void each_child(F&& f) {
        f(elems);
    }
};

// `label: T`, `label?: T`, `...label: T`.
struct TsNamedTupleMember : Node {
    TOLV_SYNTAX_ONE_KIND(TsNamedTupleMember)
    Node* label = nullptr; // Ident
    Node* type = nullptr;
    bool optional = false;
    bool rest = false;
    template <class F>
    void each_child(F&& f) {
        f(label);
        f(type);
    }
};

// `T?` in a tuple.
struct TsOptionalType : Node {
    TOLV_SYNTAX_ONE_KIND(TsOptionalType)
    Node* type = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(type);
    }
};

// `...T` in a tuple.
struct TsRestType : Node {
    TOLV_SYNTAX_ONE_KIND(TsRestType)
    Node* type = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(type);
    }
};

struct TsUnionType : Node {
    TOLV_SYNTAX_ONE_KIND(TsUnionType)
    NodeList types;
    template <class F>
    void each_child(F&& f) {
        f(types);
    }
};

struct TsIntersectionType : Node {
    TOLV_SYNTAX_ONE_KIND(TsIntersectionType)
    NodeList types;
    template <class F>
    void each_child(F&& f) {
        f(types);
    }
};

// `<T>(a: A) => R` (TsFunctionType) and `[abstract] new <T>(a: A) => R` (TsConstructorType).
struct TsFunctionType : Node {
    static bool is(NodeKind k) {
        return k == NodeKind::TsFunctionType || k == NodeKind::TsConstructorType;
    }
    NodeList type_params;
    NodeList params; // Param
    Node* return_type = nullptr;
    bool is_abstract = false;
    template <class F>
    void each_child(F&& f) {
        f(type_params);
        f(params);
        f(return_type);
    }
};

struct TsConditionalType : Node {
    TOLV_SYNTAX_ONE_KIND(TsConditionalType)
    Node* check_type = nullptr;
    Node* extends_type = nullptr;
    Node* true_type = nullptr;
    Node* false_type = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(check_type);
        f(extends_type);
        f(true_type);
        f(false_type);
    }
};

// `infer T [extends C]`.
struct TsInferType : Node {
    TOLV_SYNTAX_ONE_KIND(TsInferType)
    Node* type_param = nullptr; // TsTypeParam
    template <class F>
    void each_child(F&& f) {
        f(type_param);
    }
};

enum class TypeOperator : std::uint8_t { KeyOf, Unique, Readonly };

struct TsTypeOperator : Node {
    TOLV_SYNTAX_ONE_KIND(TsTypeOperator)
    TypeOperator op = TypeOperator::KeyOf;
    Node* type = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(type);
    }
};

struct TsIndexedAccessType : Node {
    TOLV_SYNTAX_ONE_KIND(TsIndexedAccessType)
    Node* object_type = nullptr;
    Node* index_type = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(object_type);
        f(index_type);
    }
};

// A `+`, `-` or bare modifier of a mapped type.
enum class MappedModifier : std::uint8_t { None, Present, Plus, Minus };

// `{ [+readonly] [K in C as N][+?]: T }`; type_param holds K and C (as its constraint).
struct TsMappedType : Node {
    TOLV_SYNTAX_ONE_KIND(TsMappedType)
    Node* type_param = nullptr; // TsTypeParam
    Node* name_type = nullptr;
    Node* type = nullptr;
    MappedModifier readonly = MappedModifier::None;
    MappedModifier optional = MappedModifier::None;
    NodeList members; // members written after the mapping (an error TypeScript recovers from)
    template <class F>
    void each_child(F&& f) {
        f(type_param);
        f(name_type);
        f(type);
        f(members);
    }
};

// `x is T`, `asserts x`, `asserts this is T`; param: Ident or This (TsKeywordType "this").
struct TsTypePredicate : Node {
    TOLV_SYNTAX_ONE_KIND(TsTypePredicate)
    Node* param = nullptr;
    Node* type = nullptr;
    bool asserts = false;
    template <class F>
    void each_child(F&& f) {
        f(param);
        f(type);
    }
};

struct TsTypeParam : Node {
    TOLV_SYNTAX_ONE_KIND(TsTypeParam)
    Node* name = nullptr; // Ident
    Node* constraint = nullptr;
    Node* default_type = nullptr;
    bool is_in = false;
    bool is_out = false;
    bool is_const = false;
    template <class F>
    void each_child(F&& f) {
        f(name);
        f(constraint);
        f(default_type);
    }
};

// A heritage clause entry: `Base<T>` in implements / interface extends.
struct TsExprWithTypeArgs : Node {
    TOLV_SYNTAX_ONE_KIND(TsExprWithTypeArgs)
    Node* expr = nullptr; // Ident or Member chain
    NodeList type_args;
    template <class F>
    void each_child(F&& f) {
        f(expr);
        f(type_args);
    }
};

// Type members (in interfaces and type literals).

struct TsPropertySignature : Node {
    TOLV_SYNTAX_ONE_KIND(TsPropertySignature)
    Node* key = nullptr;
    Node* type_ann = nullptr;
    std::uint16_t modifiers = 0; // kModReadonly, kModOptional
    template <class F>
    void each_child(F&& f) {
        f(key);
        f(type_ann);
    }
};

struct TsMethodSignature : Node {
    TOLV_SYNTAX_ONE_KIND(TsMethodSignature)
    Node* key = nullptr;
    NodeList type_params;
    NodeList params;
    Node* return_type = nullptr;
    MethodKind kind = MethodKind::Method; // Method, Get or Set
    bool optional = false;
    template <class F>
    void each_child(F&& f) {
        f(key);
        f(type_params);
        f(params);
        f(return_type);
    }
};

// `<T>(a): R` (TsCallSignature) and `new <T>(a): R` (TsConstructSignature).
struct TsCallSignature : Node {
    static bool is(NodeKind k) {
        return k == NodeKind::TsCallSignature || k == NodeKind::TsConstructSignature;
    }
    NodeList type_params;
    NodeList params;
    Node* return_type = nullptr;
    template <class F>
    void each_child(F&& f) {
        f(type_params);
        f(params);
        f(return_type);
    }
};

// `[key: K]: T`, in type members and class bodies.
struct TsIndexSignature : Node {
    TOLV_SYNTAX_ONE_KIND(TsIndexSignature)
    NodeList params; // Param
    Node* type_ann = nullptr;
    std::uint16_t modifiers = 0; // kModStatic, kModReadonly, kModDeclare
    template <class F>
    void each_child(F&& f) {
        f(params);
        f(type_ann);
    }
};

#undef TOLV_SYNTAX_ONE_KIND

// ---------------------------------------------------------------------------------------------
// Building and inspecting

// Allocates a node of a single-kind struct with its kind set and every field at its default.
template <class T>
T* make(Arena& arena, Span span = {}) {
    static_assert(std::is_trivially_destructible_v<T>);
    T* node = new (arena.allocate(sizeof(T), alignof(T))) T();
    static_cast<Node*>(node)->kind = T::kKind;
    node->span = span;
    return node;
}

// Allocates a node of a shared struct (Function, Class, TsFunctionType, TsCallSignature).
template <class T>
T* make(Arena& arena, NodeKind kind, Span span = {}) {
    static_assert(std::is_trivially_destructible_v<T>);
    assert(T::is(kind));
    T* node = new (arena.allocate(sizeof(T), alignof(T))) T();
    static_cast<Node*>(node)->kind = kind;
    node->span = span;
    return node;
}

// Calls f(Node*&) for every child slot and f(NodeList&) for every child list of the node, in
// source order.
template <class F>
void each_child(Node& node, F&& f) {
    switch (node.kind) {
#define TOLV_SYNTAX_CASE(kind, type, snake)                                                        \
    case NodeKind::kind:                                                                           \
        static_cast<type&>(node).each_child(f);                                                    \
        break;
        TOLV_SYNTAX_NODE_KINDS(TOLV_SYNTAX_CASE)
#undef TOLV_SYNTAX_CASE
    }
}

// True for the type of `x as const`.
bool is_as_const(const TsAs& node);

// Chains. `a + b + c`, `a.b().c`, `x as T as U` and `if ... else if ... else if` are one node per
// link, each holding the rest of the chain in one child slot: the left operand, object, callee,
// tag or operand of an assertion, or the `else` branch. Real code builds chains of many thousand
// links (generated concatenations, builder calls, dispatch on a value), so the parser, the walks
// and the printer follow them in loops: a chain's length is not nesting and the depth limits do
// not count it.
//
// The slot through which the node's chain goes on, or null for a kind that links no chain. The
// chain continues only when the node in the slot has a chain slot itself (see `chain_next`).
// Inline: the walks and the printer ask of every node, and most link no chain.
inline Node** chain_slot(Node& node) {
    switch (node.kind) {
    case NodeKind::Binary:
        return &node.as<Binary>().left;
    case NodeKind::Member:
        return &node.as<Member>().object;
    case NodeKind::Call:
        return &node.as<Call>().callee;
    case NodeKind::TaggedTemplate:
        return &node.as<TaggedTemplate>().tag;
    case NodeKind::TsNonNull:
        return &node.as<TsNonNull>().expr;
    case NodeKind::TsInstantiation:
        return &node.as<TsInstantiation>().expr;
    case NodeKind::TsAs:
        return &node.as<TsAs>().expr;
    case NodeKind::TsSatisfies:
        return &node.as<TsSatisfies>().expr;
    case NodeKind::If:
        return &node.as<If>().alternate;
    default:
        return nullptr;
    }
}
inline Node* const* chain_slot(const Node& node) {
    return chain_slot(const_cast<Node&>(node));
}
// The next link of the node's chain: the child in its chain slot when that child links a chain
// too, else null.
inline Node* chain_next(const Node& node) {
    Node* const* slot = chain_slot(node);
    return slot != nullptr && *slot != nullptr && chain_slot(**slot) != nullptr ? *slot : nullptr;
}

} // namespace tolv::syntax
