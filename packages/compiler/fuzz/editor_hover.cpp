// Runs hover on arbitrary sources, cursors and configurations: no crash; both fields or neither;
// the range lies on UTF-16 character boundaries of the source, holds the cursor, and covers the
// token that the display quotes.
// Input: a configuration JSON text, a NUL byte, then two bytes of cursor offset (little endian)
// and the source. Without a NUL byte the whole input is cursor and source under the built-in
// defaults.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <tolv/hover.hpp>

#include "fuzz_support.hpp"
#include "utf16_source.hpp"

namespace {

using fuzz_support::check;

void check_response(const fuzz_support::Source& source, std::uint32_t position,
                    const tolv::HoverResponse& response) {
    check(response.contents.has_value() == response.range.has_value());
    if (!response.range) {
        return;
    }
    const tolv::EditorRange& range = *response.range;
    const std::string_view token = source.slice(range.start, range.end);
    check(!token.empty() && range.start <= position && position <= range.end);
    const std::string quoted = "`" + std::string(token) + "`";
    check(std::string_view(response.contents->display).starts_with(quoted));
    check(!response.contents->documentation.empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz_support::split_config_and_classes(data, size);
    std::string_view rest = input.classes;
    std::uint32_t position = 0;
    for (std::size_t i = 0; i < 2 && !rest.empty(); ++i) {
        position |= static_cast<std::uint32_t>(static_cast<unsigned char>(rest.front())) << (8 * i);
        rest.remove_prefix(1);
    }
    const fuzz_support::Source source{rest, fuzz_support::unit_to_byte(rest)};
    tolv::HoverRequest request;
    request.source = std::string(rest);
    request.position = position;
    if (input.config_text) {
        request.options = tolv::EditorOptions{std::string(*input.config_text), {}, {}};
    }
    check_response(source, position, tolv::get_hover_impl(std::move(request)));
    return 0;
}
