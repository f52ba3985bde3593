#include <array>

#include <tolv/class_token.hpp>
#include <tolv/color3_from_rgb.hpp>
#include <tolv/number_text.hpp>

namespace tolv {

namespace {

constexpr std::string_view call_open = "Color3.fromRGB(";

std::optional<std::uint8_t> read_channel(std::string_view text) {
    const std::string_view digits = trim_white_space(text);
    // A lone '+' or a sign of any other kind is rejected by the integer reader.
    const auto value = parse_uint32(digits);
    if (!value || *value > 255) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(*value);
}

} // namespace

std::optional<Color3Bytes> parse_color3_from_rgb(std::string_view expression) {
    const std::string_view text = trim_white_space(expression);
    if (!text.starts_with(call_open) || !text.ends_with(')') ||
        text.size() < call_open.size() + 1) {
        return std::nullopt;
    }
    std::string_view arguments = text.substr(call_open.size());
    arguments.remove_suffix(1);
    std::array<std::uint8_t, 3> channels{};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const std::size_t comma = arguments.find(',');
        const bool last = i + 1 == channels.size();
        // The last channel must take the rest: a further comma means a fourth argument.
        if (last != (comma == std::string_view::npos)) {
            return std::nullopt;
        }
        const auto channel = read_channel(arguments.substr(0, comma));
        if (!channel) {
            return std::nullopt;
        }
        channels[i] = *channel;
        if (!last) {
            arguments.remove_prefix(comma + 1);
        }
    }
    return Color3Bytes{channels[0], channels[1], channels[2]};
}

} // namespace tolv
