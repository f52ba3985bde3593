// The diagnostics of a module that parses with many recoverable errors on one long line, as a
// minified file gives them: naming every error's line and column must stay linear in the text.
#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "syntax/parser.hpp"
#include "transform/parse_input.hpp"

namespace {

// One line of `size` bytes: the most recoverable errors the parser keeps, each a `const` without
// a value, evenly spread between statements that parse, with a wide character now and then.
std::string minified_line_with_errors(std::size_t size) {
    const std::size_t errors = tolv::syntax::kMaxParseErrors;
    const std::string filler = "b;/*\xE4\xB8\xAD*/";
    std::string line;
    line.reserve(size + 64);
    for (std::size_t i = 0; i < errors; ++i) {
        line += "const a;";
        while (line.size() < size * (i + 1) / errors) {
            line += filler;
        }
    }
    return line;
}

void BM_DiagnosticsOfErrorsOnOneLine(benchmark::State& state) {
    const std::string text = minified_line_with_errors(static_cast<std::size_t>(state.range(0)));
    const tolv::transform::ParsedInput input(text);
    const auto text_size = static_cast<std::int64_t>(input.file().text().size());
    for (auto _ : state) {
        std::vector<tolv::Diagnostic> diagnostics = tolv::transform::parse_diagnostics(input);
        benchmark::DoNotOptimize(diagnostics);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(text_size * state.iterations());
    state.counters["errors"] = static_cast<double>(input.result().errors.size());
}
BENCHMARK(BM_DiagnosticsOfErrorsOnOneLine)
    ->RangeMultiplier(4)
    ->Range(1 << 14, 1 << 22)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
