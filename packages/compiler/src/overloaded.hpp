#pragma once

namespace tolv {

// One callable made of several lambdas, for std::visit over a std::variant.
template <typename... Members>
struct Overloaded : Members... {
    using Members::operator()...;
};

} // namespace tolv
