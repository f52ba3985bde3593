#pragma once

// What the transform knows, at one point of a module, about the truthiness of names: a stack of
// scopes (innermost last), each mapping a name to a known truth value or to "undecided". A name
// recorded as undecided hides the same name of outer scopes, which is how a parameter, `let` or
// destructured binding shadows an outer constant.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/ast.hpp"

namespace tolv::class_value {

// Known true, known false, or undecided (absent).
using Truthiness = std::optional<bool>;

class ClassValueScopeStack {
  public:
    // A new empty innermost scope.
    void push();
    // Removes the innermost scope; nothing on an empty stack.
    void pop();
    // Records `name` as `value` in the innermost scope, replacing an earlier entry of that name
    // there; nothing when the stack is empty.
    void declare(std::string_view name, bool value);
    // Records `name` as undecided in the innermost scope, so that outer constants of that name
    // are not seen while the scope lasts; nothing when the stack is empty.
    void declare_undecided(std::string_view name);
    // The value of the innermost scope that holds `name`; undecided when none does.
    Truthiness resolve(std::string_view name) const;
    Truthiness resolve(const syntax::Ident& ident) const { return resolve(ident.name); }

    std::size_t depth() const { return scopes_.size(); }

  private:
    void record(std::string_view name, Truthiness value);

    std::vector<std::map<std::string, Truthiness, std::less<>>> scopes_;
};

} // namespace tolv::class_value
