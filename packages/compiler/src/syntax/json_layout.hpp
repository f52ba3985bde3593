#pragma once

// JSON written straight in the layout that the printer gives the literal it parses into, for
// values whose structure the writer knows: what `print_written_json` gives for their compact JSON,
// without writing that first and reading it back.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/ast.hpp"
#include "syntax/printer.hpp"
#include "syntax/printer_writer.hpp"

namespace tolv::syntax {

// One value in an expression container, `{value}`: objects with one member a line, indented a
// level further than the object; arrays on one line with ", " between the items. The value is
// written piece by piece through the calls below, in the order of its text, and `finish` gives
// the print. Writes through `scratch`, which it must not share with another print.
class JsonLayout {
  public:
    // `compact`: the value's compact JSON, all ASCII, whose size sets the room taken at once and
    // which tells whether any of its texts needed escapes.
    JsonLayout(PrintScratch& scratch, std::string_view compact);
    JsonLayout(const JsonLayout&) = delete;
    JsonLayout& operator=(const JsonLayout&) = delete;

    void open_object();
    // Starts a member; `key` is a plain ASCII name that needs no escapes.
    void key(std::string_view key);
    void close_object();
    void open_array();
    // Starts an item of the array that is open.
    void item();
    void close_array();
    // A number, string or word whose compact JSON is `json`.
    void scalar(std::string_view json);
    // A string whose JSON is the text itself in quotation marks.
    void quoted(std::string_view text);
    // A member of a flat object: a plain ASCII key, and a text quoted as it is (`quoted`) or the
    // compact JSON of a number or word.
    struct FlatMember {
        std::string_view key;
        std::string_view value;
        bool quoted = true;
    };
    // An object of such members, not empty, as `open_object`, `key` and `quoted` or `scalar` for
    // each member and `close_object` write it: the most common values in records, written in one
    // piece. Inline, so that the keys, which callers name, are copied at their known sizes.
    template <std::size_t Count>
    void flat_object(const FlatMember (&members)[Count]);
    // An array of `count` such objects, the members of each as `members(i)` gives them: what
    // `open_array`, then `item` and `flat_object` for each, then `close_array` write, with the
    // place of the objects worked out once. Records list their entries this way.
    template <std::size_t Count, typename Members>
    void flat_objects(std::size_t count, Members members);
    // Whether the compact JSON escapes no byte of its strings (it holds no backslash): every text
    // in it is quoted as it is.
    bool plain_strings() const { return plain_strings_; }
    // A number, string or word, written compactly by `write` into the text it is given.
    template <typename Write>
    void scalar_written(Write write) {
        spare_.clear();
        write(spare_);
        scalar(spare_);
    }

    // The print of the value; null when it nests deeper than the layout follows.
    JsxVerbatim* finish(Arena& arena);

  private:
    struct Open {
        bool object;
        bool empty;
        int level;
        std::uint32_t depth; // of the container's own node
    };
    static constexpr std::size_t kMaxOpen = 32;

    // The innermost open container (the last one followed, past `kMaxOpen`).
    Open& top() { return open_[std::min(open_count_, kMaxOpen) - 1]; }
    const Open& top() const { return open_[std::min(open_count_, kMaxOpen) - 1]; }
    // The container `{` ... `}` is the node at depth 1, the value at 2.
    static constexpr std::uint32_t kValueDepth = 2;
    // The depth of the node of the value written next. Inline, like `opened`: every object and
    // array of a payload takes them.
    std::uint32_t value_depth() const {
        if (open_count_ == 0) {
            return kValueDepth;
        }
        const Open& open = top();
        // An object's members are properties, whose keys and values are one level further down.
        return open.depth + (open.object ? 2 : 1);
    }
    // The container that opens at the cursor.
    Open opened(bool object) const {
        int level = 0;
        if (open_count_ != 0) {
            const Open& outer = top();
            level = outer.object ? outer.level + 1 : outer.level;
        }
        return Open{object, true, level, value_depth()};
    }
    void open(bool object);
    // Whether the items of the innermost container are followed; marks the print failed if not.
    bool followed();
    void note(std::uint32_t depth) { deepest_ = depth > deepest_ ? depth : deepest_; }
    // The cursor, with room for `count` bytes after it.
    char* room(std::size_t count) {
        if (static_cast<std::size_t>(end_ - to_) < count) {
            grow(count);
        }
        return to_;
    }
    void grow(std::size_t count);
    // Line breaks are written with their indentation in one piece, which needs no loop while the
    // nesting is shallow, as records are.
    static constexpr std::size_t kIndent = 4;
    static constexpr std::size_t kShallowLevels = 7;
    static constexpr std::string_view kLineBreak = "\n                            ";
    static_assert(kLineBreak.size() == 1 + kShallowLevels * kIndent);
    // The most that a line break and its indentation write at `level`.
    static std::size_t line_room(int level) {
        return 1 + std::max(static_cast<std::size_t>(level), kShallowLevels) * kIndent;
    }
    // A line break and the indentation of `level` at `at`, which has `line_room(level)` bytes of
    // room; returns the end of what it wrote.
    char* line(char* at, int level) {
        const std::size_t spaces = static_cast<std::size_t>(level) * kIndent;
        if (spaces < kLineBreak.size()) {
            std::memcpy(at, kLineBreak.data(), kLineBreak.size());
        } else {
            *at = '\n';
            std::memset(at + 1, ' ', spaces);
        }
        ++at;
        if (line_count_ == line_starts_.size()) {
            grow_line_starts();
        }
        line_starts_[line_count_++] = static_cast<std::uint32_t>(at - bytes_.get());
        return at + spaces;
    }
    void grow_line_starts();
    // The flat object at the cursor, which opens `object`.
    template <std::size_t Count>
    void write_flat_object(const Open& object, std::span<const FlatMember, Count> members);

