#include "class_value/scope_stack.hpp"

namespace tolv::class_value {

void ClassValueScopeStack::push() {
    scopes_.emplace_back();
}

void ClassValueScopeStack::pop() {
    if (!scopes_.empty()) {
        scopes_.pop_back();
    }
}

void ClassValueScopeStack::declare(std::string_view name, bool value) {
    record(name, value);
}

void ClassValueScopeStack::declare_undecided(std::string_view name) {
    // A name that already resolves to undecided needs no entry: only the innermost scope can
    // gain entries while it lasts, so nothing could make the entry matter. This keeps the scopes
    // small when every binding of a module is recorded.
    if (resolve(name).has_value()) {
        record(name, std::nullopt);
    }
}

Truthiness ClassValueScopeStack::resolve(std::string_view name) const {
    for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
        if (const auto found = scope->find(name); found != scope->end()) {
            return found->second;
        }
    }
    return std::nullopt;
}

void ClassValueScopeStack::record(std::string_view name, Truthiness value) {
    if (scopes_.empty()) {
        return;
    }
    auto& scope = scopes_.back();
    if (const auto found = scope.find(name); found != scope.end()) {
        found->second = value;
    } else {
        scope.emplace(std::string(name), value);
    }
}

} // namespace tolv::class_value
