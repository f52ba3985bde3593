/*
 * Reads the JSON input form of the configuration into its record types, one field table per
 * record. Each reader passes read_record a static table and NullField::Absent. A table entry pairs
 * a JSON key with a member reader. Nested records plug their own readers in as member readers, so
 * the TailwindConfigInput table reaches the theme, its extend layer, the rem settings and the
 * presets. The public deserialize functions wrap these readers through read_value, and the text
 * overload reads a whole document.
 */
#include <tolv/config_input.hpp>

#include "config/config_readers.hpp"

// Every field of the input form is optional and JSON null reads as absent; nothing is required,
// so these readers never report a missing field.
namespace tolv::config_json {
namespace {

bool read_rem_resolution_input(json::Reader& in, RemResolutionInput& out) {
    // The tables are constexpr statics, built once rather than on each call; both coordinates are
    // read as 64-bit floats.
    static constexpr std::array<Field<RemResolutionInput>, 2> FIELDS{{
        {"x", false, read_member<&RemResolutionInput::x, read_f64>},
        {"y", false, read_member<&RemResolutionInput::y, read_f64>},
    }};
    return read_record(in, "struct RemResolutionInput", FIELDS, NullField::Absent, out);
}

// `baseResolution` is read with the record reader above, and `pinnedUnder` as a list of texts.
bool read_rem_input(json::Reader& in, RemConfigInput& out) {
    static constexpr std::array<Field<RemConfigInput>, 5> FIELDS{{
        {"base", false, read_member<&RemConfigInput::base, read_f64>},
        {"min", false, read_member<&RemConfigInput::min, read_f64>},
        {"max", false, read_member<&RemConfigInput::max, read_f64>},
        {"baseResolution", false,
         read_member<&RemConfigInput::baseResolution, read_rem_resolution_input>},
        {"pinnedUnder", false, read_member<&RemConfigInput::pinnedUnder, read_text_list>},
    }};
    return read_record(in, "struct RemConfigInput", FIELDS, NullField::Absent, out);
}

// The six sections that a theme layer and its `extend` share, in declaration order.
template <typename Theme>
constexpr std::array<Field<Theme>, 6> theme_sections() {
    // One template serves both theme types because they name these members alike. The order here
    // fixes the indices that read_theme_input copies by position.
    return {{
        {"colors", false, read_member<&Theme::colors, read_color_map>},
        {"radius", false, read_member<&Theme::radius, read_text_map>},
        {"spacing", false, read_member<&Theme::spacing, read_text_map>},
        {"fontFamily", false, read_member<&Theme::fontFamily, read_text_map>},
        {"screens", false, read_member<&Theme::screens, read_screens_map>},
        {"rem", false, read_member<&Theme::rem, read_rem_input>},
    }};
}

bool read_theme_extend_input(json::Reader& in, ThemeConfigExtendInput& out) {
    static constexpr std::array<Field<ThemeConfigExtendInput>, 6> FIELDS =
        theme_sections<ThemeConfigExtendInput>();
    // There is no `extend` entry here, so an extend layer cannot hold another extend.
    return read_record(in, "struct ThemeConfigExtendInput", FIELDS, NullField::Absent, out);
}

bool read_theme_input(json::Reader& in, ThemeConfigInput& out) {
    // The immediately invoked lambda copies the six shared entries and appends `extend` as the
    // seventh, so the sections are defined once for both tables.
    static constexpr std::array<Field<ThemeConfigInput>, 7> FIELDS = [] {
        const std::array<Field<ThemeConfigInput>, 6> sections = theme_sections<ThemeConfigInput>();
        return std::array<Field<ThemeConfigInput>, 7>{{
            sections[0],
            sections[1],
            sections[2],
            sections[3],
            sections[4],
            sections[5],
            {"extend", false, read_member<&ThemeConfigInput::extend, read_theme_extend_input>},
        }};
    }();
    return read_record(in, "struct ThemeConfigInput", FIELDS, NullField::Absent, out);
}

// The forward declaration is needed because read_presets calls read_config_input, whose own table
// lists read_presets.
bool read_config_input(json::Reader& in, TailwindConfigInput& out);

bool read_presets(json::Reader& in, std::vector<TailwindConfigInput>& out) {
    // Each preset is read as a whole TailwindConfigInput, so presets can themselves carry presets.
    return read_list<TailwindConfigInput, read_config_input>(in, out);
}

// Presets recurse through here; each level costs two levels of nesting (the list and the
// layer), so the reader's depth limit bounds the recursion.
bool read_config_input(json::Reader& in, TailwindConfigInput& out) {
    static constexpr std::array<Field<TailwindConfigInput>, 5> FIELDS{{
        {"presets", false, read_member<&TailwindConfigInput::presets, read_presets>},
        {"preflight", false, read_member<&TailwindConfigInput::preflight, read_boolean>},
        {"framework", false, read_member<&TailwindConfigInput::framework, read_framework>},
        {"theme", false, read_member<&TailwindConfigInput::theme, read_theme_input>},
        {"plugins", false, read_member<&TailwindConfigInput::plugins, read_plugins>},
    }};
    return read_record(in, "struct TailwindConfigInput", FIELDS, NullField::Absent, out);
}

} // namespace
} // namespace tolv::config_json

namespace tolv {

using config_json::read_value;

// Each reader-based overload delegates to the matching private reader through read_value.
std::optional<RemResolutionInput> RemResolutionInput::deserialize(json::Reader& in) {
    return read_value<RemResolutionInput, config_json::read_rem_resolution_input>(in);
}

std::optional<RemConfigInput> RemConfigInput::deserialize(json::Reader& in) {
    return read_value<RemConfigInput, config_json::read_rem_input>(in);
}

std::optional<ThemeConfigExtendInput> ThemeConfigExtendInput::deserialize(json::Reader& in) {
    return read_value<ThemeConfigExtendInput, config_json::read_theme_extend_input>(in);
}

std::optional<ThemeConfigInput> ThemeConfigInput::deserialize(json::Reader& in) {
    return read_value<ThemeConfigInput, config_json::read_theme_input>(in);
}

std::optional<TailwindConfigInput> TailwindConfigInput::deserialize(json::Reader& in) {
    return read_value<TailwindConfigInput, config_json::read_config_input>(in);
}

// Unlike the overloads above, this one reads a whole document from text and reports failure as a
// JsonResult error instead of an empty optional.
JsonResult<TailwindConfigInput> TailwindConfigInput::deserialize(std::string_view text) {
    return json::read_document_into<TailwindConfigInput>(text, config_json::read_config_input);
}

} // namespace tolv
