// Every ```json block of the README is a configuration that a user copies into tolv.config.json:
// it must read without a diagnostic, as it stands.
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include <tolv/config_loading.hpp>

namespace tolv {
namespace {

std::vector<std::string> json_blocks(std::istream& markdown) {
    std::vector<std::string> blocks;
    bool inside = false;
    for (std::string line; std::getline(markdown, line);) {
        if (!inside && line == "```json") {
            inside = true;
            blocks.emplace_back();
        } else if (inside && line == "```") {
            inside = false;
        } else if (inside) {
            blocks.back() += line + "\n";
        }
    }
    return blocks;
}

TEST(ReadmeConfigurations, ReadWithoutDiagnostics) {
    std::ifstream readme(TOLV_SOURCE_DIR "/README.md");
    ASSERT_TRUE(readme) << "README.md cannot be read";
    const std::vector<std::string> blocks = json_blocks(readme);
    ASSERT_FALSE(blocks.empty()) << "README.md has no json block";
    for (const std::string& block : blocks) {
        std::ostringstream messages;
        for (const Diagnostic& diagnostic : parse_config_with_diagnostic(block).diagnostics) {
            messages << diagnostic.message << "\n";
        }
        EXPECT_EQ(messages.str(), "") << block;
    }
}

} // namespace
} // namespace tolv
