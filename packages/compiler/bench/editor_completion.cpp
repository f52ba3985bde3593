// Completion on a 2,000-line screen module (about 150 KB), as the language server asks for it on
// every keystroke: no cache, the configuration and the source are read again by every call. The
// cursor stands in a className near the end of the document, so the whole source is scanned
// before the context under it is found.

#include <benchmark/benchmark.h>

#include <tolv/completion.hpp>

#include "editor_document.hpp"

namespace {

const std::string& document() {
    static const std::string source = tolv::bench::editor_document();
    return source;
}

void complete_at(benchmark::State& state, std::uint32_t position,
                 const std::string& source = document()) {
    std::size_t items = 0;
    for (auto _ : state) {
        tolv::CompletionRequest request;
        request.source = source;
        request.position = position;
        auto response = tolv::get_completions_impl(std::move(request));
        items = response.items.size();
        benchmark::DoNotOptimize(response);
    }
    state.counters["items"] = static_cast<double>(items);
}

// Right after the opening quote of a className: every candidate the host allows.
void BM_CompletionEmptyPrefix(benchmark::State& state) {
    complete_at(state, tolv::bench::editor_document_offset(document(), 1990, "className=\""));
}
BENCHMARK(BM_CompletionEmptyPrefix)->Unit(benchmark::kMillisecond);

// After "bg-bl" typed in a token: a few dozen colours.
void BM_CompletionTypedPrefix(benchmark::State& state) {
    complete_at(state, tolv::bench::editor_document_offset(document(), 1992, "className=\"bg-bl"));
}
BENCHMARK(BM_CompletionTypedPrefix)->Unit(benchmark::kMillisecond);

// After "hover:" typed: the cursor is in the empty utility after a variant.
void BM_CompletionAfterVariant(benchmark::State& state) {
    complete_at(state, tolv::bench::editor_document_offset(document(), 1992, "hover:"));
}
BENCHMARK(BM_CompletionAfterVariant)->Unit(benchmark::kMillisecond);

// Among the variant prefixes: only variant items survive.
void BM_CompletionInVariant(benchmark::State& state) {
    complete_at(state, tolv::bench::editor_document_offset(document(), 1992, "hov"));
}
BENCHMARK(BM_CompletionInVariant)->Unit(benchmark::kMillisecond);

// The engine alone: a one-element document leaves little to scan.
void BM_CompletionEmptyPrefixOneElement(benchmark::State& state) {
    static const std::string source = R"(<frame className="" />)";
    complete_at(state, 18, source);
}
BENCHMARK(BM_CompletionEmptyPrefixOneElement)->Unit(benchmark::kMillisecond);

void BM_CompletionTypedPrefixOneElement(benchmark::State& state) {
    static const std::string source = R"(<frame className="bg-bl" />)";
    complete_at(state, 23, source);
}
BENCHMARK(BM_CompletionTypedPrefixOneElement)->Unit(benchmark::kMillisecond);

} // namespace
