#include "config/unicode_lower.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>
#include <unicode/unistr.h>

namespace tolv::config {

std::string to_lower_unicode(std::string_view utf8) {
    if (utf8.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        // Beyond what ICU can hold in one string; only ASCII letters are mapped then.
        std::string lowered(utf8);
        std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        });
        return lowered;
    }
    // The root locale: the mapping must not depend on the machine's language settings.
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
    text.toLower(icu::Locale::getRoot());
    std::string lowered;
    text.toUTF8String(lowered);
    return lowered;
}

} // namespace tolv::config