    // Kept at its largest size, written through a cursor.
    std::unique_ptr<char[]>& bytes_;
    std::size_t& size_;
    // Compact scalars before they are copied.
    std::string& spare_;
    // Kept at its largest size too, the first `line_count_` taken.
    std::vector<std::uint32_t>& line_starts_;
    std::size_t line_count_ = 1;
    // The cursor, and the end of the room.
    char* to_;
    char* end_;
    Open open_[kMaxOpen];
    // Counts the containers past `kMaxOpen` too, which fail the print unless they are empty.
    std::size_t open_count_ = 0;
    bool too_deep_ = false;
    bool plain_strings_;
    std::uint32_t deepest_;
};

template <std::size_t Count>
inline void JsonLayout::flat_object(const FlatMember (&members)[Count]) {
    // Written whole, so that the object is never pushed as the innermost container; one that
    // would be pushed past the ones followed fails the print, as it is not empty.
    if (open_count_ >= kMaxOpen) {
        too_deep_ = true;
        return;
    }
    write_flat_object(opened(true), std::span<const FlatMember, Count>(members));
}

template <std::size_t Count, typename Members>
inline void JsonLayout::flat_objects(std::size_t count, Members members) {
    open_array();
    if (count != 0) {
        // Objects past the containers followed fail the print, as `flat_object` has them do.
        if (open_count_ >= kMaxOpen) {
            too_deep_ = true;
        } else {
            Open& array = top();
            array.empty = false;
            note(array.depth + 1);
            const Open object = opened(true);
            for (std::size_t i = 0; i < count; ++i) {
                if (i != 0) {
                    std::memcpy(room(2), ", ", 2);
                    to_ += 2;
                }
                const std::array<FlatMember, Count> item = members(i);
                write_flat_object(object, std::span<const FlatMember, Count>(item));
            }
        }
    }
    close_array();
}

template <std::size_t Count>
inline void JsonLayout::write_flat_object(const Open& object,
                                          std::span<const FlatMember, Count> members) {
    const std::uint32_t value_depth = object.depth + 2;
    note(value_depth);
    const int level = object.level + 1;
    std::size_t size = 1 + line_room(object.level) + 1;
    for (const FlatMember& member : members) {
        size += 1 + line_room(level) + member.key.size() + member.value.size() + 6;
    }
    char* at = room(size);
    *at++ = '{';
    for (const FlatMember& member : members) {
        at = line(at, level);
        *at++ = '"';
        Writer::copy_bytes(at, member.key.data(), member.key.size());
        at += member.key.size();
        std::memcpy(at, "\": \"", 4);
        // The quotation mark is taken back before a number or word.
        at += member.quoted ? 4 : 3;
        if (!member.quoted && member.value.starts_with('-')) {
            note(value_depth + 1); // a minus is a unary operator around the number
        }
        Writer::copy_bytes(at, member.value.data(), member.value.size());
        at += member.value.size();
        if (member.quoted) {
            *at++ = '"';
        }
        *at++ = ',';
    }
    // No comma after the last member.
    at = line(at - 1, object.level);
    *at++ = '}';
    to_ = at;
}

} // namespace tolv::syntax
