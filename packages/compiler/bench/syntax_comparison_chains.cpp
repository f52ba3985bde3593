// The parse of chains whose speculative reading fails only at their end, as an editor meets one
// on every keystroke while such a line is typed: comparisons, where every '<' may start type
// arguments, and nested arrow heads or `infer` constraints, where every level is read as one
// first and read again another way after. The time per length shows whether each such reading
// is done once for the chain or again from each link. The lengths stay within the depth limit,
// where the reading stops early.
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

void BM_ParseChain(benchmark::State& state, Chain chain) {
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

// For chains that nest twice as deep per link.
void short_lengths(benchmark::internal::Benchmark* bench) {
    bench->Arg(30)->Arg(60)->Arg(120)->Arg(240)->Unit(benchmark::kMillisecond)->Complexity();
}

BENCHMARK_CAPTURE(BM_ParseChain, before_an_invalid_character, Chain{"b", " < b", " #\n"})
    ->Apply(lengths);
BENCHMARK_CAPTURE(BM_ParseChain, in_an_arrow_before_a_jsx_branch,
                  Chain{"const f = (x) => x", " < x", " ? <frame className='p-4' />\n"})
    ->Apply(lengths);
BENCHMARK_CAPTURE(BM_ParseChain, before_a_tagged_template, Chain{"x", " < x", " `${y}`;\n"})
    ->Apply(lengths);

BENCHMARK_CAPTURE(BM_ParseChain, arrow_heads_in_true_branches,
                  Chain{"x = a", " ? (b): T => a", " ? d\n"})
    ->Apply(lengths);
BENCHMARK_CAPTURE(BM_ParseChain, arrow_heads_with_defaults, Chain{"f(", "(a = ", "x\n"})
    ->Apply(short_lengths);
BENCHMARK_CAPTURE(BM_ParseChain, infer_constraints,
                  Chain{"type A = B extends ", "(infer U extends ", "X\n"})
    ->Apply(short_lengths);

} // namespace
