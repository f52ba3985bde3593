// The transform over whole real modules: the Roblox UI modules under data/ui_modules (React and
// Vide), and the real-world TypeScript corpus the front end uses when it is installed. Every
// output must parse again; a module without JSX must come back exactly as parse and print give
// it, unchanged.
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <vector>

#include <tolv/transform.hpp>

#include "skip_or_fail.hpp"
#include "syntax/parser.hpp"
#include "syntax/printer.hpp"
#include "test_files.hpp"

namespace tolv {
namespace {

namespace fs = std::filesystem;
using transform::read_file;

// Collects the regular files under `dir` whose path ends with `suffix`; a missing directory gives
// an empty list rather than an error.
std::vector<fs::path> files_under(const fs::path& dir, std::string_view suffix) {
    std::vector<fs::path> files;
    if (!fs::exists(dir)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string path = entry.path().string();
        if (entry.is_regular_file() && path.ends_with(suffix) &&
            path.find("/node_modules/", dir.string().size()) == std::string::npos) {
            files.push_back(entry.path());
        }
    }
    // Sorted because directory iteration order is unspecified, which keeps runs and failure
    // reports in a fixed order.
    std::sort(files.begin(), files.end());
    return files;
}

void expect_parses(const fs::path& file, const std::string& code) {
    syntax::Arena arena;
    const syntax::ParseResult result = syntax::parse_module(code, arena);
    if (!result.ok()) {
        // Reports the fatal error when there is one, otherwise the first recorded error.
        const syntax::ParseError& error = result.fatal ? *result.fatal : result.errors.front();
        ADD_FAILURE() << file << ": the output does not parse at byte " << error.span.start << ": "
                      << error.message << "\n"
                      << code;
    }
}

TEST(UiModules, TransformWithoutDiagnosticsIntoCodeThatParses) {
    const std::vector<fs::path> files =
        files_under(fs::path(TOLV_TEST_DATA) / "ui_modules", ".tsx");
    // Guards against a missing or emptied data directory passing with nothing tested.
    ASSERT_GE(files.size(), 7u);
    for (const fs::path& file : files) {
        // The file name picks the framework: a `vide_` prefix selects Vide, and anything else the
        // default. Both use an empty theme extension.
        const bool vide = file.filename().string().starts_with("vide_");
        const TransformOptions options{vide ? R"({"framework":"vide","theme":{"extend":{}}})"
                                            : R"({"theme":{"extend":{}}})"};
        const TransformResult result = transform_impl(read_file(file), options);
        // For these modules any diagnostic at all counts as a failure.
        for (const Diagnostic& diagnostic : result.diagnostics) {
            ADD_FAILURE() << file << ": " << diagnostic.message;
        }
        EXPECT_TRUE(result.changed) << file;
        EXPECT_FALSE(result.ir.empty()) << file;
        // Each output must import from the runtime package that matches its framework.
        const std::string package =
            vide ? "\"@vedaz/tolv-runtime-vide\"" : "\"@vedaz/tolv-runtime\"";
        EXPECT_NE(result.code.find(package), std::string::npos) << file;
        expect_parses(file, result.code);
    }
}

TEST(Corpus, ModulesComeBackParsableAndPlainOnesUnchanged) {
    // The corpus lives under `node_modules`, which is why `files_under` only skips `node_modules`
    // directories found below its starting point.
    const fs::path modules = fs::path(TOLV_SOURCE_DIR) / "tests/node/node_modules";
    std::vector<fs::path> files;
    for (const char* dir : {"@tanstack/react-query/src", "@tanstack/query-core/src"}) {
        for (const char* suffix : {".ts", ".tsx"}) {
            const std::vector<fs::path> found = files_under(modules / dir, suffix);
            files.insert(files.end(), found.begin(), found.end());
        }
    }
    if (files.empty()) {
        TOLV_SKIP_OR_FAIL() << "corpus not installed (scripts/bootstrap)";
    }
    for (const fs::path& file : files) {
        const std::string text = read_file(file);
        syntax::Arena arena;
        const syntax::ParseResult parsed = syntax::parse_module(text, arena);
        // Transformed with no options, so the default framework and configuration apply.
        const TransformResult result = transform_impl(text, std::nullopt);
        if (!parsed.ok()) {
            // TypeScript that is not TSX (angle-bracket casts) is given back untouched.
            EXPECT_EQ(result.code, text) << file;
            EXPECT_FALSE(result.changed) << file;
            continue;
        }
        expect_parses(file, result.code);
        // Output is compared with a plain reprint when the source has no `<`, so it cannot hold
        // JSX, or when the transform reports no change.
        if (text.find('<') == std::string::npos || !result.changed) {
            EXPECT_EQ(result.code, syntax::print_node(*parsed.root).text) << file;
        }
    }
    std::cout << "corpus: " << files.size() << " modules transformed\n";
}

} // namespace
} // namespace tolv
