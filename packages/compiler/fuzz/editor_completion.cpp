// Runs completion on arbitrary sources, cursors and configurations: no crash; outside a
// class-name string no items; inside, unique labels in sort-text order, each replacing one range
// of the source that lies on UTF-16 character boundaries and holds the cursor.
// Input: a configuration JSON text, a NUL byte, then two bytes of cursor offset (little endian)
// and the source. Without a NUL byte the whole input is cursor and source under the built-in
// defaults.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <tolv/completion.hpp>

#include "fuzz_support.hpp"
#include "utf16_source.hpp"

namespace {

using fuzz_support::check;

void check_response(const fuzz_support::Source& source, std::uint32_t position,
                    const tolv::CompletionResponse& response) {
    if (!response.isInClassNameContext) {
        check(response.items.empty());
        return;
    }
    std::set<std::string_view> labels;
    for (const tolv::CompletionItem& item : response.items) {
        check(labels.insert(item.label).second);
        check(item.sortText.has_value() && item.replacement.has_value());
        const tolv::EditorRange& range = *item.replacement;
        source.slice(range.start, range.end);
        check(range.start <= position && position <= range.end);
        check(*item.replacement == *response.items.front().replacement);
        if (item.color) {
            check(item.color->size() == 7 && item.color->front() == '#');
        }
    }
    check(std::is_sorted(response.items.begin(), response.items.end(),
                         [](const tolv::CompletionItem& a, const tolv::CompletionItem& b) {
                             return *a.sortText < *b.sortText;
                         }));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz_support::read_cursor_input(data, size);
    check_response(input.source, input.position,
                   tolv::get_completions_impl(input.request<tolv::CompletionRequest>()));
    return 0;
}
