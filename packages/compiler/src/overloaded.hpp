#pragma once

namespace tolv {

// One callable made of several lambdas, for std::visit over a std::variant.
template <typename... Members>
struct Overloaded : Members... {
    using Members::operator()...;
};

// Clang 14 does not yet deduce aggregate bases without a guide.
template <typename... Members>
Overloaded(Members...) -> Overloaded<Members...>;

} // namespace tolv
