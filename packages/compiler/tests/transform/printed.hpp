#pragma once

#include <string>

#include "syntax/printer.hpp"

namespace tolv::transform {

// A node as the printer writes it inside a module; the reason when it cannot be printed.
inline std::string printed(const syntax::Node* node) {
    if (node == nullptr) {
        return "<null>";
    }
    syntax::PrintResult result = syntax::print_node(*node);
    return result.ok() ? std::move(result.text) : "<" + *result.error + ">";
}

} // namespace tolv::transform
