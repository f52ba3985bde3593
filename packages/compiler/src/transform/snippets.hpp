#pragma once

// Builders that turn the source texts of the style pipeline (Roblox values, payloads, preamble
// lines) into syntax nodes of the module being rewritten. Every node is allocated in the arena
// passed in, which is the arena of that module, so the module owns what it receives. Nodes built
// here carry empty spans; nodes that come out of a snippet parse keep the parser's spans, which
// count bytes of the snippet and mean nothing in the module (the printer ignores spans).
//
// The builders that take an arena serve one-off nodes; the transform builds through one
// `ValueExpressions` for the whole call.
//
// No builder fails: a text that does not parse still yields a node (expressions) or an empty
// list (module items), and the caller decides what that means.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <tolv/style_ir.hpp>

#include "syntax/ast.hpp"
#include "syntax/printer.hpp"

namespace tolv::transform {

// One expression from a text, parsed as TypeScript with JSX and decorators off; the text must
// be a whole expression. A text that does not parse cleanly (a fatal error, a recoverable one,
// trailing text, JSX) becomes a string literal of exactly that text, without a diagnostic.
syntax::Node* parse_expression(syntax::Arena& arena, std::string_view text);

// The items of a module text parsed like the input module (TypeScript, JSX, decorators), in
// source order and without a hashbang line; empty when the text has any parse error.
syntax::NodeList parse_module_items(syntax::Arena& arena, std::string_view text);

// The attribute values of one transform call: `{value}` for a value text, the container of
// `parse_expression(arena, value)`. A module repeats its values a lot (the same colours, sizes
// and paddings on many elements), so each distinct text is printed once, without a parse when its
// print is known (`print_unparsed`: the JSON of payloads, values already in printed form), and
// every use gets that print as a `JsxVerbatim`, which the printer copies. Values numbered by
// call site (`f(x, 17)` and `f(x, 18)`, as the rem scaler writes them) share one print through
// `numbered`, each use with its own number in it (`at_site`). Serves one call and must not
// outlive its arena.
class ValueExpressions {
  public:
    explicit ValueExpressions(syntax::Arena& arena) : arena_(arena) {}
    ValueExpressions(const ValueExpressions&) = delete;
    ValueExpressions& operator=(const ValueExpressions&) = delete;

    syntax::Arena& arena() const { return arena_; }
    // Memory given back only with the memos, for what the call keeps as long.
    std::pmr::memory_resource* memory() { return &entries_; }
    // `{value}`, printed as the container of `parse_expression(arena, value)`.
    syntax::Node* plain(std::string_view value) { return build(value, false); }
    // `{(value as never)}`, printed as the container of
    // `parse_expression(arena, "(" + value + " as never)")`.
    syntax::Node* cast_any(std::string_view value) { return build(value, true); }
    // What `plain` gives for compact JSON that this library's writer wrote (a style record's
    // payloads), laid out without a read.
    syntax::Node* written_json(std::string_view json);

  private:
    // The print of a template, a text with its site number written as 0 (keys live in the
    // arena), and the offset of that 0 in the print. Null for a template whose site is not a
    // number token of its own as the last argument of the call that is the value: the values are
    // then printed on their own.
    struct Template {
        const syntax::JsxVerbatim* print = nullptr;
        std::size_t site = 0;
    };

    // A hash that takes eight bytes a step without a call: the memos compare the texts of equal
    // hashes, so it only has to spread them.
    static std::size_t text_hash(std::string_view text) {
        constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15;
        std::uint64_t hash = text.size() * kOdd;
        const auto mix = [&hash](std::uint64_t word) {
            hash = (hash ^ word) * kOdd;
            hash ^= hash >> 29;
        };
        std::size_t at = 0;
        std::uint64_t word = 0;
        for (; text.size() - at >= sizeof word; at += sizeof word) {
            std::memcpy(&word, text.data() + at, sizeof word);
            mix(word);
        }
        if (at != text.size()) {
            word = 0;
            for (std::size_t byte = at; byte < text.size(); ++byte) {
                word = word << 8 | static_cast<unsigned char>(text[byte]);
            }
            mix(word);
        }
        return static_cast<std::size_t>(hash);
    }

    // A text with its hash, worked out once for the look-up and the insertion that follows a
    // miss: payload texts run to hundreds of bytes.
    struct HashedText {
        std::string_view text;
        std::size_t hash = 0;

