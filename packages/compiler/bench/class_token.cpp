// Splitting and parsing run on every keystroke of an editor: typical class strings and
// pathological bracket runs.
#include <benchmark/benchmark.h>
#include <string>

#include <tolv/class_token.hpp>
#include <tolv/utility_parser.hpp>

namespace {

// Holds an arbitrary value with spaces inside brackets, h-[calc(100% - 8px)], which checks how the
// splitter treats spaces within a bracket pair.
const std::string typical =
    "flex flex-col items-center gap-2 px-4 py-2 rounded-lg bg-slate-800 text-white text-sm "
    "hover:bg-slate-700 md:w-[320px] w-full h-[calc(100% - 8px)] shadow-md";

void tokenize_typical(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(tolv::tokenize_class_name_with_ranges(typical, 0));
    }
}
BENCHMARK(tokenize_typical);

void tokenize_open_brackets(benchmark::State& state) {
    // Only unclosed '[' characters, from 1,024 to 262,144 of them; Complexity() fits the timings
    // to this length to show whether unmatched brackets keep the scan linear.
    const std::string text(static_cast<std::size_t>(state.range(0)), '[');
    for (auto _ : state) {
        benchmark::DoNotOptimize(tolv::class_token_ranges(text));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(tokenize_open_brackets)->Range(1 << 10, 1 << 18)->Complexity();

void parse_typical_utilities(benchmark::State& state) {
    // Split once, outside the loop, so only parse_utility is timed.
    const auto tokens = tolv::tokenize_class_name(typical);
    for (auto _ : state) {
        for (const std::string_view token : tokens) {
            benchmark::DoNotOptimize(tolv::parse_utility(token));
        }
    }
}
BENCHMARK(parse_typical_utilities);

} // namespace
