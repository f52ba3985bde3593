#pragma once

#include <string>
#include <string_view>

namespace tolv::config {

// Full Unicode lower-case mapping of a UTF-8 text (one code point may become several, and a final
// sigma is mapped by its context). Ill-formed UTF-8 sequences become U+FFFD.
std::string to_lower_unicode(std::string_view utf8);

} // namespace tolv::config
