#include <tolv/config.hpp>
#include <tolv/config_input.hpp>

// Placeholder bodies while the JSON layer is being written.
namespace tolv {

std::string JsonError::text() const {
    return message + " at line " + std::to_string(line) + " column " + std::to_string(column);
}
std::string_view framework_name(Framework framework) {
    return framework == Framework::Vide ? "vide" : "react";
}
std::optional<Framework> deserialize_framework(json::Reader&) {
    return std::nullopt;
}
bool AttributeValue::eq(const AttributeValue& other) const {
    return value == other.value;
}
void AttributeValue::write_json(std::string&) const {}
std::optional<AttributeValue> AttributeValue::deserialize(json::Reader&) {
    return std::nullopt;
}
std::optional<ColorValue> ColorValue::deserialize(json::Reader&) {
    return std::nullopt;
}
std::optional<PluginUtility> PluginUtility::deserialize(json::Reader&) {
    return std::nullopt;
}
std::optional<VariantDefinition> VariantDefinition::deserialize(json::Reader&) {
    return std::nullopt;
}
std::optional<MotionDriverConfig> MotionDriverConfig::deserialize(json::Reader&) {
    return std::nullopt;
}
std::optional<PluginConfig> PluginConfig::deserialize(json::Reader&) {
    return std::nullopt;
}
std::optional<RemResolution> RemResolution::deserialize(json::Reader&) {
    return std::nullopt;
}
bool RemConfig::pins_under(std::string_view) const {
    return false;
}
std::string RemConfig::serialize() const {
    return {};
}
std::optional<RemConfig> RemConfig::deserialize(json::Reader&) {
    return std::nullopt;
}
std::optional<ThemeConfig> ThemeConfig::deserialize(json::Reader&) {
    return std::nullopt;
}
std::string TailwindConfig::serialize() const {
    return {};
}
JsonResult<TailwindConfig> TailwindConfig::deserialize(std::string_view) {
    return JsonError{"not yet readable", 1, 0};
}
std::optional<TailwindConfig> TailwindConfig::deserialize(json::Reader&) {
    return std::nullopt;
}

std::optional<RemResolutionInput> RemResolutionInput::deserialize(json::Reader&) {
    return std::nullopt;
}
std::optional<RemConfigInput> RemConfigInput::deserialize(json::Reader&) {
    return std::nullopt;
}
std::optional<ThemeConfigExtendInput> ThemeConfigExtendInput::deserialize(json::Reader&) {
    return std::nullopt;
}
std::optional<ThemeConfigInput> ThemeConfigInput::deserialize(json::Reader&) {
    return std::nullopt;
}
JsonResult<TailwindConfigInput> TailwindConfigInput::deserialize(std::string_view) {
    return JsonError{"not yet readable", 1, 0};
}
std::optional<TailwindConfigInput> TailwindConfigInput::deserialize(json::Reader&) {
    return std::nullopt;
}

} // namespace tolv
