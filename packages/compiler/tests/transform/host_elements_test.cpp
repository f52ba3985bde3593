/*
 * Checks the two name tests side by side over a table of tag names. Only the listed lowercase tags
 * count as host elements, and a capitalised or dotted name counts as a component. A leading `_` or
 * `$`, a colon, or bytes that are not UTF-8 make a name neither.
 */
#include <gtest/gtest.h>

#include <string_view>

#include <tolv/host_elements.hpp>

namespace tolv {
namespace {

struct NameCase {
    std::string_view name;
    bool host;
    bool component;
};

// `Frame` shows that the host test is case-sensitive. `ui.card` shows that a dotted name is a
// component even when it is all lower case.
constexpr NameCase kNames[] = {
    {"frame", true, false},
    {"scrollingframe", true, false},
    {"canvasgroup", true, false},
    {"textlabel", true, false},
    {"textbutton", true, false},
    {"textbox", true, false},
    {"imagelabel", true, false},
    {"imagebutton", true, false},
    {"Frame", false, true},
    {"uilistlayout", false, false},
    {"", false, false},
    {"_Card", false, false},
    {"$Card", false, false},
    {"Ui.Card", false, true},
    {"ui.card", false, true},
    {"ui:card", false, false},
    {"Ui:Card", false, false},
    {"\xC3\x89tat", false, true},  // É, upper case from U+00C0 on
    {"\xC3\xA9tat", false, false}, // é
    {"\xC2\xAA", false, false},    // ª below U+00C0
    {"\xCE\xA9mega", false, true}, // Greek capital omega
    {"\xFF", false, false},        // not UTF-8
};

TEST(HostElements, ClassifiesNames) {
    for (const NameCase& c : kNames) {
        EXPECT_EQ(is_supported_host_tag(c.name), c.host) << c.name;
        EXPECT_EQ(is_component_element(c.name), c.component) << c.name;
    }
}

} // namespace
} // namespace tolv
