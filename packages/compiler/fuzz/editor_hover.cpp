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
    const auto input = fuzz_support::read_cursor_input(data, size);
    check_response(input.source, input.position,
                   tolv::get_hover_impl(input.request<tolv::HoverRequest>()));
    return 0;
}
