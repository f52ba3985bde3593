#pragma once

// The class tokens of a `className` expression as the collapse finds them: tokens that always
// apply, and branches whose tokens apply only while test expressions of the element have given
// truthiness values. The test expressions themselves are syntax and live with the collapse; these
// records refer to them by position.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tolv {

// Holds while the truthiness of the test at `index` equals `expected`.
struct BranchCondition {
    std::uint32_t index = 0;
    bool expected = false;

    friend bool operator==(const BranchCondition&, const BranchCondition&) = default;
};

// Tokens that apply while every condition holds; conditions outermost first.
struct ClassValueBranch {
    std::vector<BranchCondition> conditions;
    std::vector<std::string> tokens;

    friend bool operator==(const ClassValueBranch&, const ClassValueBranch&) = default;
};

// One class token that always applies (`Static`), or a branch.
struct ClassValueSegment {
    struct Static {
        std::string token;

        friend bool operator==(const Static&, const Static&) = default;
    };
    using Branch = ClassValueBranch;

    std::variant<Static, Branch> value;

    static ClassValueSegment static_token(std::string token) {
        return ClassValueSegment{Static{std::move(token)}};
    }
    static ClassValueSegment branch(ClassValueBranch branch) {
        return ClassValueSegment{std::move(branch)};
    }
    // Null when the segment is of the other kind.
    const Static* as_static() const { return std::get_if<Static>(&value); }
    const Branch* as_branch() const { return std::get_if<Branch>(&value); }
    Branch* as_branch() { return std::get_if<Branch>(&value); }

    friend bool operator==(const ClassValueSegment&, const ClassValueSegment&) = default;
};

// The tokens of the `Static` segments, in order.
std::vector<std::string> static_segment_tokens(std::span<const ClassValueSegment> segments);

// The tokens in force while the branch at `position` applies and no other branch does: the
// `Static` tokens in order, with that branch's tokens where the branch stands. A position that
// is not a branch gives the static tokens alone. The views point into `segments`.
std::vector<std::string_view> branch_context_tokens(std::span<const ClassValueSegment> segments,
                                                    std::size_t position);
// The same, written into `tokens` in place of what it held, so that a walk over every branch
// fills one list.
void branch_context_tokens(std::span<const ClassValueSegment> segments, std::size_t position,
                           std::vector<std::string_view>& tokens);

} // namespace tolv
