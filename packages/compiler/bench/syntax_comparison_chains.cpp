// The parse of a chain of comparisons whose reading as nested type arguments fails only at its
// end, as an editor meets one on every keystroke while such a line is typed. Every '<' may start
// type arguments: the time per length shows whether that reading is done once for the chain or
// again from each '<'. The lengths stay within the depth limit, where the reading stops early.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

#include "syntax/parser.hpp"

namespace {

using namespace tolv::syntax;

struct Chain {
    const char* head;
    const char* link; // repeated after the head
    const char* tail;
};

void BM_ParseComparisonChain(benchmark::State& state, Chain chain) {
    std::string text = chain.head;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        text += chain.link;
    }
    text += chain.tail;
    for (auto _ : state) {
        Arena arena;
        const ParseResult result = parse_module(text, arena);
        benchmark::DoNotOptimize(result.root);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) * state.iterations());
}

void lengths(benchmark::internal::Benchmark* bench) {
    bench->Arg(60)->Arg(120)->Arg(240)->Arg(480)->Unit(benchmark::kMillisecond)->Complexity();
}

BENCHMARK_CAPTURE(BM_ParseComparisonChain, before_an_invalid_character, Chain{"b", " < b", " #\n"})
    ->Apply(lengths);
BENCHMARK_CAPTURE(BM_ParseComparisonChain, in_an_arrow_before_a_jsx_branch,
                  Chain{"const f = (x) => x", " < x", " ? <frame className='p-4' />\n"})
    ->Apply(lengths);
BENCHMARK_CAPTURE(BM_ParseComparisonChain, before_a_tagged_template,
                  Chain{"x", " < x", " `${y}`;\n"})
    ->Apply(lengths);

} // namespace
