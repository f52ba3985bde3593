/*
 * Builds the messages the user sees for configuration entries that fail to read and for rejected
 * initialization options.
 */
#include "config_warnings.hpp"

#include <tolv/config_loading.hpp>

namespace tolv::lsp {

std::vector<std::string> ConfigWarnings::for_entries(const std::vector<ConfigEntry>& entries) {
    std::set<std::pair<std::string, std::string>> unreadable;
    std::vector<std::string> warnings;
    for (const ConfigEntry& entry : entries) {
        const auto error = config_read_error(entry.json);
        // This skips entries that read fine, repeats of the same directory and text within this
        // call, and pairs the previous call already reported.
        if (!error || !unreadable.emplace(entry.dir, entry.json).second ||
            unreadable_.contains({entry.dir, entry.json})) {
            continue;
        }
        warnings.push_back("tolv-rbxts cannot read the configuration for \"" + entry.dir +
                           "\": " + *error + ". The built-in defaults apply there instead.");
    }
    // Only this call's pairs are kept, so an entry that drops out and later breaks again is
    // reported anew.
    unreadable_ = std::move(unreadable);
    return warnings;
}

std::string ignored_options_warning(const InvalidParams& error) {
    const std::string what =
        error.field().empty() ? "they are wrong" : "`" + error.field() + "` is wrong";
    return "tolv-rbxts ignored the initialization options: " + what + " (" + error.what() + ").";
}

} // namespace tolv::lsp