        explicit HashedText(std::string_view text) : text(text), hash(text_hash(text)) {}
        HashedText(std::string_view text, std::size_t hash) : text(text), hash(hash) {}
        friend bool operator==(const HashedText& a, const HashedText& b) {
            return a.hash == b.hash && a.text == b.text;
        }
    };
    struct StoredHash {
        std::size_t operator()(const HashedText& key) const noexcept { return key.hash; }
    };
    template <class Value>
    using TextMap = std::pmr::unordered_map<HashedText, Value, StoredHash>;

  public:
    // A value whose call site number differs from use to use, held for its uses.
    struct Numbered {
        // The text with the number 0 in its place, in the arena.
        std::string_view text;
        bool cast = false;
        Template printed;
    };
    // `zero_sited` is a value text that ends in `, 0)`, the number of a call site.
    Numbered numbered(std::string_view zero_sited, bool cast);
    // What `plain` (or `cast_any`) gives for the value with `site` in place of the 0.
    syntax::Node* at_site(const Numbered& value, std::uint64_t site);

  private:
    syntax::Node* build(std::string_view value, bool cast);
    // The template of `key` (a text whose site number, at `site`, is 0), printed once.
    const std::pair<const HashedText, Template>& template_of(std::string_view key, bool cast,
                                                             std::size_t site);
    Template print_template(std::string_view key, bool cast, std::size_t site);
    syntax::Node* print_value(std::string_view value, bool cast);
    syntax::Node* with_site(const Template& printed, std::string_view digits);

    // The entry of `key` in `map`, whose value `make` gives on a miss; the key is kept in the
    // arena.
    template <class Value, class Make>
    typename TextMap<Value>::value_type& find_or_make(TextMap<Value>& map, std::string_view key,
                                                      Make make) {
        const HashedText hashed(key);
        auto found = map.find(hashed);
        if (found == map.end()) {
            Value made = make();
            found = map.emplace(HashedText(arena_.copy(key), hashed.hash), made).first;
        }
        return *found;
    }

    syntax::Arena& arena_;
    // The entries of the memos, which live as long as the memos: taken in blocks and given back
    // all at once. A small module's memos and plans fit the first block.
    static constexpr std::size_t kFirstEntriesBlock = 8192;
    std::pmr::monotonic_buffer_resource entries_{kFirstEntriesBlock};
    // By cast (0: plain, 1: cast), then by text.
    TextMap<Template> templates_[2] = {TextMap<Template>(&entries_), TextMap<Template>(&entries_)};
    TextMap<syntax::Node*> values_[2] = {TextMap<syntax::Node*>(&entries_),
                                         TextMap<syntax::Node*>(&entries_)};
    syntax::PrintScratch scratch_;
};

// `name=` and `value`, a node that `ValueExpressions` gave.
syntax::JsxAttr* create_value_attr(syntax::Arena& arena, std::string_view name,
                                   syntax::Node* value);
// `name={value}`.
syntax::JsxAttr* create_prop_attr(ValueExpressions& values, const PropEntry& entry);
syntax::JsxAttr* create_prop_attr(syntax::Arena& arena, const PropEntry& entry);
// `name={(value as never)}`; when the value does not parse, the value is the string literal of
// the whole cast text.
syntax::JsxAttr* create_prop_attr_cast_any(ValueExpressions& values, const PropEntry& entry);
syntax::JsxAttr* create_prop_attr_cast_any(syntax::Arena& arena, const PropEntry& entry);

using PropAttrBuilder = syntax::JsxAttr* (*)(syntax::Arena&, const PropEntry&);
using ValueAttrBuilder = syntax::JsxAttr* (*)(ValueExpressions&, const PropEntry&);

// A self-closing `<tag ... />` element with the attributes `attrs`, to be placed among an
// element's children.
syntax::JsxElement* create_helper_element(syntax::Arena& arena, std::string_view tag,
                                          syntax::NodeList attrs);
// The element of a helper entry, with one attribute per property, in order, built by
// `build_attr`.
syntax::JsxElement* create_helper_child_with_expr(ValueExpressions& values,
                                                  const HelperEntry& helper,
                                                  ValueAttrBuilder build_attr);
syntax::JsxElement* create_helper_child(ValueExpressions& values, const HelperEntry& helper);
syntax::JsxElement* create_helper_child(syntax::Arena& arena, const HelperEntry& helper);
syntax::JsxElement* create_helper_child_cast_any(ValueExpressions& values,
                                                 const HelperEntry& helper);
syntax::JsxElement* create_helper_child_cast_any(syntax::Arena& arena, const HelperEntry& helper);

// `() => body`: the expression itself is the body (taken over, not copied).
syntax::ArrowFn* thunk(syntax::Arena& arena, syntax::Node* body);

} // namespace tolv::transform
