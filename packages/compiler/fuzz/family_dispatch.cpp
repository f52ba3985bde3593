// Arbitrary class lists through the family dispatch and the composition of the pending axes:
// nothing may crash, and no Roblox value may be empty or spell a non-finite number.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/class_analysis.hpp>
#include <tolv/family_dispatch.hpp>
#include <tolv/pending_axes.hpp>
#include <tolv/variant_registry.hpp>

namespace {

using tolv::TailwindConfig;

// Builds a small theme with fixed colours, spacing, radius and font, where only the rem base
// varies.
TailwindConfig fuzz_theme(double rem_base) {
    TailwindConfig config;
    config.theme.rem.base = rem_base;
    config.theme.colors = {
        {"black", tolv::ColorValue{std::string("Color3.fromRGB(0, 0, 0)")}},
        {"red", tolv::ColorValue{tolv::ColorValue::Palette{{"500", "Color3.fromRGB(1, 2, 3)"}}}},
    };
    config.theme.spacing = {{"4", "new UDim(0, 16)"}, {"wide", "new UDim(0.5, 0)"}};
    config.theme.radius = {{"DEFAULT", "new UDim(0, 4)"}};
    config.theme.fontFamily = {{"mono", "rbxasset://fonts/families/RobotoMono.json"}};
    return config;
}

void check_value(std::string_view value) {
    // A value fails if it is empty or holds "inf" or "nan" anywhere in it.
    if (value.empty() || value.find("inf") != std::string_view::npos ||
        value.find("nan") != std::string_view::npos) {
        std::abort();
    }
}

void check_props(const std::vector<tolv::PropEntry>& props) {
    for (const tolv::PropEntry& prop : props) {
        check_value(prop.value);
    }
}

// Only space, tab and newline separate tokens here, so a carriage return stays inside a token.
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

} // namespace

// The first byte picks the theme: an ordinary rem base, or one so large that rem lengths
// overflow.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Both themes are built once and reused across runs. The registry always comes from the first
    // theme, whichever theme the byte picks.
    static const TailwindConfig themes[] = {fuzz_theme(16), fuzz_theme(1e300)};
    // Empty input has no theme byte to read.
    if (size == 0) {
        return 0;
    }
    // Bit 0 picks the theme and bit 1 is passed to the flush. A first byte of 3 gives the 1e300
    // theme and a true flush flag.
    const TailwindConfig& config = themes[data[0] & 1];
    static const tolv::VariantRegistry registry(themes[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    tolv::StyleIr style;
    tolv::PendingAxes pending;
    std::vector<tolv::Diagnostic> diagnostics;
    std::size_t at = 0;
    // Each token is analysed and applied in order into the same style and pending state, so
    // earlier tokens shape how later ones compose.
    while (at < text.size()) {
        while (at < text.size() && is_blank(text[at])) {
            ++at;
        }
        std::size_t end = at;
        while (end < text.size() && !is_blank(text[end])) {
            ++end;
        }
        if (end > at) {
            const auto token = tolv::analyze_class_token(text.substr(at, end - at), registry);
            tolv::apply_analyzed_token(token, config, diagnostics, style, pending);
        }
        at = end;
    }
    // Any pending opacity is dropped, so the flush composes only the other axes.
    pending.opacity.reset();
    std::move(pending).flush(style, data[0] & 2);

    // Only the base props and helper props are checked.
    check_props(style.base.props);
    for (const tolv::HelperEntry& helper : style.base.helpers) {
        check_props(helper.props);
    }
    return 0;
}
