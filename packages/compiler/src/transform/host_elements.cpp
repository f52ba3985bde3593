/*
 * Classifies JSX element names: a fixed list of lowercase host tags that the compiler supports,
 * and a test that tells component names from host names.
 */
#include <algorithm>
#include <array>
#include <unicode/uchar.h>

#include <tolv/host_elements.hpp>
#include <tolv/text/utf8.hpp>

namespace tolv {

namespace {

constexpr std::array<std::string_view, 8> kSupportedHostTags = {
    "frame",      "scrollingframe", "canvasgroup", "textlabel",
    "textbutton", "textbox",        "imagelabel",  "imagebutton",
};

} // namespace

bool is_supported_host_tag(std::string_view tag) {
    return std::find(kSupportedHostTags.begin(), kSupportedHostTags.end(), tag) !=
           kSupportedHostTags.end();
}

// A name holding ':' is never a component, and a dotted name such as `Ui.Button` always is.
// Otherwise the first character decides: an ASCII capital, or a non-ASCII character that ICU
// reports as uppercase; invalid UTF-8 there gives false.
bool is_component_element(std::string_view name) {
    if (name.empty() || name.find(':') != std::string_view::npos) {
        return false;
    }
    if (name.find('.') != std::string_view::npos) {
        return true;
    }
    const text::Utf8Char first = text::decode_utf8(name, 0);
    if (!first.valid) {
        return false;
    }
    if (first.code < 0x80) {
        return first.code >= 'A' && first.code <= 'Z';
    }
    return first.code >= 0xC0 && u_isUUppercase(static_cast<UChar32>(first.code));
}

} // namespace tolv
