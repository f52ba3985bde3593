#pragma once

// What the user is told about configuration the server cannot use. The library falls back to its
// built-in defaults without a word, so without these warnings the user would see only warnings
// about the classes of their own theme, and no hint why.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "jsonrpc.hpp"
#include "state.hpp"

namespace tolv::lsp {

// Warns once about each configuration entry that cannot be read.
class ConfigWarnings {
  public:
    // The warnings for the entries that cannot be read, leaving out those that the previous call
    // gave for the same directory and text: an editor that sends the same broken file again is
    // not answered with the same popup again.
    std::vector<std::string> for_entries(const std::vector<ConfigEntry>& entries);

  private:
    std::set<std::pair<std::string, std::string>> unreadable_;
};

// The warning that initialization options were ignored, naming the field that was wrong.
std::string ignored_options_warning(const InvalidParams& error);

} // namespace tolv::lsp
