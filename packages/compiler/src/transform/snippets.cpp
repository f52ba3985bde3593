/*
 * Builds the syntax nodes that generated code splices into a module: expressions parsed from value
 * texts, self-closing JSX helper elements with one attribute per prop, and arrow-function thunks.
 * ValueExpressions works in its arena, with a print scratch for values printed straight from text.
 * For values that differ only in a numeric site argument, print_template finds the single `0`
 * token ending the printed call. at_site then formats each site number and either splices its
 * digits into that template through with_site or rebuilds and reparses the text. A text that fails
 * to parse becomes a string literal, or an empty item list for module items.
 */
#include "transform/snippets.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

#include "syntax/parser.hpp"
#include "syntax/printer.hpp"

namespace tolv::transform {
namespace {

syntax::Ident* make_ident(syntax::Arena& arena, std::string_view name) {
    auto* ident = syntax::make<syntax::Ident>(arena);
    ident->name = arena.copy(name);
    return ident;
}

syntax::JsxExprContainer* container(syntax::Arena& arena, syntax::Node* expr) {
    auto* holder = syntax::make<syntax::JsxExprContainer>(arena);
    holder->expr = expr;
    return holder;
}

// Wraps the value so the printer sees a cast, e.g. `1` becomes `(1 as never)`; the 11 reserved
// bytes are the added `(` and ` as never)`.
std::string cast_any_text(std::string_view value) {
    std::string text;
    text.reserve(value.size() + 11);
    text += '(';
    text += value;
    text += " as never)";
    return text;
}

// The number literal that is the last argument of the call at the top of a value (inside the
// cast when there is one), if the tree has that shape.
syntax::NumberLit* site_number(syntax::Node* root, bool cast) {
    // A cast value's call sits inside the TsAs node, so the cast is unwrapped first; any other
    // shape there yields null.
    if (cast) {
        auto* as = syntax::dyn<syntax::TsAs>(root);
        root = as != nullptr ? as->expr : nullptr;
    }
    auto* call = syntax::dyn<syntax::Call>(root);
    if (call == nullptr || call->args.empty()) {
        return nullptr;
    }
    return syntax::dyn<syntax::NumberLit>(call->args.back());
}

} // namespace

syntax::Node* parse_expression(syntax::Arena& arena, std::string_view text) {
    const syntax::ParseResult parsed =
        syntax::parse_expression(text, arena, syntax::expression_options());
    if (parsed.ok()) {
        return parsed.root;
    }
    // No raw text: the printer quotes and escapes the value.
    auto* literal = syntax::make<syntax::StringLit>(arena);
    literal->value = arena.copy(text);
    return literal;
}

syntax::NodeList parse_module_items(syntax::Arena& arena, std::string_view text) {
    const syntax::ParseResult parsed =
        syntax::parse_module_items(text, arena, syntax::tsx_options());
    // An empty list stands for a failed parse; create_runtime_module_items treats that as an error
    // and throws.
    if (!parsed.ok()) {
        return {};
    }
    return parsed.root->as<syntax::Module>().body;
}

[[gnu::flatten]] syntax::Node* ValueExpressions::at_site(const Numbered& value,
                                                         std::uint64_t site) {
    // uint64 has at most 20 decimal digits, which is digits10 + 1, so to_chars always fits here.
    char room[std::numeric_limits<std::uint64_t>::digits10 + 1];
    const char* const end = std::to_chars(std::begin(room), std::end(room), site).ptr;
    const std::string_view digits(room, static_cast<std::size_t>(end - room));
    if (value.printed.print != nullptr) {
        return with_site(value.printed, digits);
    }
    // Without a template, the last two characters of the text give way to the digits and a closing
    // parenthesis, e.g. `f(0)` at site 42 becomes `f(42)`, and the result is built again.
    std::string text(value.text.substr(0, value.text.size() - 2));
    text += digits;
    text += ')';
    return build(text, value.cast);
}

syntax::Node* ValueExpressions::print_value(std::string_view value, bool cast) {
    // Values the printer can lay out without a parse skip the parse; the others are parsed,
    // wrapped in a container and printed verbatim.
    if (const std::optional<syntax::UnparsedPrint> known =
            syntax::print_unparsed(arena_, value, cast, scratch_)) {
        return known->print;
    }
    syntax::JsxExprContainer* holder =
        container(arena_, parse_expression(arena_, cast ? cast_any_text(value) : value));
    // A value nested too deeply to print on its own is left to fail the module's print.
    syntax::JsxVerbatim* print = syntax::print_verbatim(arena_, *holder);
    // When no verbatim print is made, the unprinted container goes back to the caller.
    return print != nullptr ? static_cast<syntax::Node*>(print) : holder;
}

ValueExpressions::Template ValueExpressions::print_template(std::string_view key, bool cast,
                                                            std::size_t site) {
    // The site must be one number token, the last argument of the call that is the value, so
    // that the digits of a use replace it alone.
    const std::string_view tail = cast ? "0) as never)}" : "0)}";
    if (const std::optional<syntax::UnparsedPrint> known =
            syntax::print_unparsed(arena_, key, cast, scratch_)) {
        if (!known->call || !known->print->text.ends_with(tail)) {
            return {};
        }
        // The site index is the position of the `0`: for `{f(0)}` it is 6 - 3 = 3.
        return {known->print, known->print->text.size() - tail.size()};
    }
    syntax::Node* parsed =
        cast ? parse_expression(arena_, cast_any_text(key)) : parse_expression(arena_, key);
    const syntax::JsxVerbatim* print = syntax::print_verbatim(arena_, *container(arena_, parsed));
    // cast_any_text adds a leading `(`, which moves the literal's span one byte to the right.
    const std::uint32_t offset = static_cast<std::uint32_t>(site + (cast ? 1 : 0));
    const syntax::NumberLit* literal = site_number(parsed, cast);
    // The template is used only if the literal is exactly `0`, sits at the expected span, ends the
    // printed text and the print is one line. Any other case returns an empty template.
    const bool one_token = print != nullptr && literal != nullptr && literal->raw == "0" &&
                           literal->span == syntax::Span{offset, offset + 1} &&
                           print->text.ends_with(tail) && print->line_starts.size() <= 1;
    if (!one_token) {
        return {};
    }
    return {print, print->text.size() - tail.size()};
}

syntax::Node* ValueExpressions::with_site(const Template& printed, std::string_view digits) {
    const std::string_view text = printed.print->text;
    // One byte, the `0`, is dropped and the digits go in its place: `{f(0)}` with site index 3 and
    // `42` needs 6 - 1 + 2 = 7 bytes and gives `{f(42)}`.
    char* bytes = arena_.allocate_array<char>(text.size() - 1 + digits.size());
    char* cursor = std::copy_n(text.data(), printed.site, bytes);
    cursor = std::copy(digits.begin(), digits.end(), cursor);
    cursor =
        std::copy(text.begin() + static_cast<std::ptrdiff_t>(printed.site) + 1, text.end(), cursor);
    auto* use = syntax::make<syntax::JsxVerbatim>(arena_);
    *use = *printed.print;
    use->text = std::string_view(bytes, static_cast<std::size_t>(cursor - bytes));
    return use;
}

syntax::JsxAttr* create_prop_attr(syntax::Arena& arena, const PropEntry& entry) {
    return create_value_attr(arena, entry.name,
                             container(arena, parse_expression(arena, entry.value)));
}

syntax::JsxAttr* create_prop_attr_cast_any(syntax::Arena& arena, const PropEntry& entry) {
    return create_value_attr(arena, entry.name,
                             container(arena, parse_expression(arena, cast_any_text(entry.value))));
}

syntax::JsxElement* create_helper_element(syntax::Arena& arena, std::string_view tag,
                                          syntax::NodeList attrs) {
    auto* element = syntax::make<syntax::JsxElement>(arena);
    element->name = make_ident(arena, tag);
    element->self_closing = true;
    element->attrs = attrs;
    return element;
}

syntax::JsxElement* create_helper_child_with_expr(ValueExpressions& values,
                                                  const HelperEntry& helper,
                                                  ValueAttrBuilder build_attr) {
    syntax::Arena& arena = values.arena();
    syntax::NodeList attrs;
    // Attributes keep the order of the helper's props, one for each, built by `build_attr`.
    attrs.reserve(arena, static_cast<std::uint32_t>(helper.props.size()));
    for (const PropEntry& prop : helper.props) {
        attrs.push_back(arena, build_attr(values, prop));
    }
    return create_helper_element(arena, helper.tag, attrs);
}

[[gnu::flatten]] syntax::JsxElement* create_helper_child(ValueExpressions& values,
                                                         const HelperEntry& helper) {
    return create_helper_child_with_expr(values, helper, create_prop_attr);
}

syntax::JsxElement* create_helper_child(syntax::Arena& arena, const HelperEntry& helper) {
    // This overload makes a ValueExpressions on the given arena just for this call, so nothing it
    // prints is shared with other calls.
    ValueExpressions values(arena);
    return create_helper_child(values, helper);
}

[[gnu::flatten]] syntax::JsxElement* create_helper_child_cast_any(ValueExpressions& values,
                                                                  const HelperEntry& helper) {
    return create_helper_child_with_expr(values, helper, create_prop_attr_cast_any);
}

syntax::JsxElement* create_helper_child_cast_any(syntax::Arena& arena, const HelperEntry& helper) {
    ValueExpressions values(arena);
    return create_helper_child_cast_any(values, helper);
}

syntax::ArrowFn* thunk(syntax::Arena& arena, syntax::Node* body) {
    // Only the body is set; every other field of the arrow function keeps the value `make` gives
    // it.
    auto* arrow = syntax::make<syntax::ArrowFn>(arena);
    arrow->body = body;
    return arrow;
}

} // namespace tolv::transform
