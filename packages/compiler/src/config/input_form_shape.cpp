#include "config/input_form_shape.hpp"

#include "json/json_value.hpp"

namespace tolv::config {

bool declares_input_form(std::string_view text) {
    // A plain substring search keeps ordinary resolved texts to a single parse.
    if (text.find("\"presets\"") == std::string_view::npos &&
        text.find("\"extend\"") == std::string_view::npos) {
        return false;
    }
    const JsonResult<json::Value> value = json::Value::parse(text);
    if (!value || !value->is_object()) {
        return false;
    }
    if (value->find("presets") != nullptr) {
        return true;
    }
    const json::Value* theme = value->find("theme");
    return theme != nullptr && theme->is_object() && theme->find("extend") != nullptr;
}

} // namespace tolv::config
