// Throughput of the TSX front end over a corpus of real TypeScript: parse alone, and parse then
// print. The corpus is a list of files, one path a line, named by TOLV_CORPUS_LIST (written by
// tests/node/bench-peers.mjs; scripts/bench-syntax runs both and prints the comparison).
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "syntax/parser.hpp"
#include "syntax/printer.hpp"

namespace {

using namespace tolv::syntax;

// Stores a file's text together with the parse options chosen for its path, so the options are
// worked out once at load and not on every iteration.
struct CorpusFile {
    std::string text;
    ParseOptions options;
};

const std::vector<CorpusFile>& corpus() {
    // Loaded once on first call; an unset variable gives an empty list, and paths that cannot be
    // opened are skipped without a message. Unlike the transform corpus, files of every extension
    // are kept.
    static const std::vector<CorpusFile> files = [] {
        std::vector<CorpusFile> loaded;
        const char* list_path = std::getenv("TOLV_CORPUS_LIST");
        if (list_path == nullptr) {
            return loaded;
        }
        std::ifstream list(list_path);
        for (std::string path; std::getline(list, path);) {
            // Binary mode keeps the bytes unchanged, so the byte counts match the files' sizes.
            std::ifstream in(path, std::ios::binary);
            if (in) {
                loaded.push_back(
                    {std::string(std::istreambuf_iterator<char>(in), {}), options_for_file(path)});
            }
        }
        return loaded;
    }();
    return files;
}

template <bool Print>
void run(benchmark::State& state) {
    const auto& files = corpus();
    // With no files the benchmark reports an error instead of timing an empty loop.
    if (files.empty()) {
        state.SkipWithError("set TOLV_CORPUS_LIST to a file listing the corpus (one path a line)");
        return;
    }
    // bytes accumulates over all iterations and only for files that parse, so failed files do not
    // inflate the byte rate.
    std::int64_t bytes = 0;
    std::int64_t failures = 0;
    for (auto _ : state) {
        // Reset each iteration, so the counter reports the failures of a single pass over the
        // corpus.
        failures = 0;
        for (const CorpusFile& file : files) {
            // A new arena for each file, so one parse's memory is released before the next file is
            // read.
            Arena arena;
            const ParseResult parsed = parse_module(file.text, arena, file.options);
            if (!parsed.ok()) {
                ++failures;
                continue;
            }
            // Print is chosen at compile time, so the parse-only instantiation contains no
            // printing code.
            if constexpr (Print) {
                PrintResult printed = print_module(parsed.root->as<Module>());
                benchmark::DoNotOptimize(printed.text.data());
            } else {
                benchmark::DoNotOptimize(parsed.root);
            }
            bytes += static_cast<std::int64_t>(file.text.size());
        }
    }
    state.SetBytesProcessed(bytes);
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["failed_files"] = static_cast<double>(failures);
}

void BM_Parse(benchmark::State& state) {
    run<false>(state);
}
void BM_ParsePrint(benchmark::State& state) {
    run<true>(state);
}

BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParsePrint)->Unit(benchmark::kMillisecond);

} // namespace
