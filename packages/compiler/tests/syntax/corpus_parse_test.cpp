// Every file of the real-world corpus (installed by the bootstrap under tests/node) must parse
// without any error. Skipped when the corpus is not installed, except where every test must run.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "skip_or_fail.hpp"
#include "syntax/parser.hpp"

namespace tolv::syntax {
namespace {

namespace fs = std::filesystem;

// Names one directory under the corpus root; `recursive` decides whether its subdirectories are
// walked too, and `sources` picks which file endings `wanted` accepts there.
struct CorpusRoot {
    const char* dir;
    bool recursive;
    bool sources; // .ts/.tsx sources rather than .d.ts declarations
};

// A root that does not exist is skipped rather than failing. The list order does not matter for
// the report, because `corpus_files` sorts the collected paths.
constexpr CorpusRoot kRoots[] = {
    {"typescript/lib", false, false},
    {"@types/react", true, false},
    {"@rbxts/types", true, false},
    {"@tanstack/react-query/src", true, true},
    {"@tanstack/query-core/src", true, true},
};

// In source roots, a declaration such as "index.d.ts" also ends with ".ts", so it is kept there as
// well. Declaration roots take only ".d.ts" files.
bool wanted(const fs::path& file, bool sources) {
    const std::string name = file.filename().string();
    if (sources) {
        return name.ends_with(".ts") || name.ends_with(".tsx");
    }
    return name.ends_with(".d.ts");
}

std::vector<fs::path> corpus_files(const fs::path& modules) {
    std::vector<fs::path> files;
    for (const CorpusRoot& root : kRoots) {
        const fs::path dir = modules / root.dir;
        if (!fs::exists(dir)) {
            continue;
        }
        auto add = [&](const fs::directory_entry& entry) {
            // The search for "/node_modules/" starts after the corpus root's own path, which
            // itself contains that segment. So only packages nested below a root are left out.
            if (entry.is_regular_file() && wanted(entry.path(), root.sources) &&
                entry.path().string().find("/node_modules/", modules.string().size()) ==
                    std::string::npos) {
                files.push_back(entry.path());
            }
        };
        if (root.recursive) {
            for (const auto& entry : fs::recursive_directory_iterator(dir)) {
                add(entry);
            }
        } else {
            for (const auto& entry : fs::directory_iterator(dir)) {
                add(entry);
            }
        }
    }
    // Directory iteration order is unspecified, so sorting keeps the files and their failure
    // reports in the same order on every run.
    std::sort(files.begin(), files.end());
    return files;
}

std::string read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    // A leading UTF-8 byte-order mark is removed so the parser's first byte is the file's first
    // real character.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.erase(0, 3);
    }
    return text;
}

TEST(CorpusParse, EveryFileParsesWithoutErrors) {
    const fs::path modules = fs::path(TOLV_SOURCE_DIR) / "tests/node/node_modules";
    const std::vector<fs::path> files = corpus_files(modules);
    // No root present, or none holding a wanted file.
    if (files.empty()) {
        TOLV_SKIP_OR_FAIL() << "corpus not installed (scripts/bootstrap)";
    }
    std::size_t parsed = 0;
    for (const fs::path& file : files) {
        const std::string text = read_file(file);
        Arena arena;
        const ParseResult result = parse_module(text, arena, options_for_file(file.string()));
        if (result.ok()) {
            ++parsed;
            continue;
        }
        // Only one error is reported per file: the fatal one if there is one, otherwise the first
        // of the collected errors.
        const ParseError& error = result.fatal ? *result.fatal : result.errors.front();
        ADD_FAILURE() << file.string() << " at byte " << error.span.start << ": " << error.message
                      << " near `" << text.substr(error.span.start, 40) << "`";
    }
    // Printed whether or not failures were added, as a tally for the log.
    std::cout << "corpus: " << parsed << " of " << files.size() << " files parse\n";
}

} // namespace
} // namespace tolv::syntax
