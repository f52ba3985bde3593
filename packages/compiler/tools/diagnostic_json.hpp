#pragma once

// A transform diagnostic as the JSON that the tools print and the module fixtures keep, members
// in the order of the add-on's objects.

#include <nlohmann/json.hpp>

#include <tolv/diagnostic.hpp>

namespace tolv::tools {

inline nlohmann::ordered_json diagnostic_json(const Diagnostic& diagnostic) {
    nlohmann::ordered_json json = {
        {"level", diagnostic.level}, {"code", diagnostic.code}, {"message", diagnostic.message}};
    if (diagnostic.token) {
        json["token"] = *diagnostic.token;
    }
    if (diagnostic.range) {
        json["range"] = {{"start", diagnostic.range->start}, {"end", diagnostic.range->end}};
    }
    return json;
}

} // namespace tolv::tools
