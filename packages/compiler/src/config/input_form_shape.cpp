#include "config/input_form_shape.hpp"

#include <tolv/json/json_reader.hpp>

namespace tolv::config {
namespace {

// Passes over the object at the reader's position and tells whether it has a member `key`.
// Member values are only checked for syntax, at any depth.
bool object_has_member(json::Reader& in, std::string_view key) {
    bool found = false;
    bool first = true;
    in.begin_object();
    while (in.next_member(first)) {
        found = found || in.key() == key;
        in.skip_value(json::Skip::Unread);
    }
    return found;
}

} // namespace

bool mentions_input_form(std::string_view text) {
    return text.find("\"presets\"") != std::string_view::npos ||
           text.find("\"extend\"") != std::string_view::npos;
}

bool declares_input_form(std::string_view text) {
    // A plain substring search keeps ordinary resolved texts to a single parse.
    if (!mentions_input_form(text)) {
        return false;
    }
    // Only the top level and the theme's keys decide, so that a chain of presets nested deeper
    // than the readers accept is still taken for the input form, whose reader then reports it.
    json::Reader in(text);
    if (in.peek() != json::Kind::Object) {
        return false;
    }
    bool presets = false;
    bool theme_extends = false;
    bool first = true;
    in.begin_object();
    while (in.next_member(first)) {
        if (in.key() == "presets") {
            presets = true;
            in.skip_value(json::Skip::Unread);
        } else if (in.key() == "theme") {
            // A repeated key counts by its last occurrence.
            if (in.peek() == json::Kind::Object) {
                theme_extends = object_has_member(in, "extend");
            } else {
                theme_extends = false;
                in.skip_value(json::Skip::Unread);
            }
        } else {
            in.skip_value(json::Skip::Unread);
        }
    }
    return in.ok() && in.finish() && (presets || theme_extends);
}

} // namespace tolv::config
