// Arbitrary utility values through every value resolver: none may crash, and no number text that
// a resolver computes may be empty or hold a non-finite spelling or an exponent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/completion_keys.hpp>
#include <tolv/font_resolvers.hpp>
#include <tolv/keyword_resolvers.hpp>
#include <tolv/theme_resolvers.hpp>

namespace {

using tolv::Diagnostic;
using tolv::TailwindConfig;

// Aborts unless the text is non-empty and holds only digits, '-' and '.', so an exponent such as
// "1e+20", a spelled "inf" or "nan", or a space all fail here.
void check_number_text(std::string_view text) {
    if (text.empty() || text.find_first_not_of("-0123456789.") != std::string_view::npos) {
        std::abort();
    }
}

// An absent result means the resolver refused the value, which is allowed; only text that a
// resolver produced is checked.
void check_number(const std::optional<std::string>& text) {
    if (text) {
        check_number_text(*text);
    }
}

// A computed expression ends in a number text before its closing parenthesis.
void check_udim(const std::optional<std::string>& text) {
    // The text is a whole expression with a constructor name and commas, so the digit-only check
    // cannot apply; instead it aborts on lower-case non-finite spellings, an empty argument list,
    // or an empty last argument such as "UDim(0, )".
    if (text && (text->find("inf") != std::string::npos || text->find("nan") != std::string::npos ||
                 text->find("()") != std::string::npos || text->find(", )") != std::string::npos)) {
        std::abort();
    }
}

TailwindConfig fuzz_theme() {
    TailwindConfig config;
    // A rem base this large lets any value multiplied by it exceed the double range, so non-finite
    // results would reach the checks.
    config.theme.rem.base = 1e300;
    config.theme.colors = {{"red", tolv::ColorValue{tolv::ColorValue::Palette{{"500", "c"}}}}};
    config.theme.spacing = {{"4", "new UDim(0, 16)"}};
    return config;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once and shared, read-only, by every input.
    static const TailwindConfig config = fuzz_theme();
    const std::string_view value(reinterpret_cast<const char*>(data), size);
    std::vector<Diagnostic> diagnostics;

    (void)tolv::split_color_opacity(value);
    (void)tolv::resolve_color_value(config, diagnostics, "background color", value, value);
    check_number(tolv::resolve_opacity_value(value));
    check_udim(tolv::resolve_spacing_value(config, value));
    check_number(tolv::spacing_value_to_offset(value));
    check_number(tolv::resolve_size_fraction_scale(value));
    // Each signed resolver runs both unnegated and negated on the same text.
    for (const bool negated : {false, true}) {
        if (const auto axis =
                tolv::resolve_position_axis_value(config, diagnostics, value, value, negated)) {
            check_number_text(axis->scale);
            check_number_text(axis->offset);
        }
        check_number(tolv::resolve_rotation_value(value, negated));
        check_number(tolv::resolve_layout_order_value(value, negated));
    }
    // The fuzz text stands as the scale and "0" as the offset; the computed far-edge scale must
    // still be plain number text.
    const tolv::SizeAxisValue far_edge =
        tolv::end_relative_position_axis({std::string(value), "0"});
    check_number_text(far_edge.scale);
    check_udim(tolv::resolve_radius_value(config, value));
    check_number(tolv::resolve_z_index_value(value, value, diagnostics));
    check_number(tolv::resolve_grid_cell_count(value));
    check_number(tolv::resolve_line_height_value(value));
    check_number(tolv::resolve_aspect_ratio_value(value));
    check_number(tolv::resolve_text_size_value(config, value));
    (void)tolv::resolve_duration_seconds(value);
    (void)tolv::resolve_border_thickness_value(value);
    (void)tolv::classify_stroke_payload(tolv::UtilityFamily::Outline, value);
    (void)tolv::is_known_unsupported_border_payload(value);
    (void)tolv::font_face_expression(value, "Regular", std::nullopt);
    return 0;
}
