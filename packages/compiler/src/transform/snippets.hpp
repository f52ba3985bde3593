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
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <tolv/style_ir.hpp>
#include <tolv/text/text_hash.hpp>
#include <tolv/text/utf8.hpp>

#include "syntax/ast.hpp"
#include "syntax/block_pool.hpp"
#include "syntax/json_layout.hpp"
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
    // What `plain` gives for `json`, compact JSON that this library's writer wrote for a value
    // (a style record's payload), which `lay_out` writes again laid out into the
    // `syntax::JsonLayout` it is given: the print is taken from that, without a read. Laid out
    // for each use rather than looked up: the plans of elements share their payloads already,
    // and hashing these long texts cost more than the few layouts a look-up spared.
    template <typename LayOut>
    syntax::Node* written_json(std::string_view json, LayOut lay_out) {
        // Texts that are not ASCII may hold characters that the printer writes otherwise.
        if (!json.empty() && text::ascii_prefix_length(json) == json.size()) {
            syntax::JsonLayout layout(scratch_, json);
            lay_out(layout);
            if (syntax::JsxVerbatim* print = layout.finish(arena_)) {
                return print;
            }
        }
        return plain(json);
    }

  private:
    // The print of a template, a text with its site number written as 0 (keys live in the
    // arena), and the offset of that 0 in the print. Null for a template whose site is not a
    // number token of its own as the last argument of the call that is the value: the values are
    // then printed on their own.
    struct Template {
        const syntax::JsxVerbatim* print = nullptr;
        std::size_t site = 0;
    };

    // A memo from texts to plain values, open addressed in one flat table: it is never walked or
    // emptied, so it needs no node per entry, and a look-up reads one slot or a few next to it.
    // The table lives in the memos' memory; one that grows leaves its old slots there.
    template <class Value>
    class TextMemo {
      public:
        struct Slot {
            std::string_view text;
            std::size_t hash = 0;
            Value value{};
            bool used = false;
        };

        explicit TextMemo(std::pmr::memory_resource* memory) : slots_(memory) {}

        // The slot of `text`, whose hash is `hash`: the used one that holds it, or an empty one
        // counted in for the caller to fill.
        Slot& slot_for(std::string_view text, std::size_t hash) {
            if (used_ == most_used_) {
                grow();
            }
            Slot& slot = probe(text, hash);
            if (!slot.used) {
                ++used_;
            }
            return slot;
        }

      private:
        // At most three slots in four are used, so that probes stay short.
        static constexpr std::size_t kLoadNumerator = 3;
        static constexpr std::size_t kLoadDenominator = 4;
        static constexpr std::size_t kFirstSlots = 32;

        Slot& probe(std::string_view text, std::size_t hash) {
            for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
                Slot& slot = slots_[at];
                if (!slot.used || (slot.hash == hash && slot.text == text)) {
                    return slot;
                }
            }
        }

        void grow() {
            std::pmr::vector<Slot> old(slots_.get_allocator());
            old.swap(slots_);
            slots_.resize(old.empty() ? kFirstSlots : old.size() * 2);
            mask_ = slots_.size() - 1;
            most_used_ = slots_.size() / kLoadDenominator * kLoadNumerator;
            for (const Slot& slot : old) {
                if (slot.used) {
                    probe(slot.text, slot.hash) = slot;
                }
            }
        }

        // A power of two in size.
        std::pmr::vector<Slot> slots_;
        std::size_t used_ = 0;
        // Kept with the slots, so that a look-up does not work them out from the size: the mask
        // of a slot index, and the used slots that make the table grow before the next is used.
        std::size_t mask_ = 0;
        std::size_t most_used_ = 0;
    };

  public:
    // A value whose call site number differs from use to use, held for its uses.
    struct Numbered {
        // The text with the number 0 in its place, in the arena.
        std::string_view text;
        bool cast = false;
        Template printed;
    };
    // `zero_sited` is a value text that ends in `, 0)`, the number of a call site. Inline, like
    // `build`.
    Numbered numbered(std::string_view zero_sited, bool cast) {
        const auto& entry = find_or_make(templates_[cast ? 1 : 0], zero_sited, [&] {
            return print_template(zero_sited, cast, zero_sited.size() - 2);
        });
        return Numbered{entry.text, cast, entry.value};
    }
    // What `plain` (or `cast_any`) gives for the value with `site` in place of the 0.
    syntax::Node* at_site(const Numbered& value, std::uint64_t site);

  private:
    // Inline: the look-up is most of what a known value costs.
    syntax::Node* build(std::string_view value, bool cast) {
        return find_or_make(values_[cast ? 1 : 0], value, [&] { return print_value(value, cast); })
            .value;
    }
    // The template of `key`, a text whose site number, at `site`, is 0.
    Template print_template(std::string_view key, bool cast, std::size_t site);
    syntax::Node* print_value(std::string_view value, bool cast);
    syntax::Node* with_site(const Template& printed, std::string_view digits);

    // The entry of `key` in `memo`, whose value `make` gives on a miss; the key is kept in the
    // arena. `make` must not add to `memo`.
    template <class Value, class Make>
    const typename TextMemo<Value>::Slot& find_or_make(TextMemo<Value>& memo, std::string_view key,
                                                       Make make) {
        const std::size_t hash = text::hash_text(key);
        typename TextMemo<Value>::Slot& slot = memo.slot_for(key, hash);
        if (!slot.used) {
            slot.value = make();
            slot.text = arena_.copy(key);
            slot.hash = hash;
            slot.used = true;
        }
        return slot;
    }

    syntax::Arena& arena_;
    // The entries of the memos, which live as long as the memos: taken in blocks and given back
    // all at once. A small module's memos and plans fit the first block.
    static constexpr std::size_t kFirstEntriesBlock = 16384;
    // The first block is one the thread kept from its last call, and is kept again for the next
    // once the memos are gone.
    struct PooledBlock {
        syntax::MemoryBlock block = syntax::take_block(syntax::BlockUser::Memo, kFirstEntriesBlock);
        PooledBlock() = default;
        PooledBlock(const PooledBlock&) = delete;
        PooledBlock& operator=(const PooledBlock&) = delete;
        ~PooledBlock() { syntax::give_back_block(syntax::BlockUser::Memo, std::move(block)); }
    };
    PooledBlock first_entries_;
    std::pmr::monotonic_buffer_resource entries_{first_entries_.block.bytes.get(),
                                                 first_entries_.block.size};
    // By cast (0: plain, 1: cast), then by text.
    TextMemo<Template> templates_[2] = {TextMemo<Template>(&entries_),
                                        TextMemo<Template>(&entries_)};
    TextMemo<syntax::Node*> values_[2] = {TextMemo<syntax::Node*>(&entries_),
                                          TextMemo<syntax::Node*>(&entries_)};
    syntax::PrintScratch scratch_;
};

// `name=` and `value`, a node that `ValueExpressions` gave. Inline: the transform builds one for
// nearly every value it writes.
inline syntax::JsxAttr* create_value_attr(syntax::Arena& arena, std::string_view name,
                                          syntax::Node* value) {
    auto* ident = syntax::make<syntax::Ident>(arena);
    ident->name = arena.copy(name);
    auto* attr = syntax::make<syntax::JsxAttr>(arena);
    attr->name = ident;
    attr->value = value;
    return attr;
}
// `name={value}`.
inline syntax::JsxAttr* create_prop_attr(ValueExpressions& values, const PropEntry& entry) {
    return create_value_attr(values.arena(), entry.name, values.plain(entry.value));
}
syntax::JsxAttr* create_prop_attr(syntax::Arena& arena, const PropEntry& entry);
// `name={(value as never)}`; when the value does not parse, the value is the string literal of
// the whole cast text.
inline syntax::JsxAttr* create_prop_attr_cast_any(ValueExpressions& values,
                                                  const PropEntry& entry) {
    return create_value_attr(values.arena(), entry.name, values.cast_any(entry.value));
}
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
