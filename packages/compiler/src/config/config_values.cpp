/*
 * Small helpers of the configuration value types: the framework's written name, an attribute
 * value's text form and equality, and the case-insensitive lookup in the rem pin list.
 */
#include <tolv/config.hpp>
#include <tolv/number_text.hpp>

namespace tolv {
namespace {

char ascii_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ascii_lower(a[i]) != ascii_lower(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string_view framework_name(Framework framework) {
    // Any value other than Vide is named react.
    return framework == Framework::Vide ? "vide" : "react";
}

std::string AttributeValue::text() const {
    // Booleans become true or false and numbers go through format_number; otherwise the value is
    // taken as its string form.
    if (const bool* flag = as_bool()) {
        return *flag ? "true" : "false";
    }
    if (const double* number = as_number()) {
        return format_number(*number);
    }
    return std::get<std::string>(value);
}

bool AttributeValue::eq(const AttributeValue& other) const {
    // std::variant compares the forms first, then the held values with ==, which for doubles
    // is numeric: NaN equals nothing and 0 equals -0.
    return value == other.value;
}

// Only ASCII letters fold, so "Header" matches "header" while all other bytes must match exactly.
bool RemConfig::pins_under(std::string_view name) const {
    for (const std::string& entry : pinnedUnder) {
        if (equal_ignoring_ascii_case(entry, name)) {
            return true;
        }
    }
    return false;
}

} // namespace tolv
