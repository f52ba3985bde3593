/*
 * Reads resolved configuration records from JSON. Each reader lists its fields with key, whether
 * required, and member reader, then hands them to read_record with NullField::Typed, so a null
 * goes to the field's own reader. Absent optional fields keep the values of the value-initialised
 * record that read_value creates. The text overload of TailwindConfig::deserialize reads a whole
 * document through json::read_document_into.
 */
#include <tolv/config.hpp>

#include "config/config_readers.hpp"

namespace tolv::config_json {
namespace {

bool read_rem_resolution(json::Reader& in, RemResolution& out) {
    static constexpr std::array<Field<RemResolution>, 2> FIELDS{{
        {"x", true, read_member<&RemResolution::x, read_f64>},
        {"y", true, read_member<&RemResolution::y, read_f64>},
    }};
    return read_record(in, "struct RemResolution", FIELDS, NullField::Typed, out);
}

// base, min, max and baseResolution are required, while an absent pinnedUnder leaves the list
// empty. Values are taken as written: min is not compared with max and names are not lowercased,
// unlike when layers are merged.
bool read_rem(json::Reader& in, RemConfig& out) {
    static constexpr std::array<Field<RemConfig>, 5> FIELDS{{
        {"base", true, read_member<&RemConfig::base, read_f64>},
        {"min", true, read_member<&RemConfig::min, read_f64>},
        {"max", true, read_member<&RemConfig::max, read_f64>},
        {"baseResolution", true, read_member<&RemConfig::baseResolution, read_rem_resolution>},
        {"pinnedUnder", false, read_member<&RemConfig::pinnedUnder, read_text_list>},
    }};
    return read_record(in, "struct RemConfig", FIELDS, NullField::Typed, out);
}

// Every field is optional, but a null under any of them fails in its reader, since none of these
// readers accepts null.
bool read_theme(json::Reader& in, ThemeConfig& out) {
    static constexpr std::array<Field<ThemeConfig>, 7> FIELDS{{
        {"colors", false, read_member<&ThemeConfig::colors, read_color_map>},
        {"radius", false, read_member<&ThemeConfig::radius, read_text_map>},
        {"spacing", false, read_member<&ThemeConfig::spacing, read_text_map>},
        {"fontFamily", false, read_member<&ThemeConfig::fontFamily, read_text_map>},
        {"screens", false, read_member<&ThemeConfig::screens, read_screens_map>},
        {"rem", false, read_member<&ThemeConfig::rem, read_rem>},
        {"replaced", false, read_member<&ThemeConfig::replaced, read_text_list>},
    }};
    return read_record(in, "struct ThemeConfig", FIELDS, NullField::Typed, out);
}

bool read_config(json::Reader& in, TailwindConfig& out) {
    static constexpr std::array<Field<TailwindConfig>, 4> FIELDS{{
        {"preflight", false, read_member<&TailwindConfig::preflight, read_boolean>},
        {"framework", false, read_member<&TailwindConfig::framework, read_framework>},
        {"theme", false, read_member<&TailwindConfig::theme, read_theme>},
        {"plugins", false, read_member<&TailwindConfig::plugins, read_plugins>},
    }};
    return read_record(in, "struct TailwindConfig", FIELDS, NullField::Typed, out);
}

} // namespace
} // namespace tolv::config_json

namespace tolv {

using config_json::read_value;

std::optional<RemResolution> RemResolution::deserialize(json::Reader& in) {
    return read_value<RemResolution, config_json::read_rem_resolution>(in);
}

std::optional<RemConfig> RemConfig::deserialize(json::Reader& in) {
    return read_value<RemConfig, config_json::read_rem>(in);
}

std::optional<ThemeConfig> ThemeConfig::deserialize(json::Reader& in) {
    return read_value<ThemeConfig, config_json::read_theme>(in);
}

std::optional<TailwindConfig> TailwindConfig::deserialize(json::Reader& in) {
    return read_value<TailwindConfig, config_json::read_config>(in);
}

JsonResult<TailwindConfig> TailwindConfig::deserialize(std::string_view text) {
    return json::read_document_into<TailwindConfig>(text, config_json::read_config);
}

} // namespace tolv
