// The whole-document editor services on a 2,000-line screen module (about 150 KB), as the
// language server runs them on every change: no cache, the configuration and the source are read
// again by every call.

#include <benchmark/benchmark.h>

#include <tolv/class_name_contexts.hpp>
#include <tolv/library.hpp>

#include "editor_document.hpp"

namespace {

const std::string& document() {
    static const std::string source = tolv::bench::editor_document();
    return source;
}

// The worst case for a request's per-token memo: no class repeats anywhere in the document.
const std::string& distinct_document() {
    static const std::string source = [] {
        std::string text = "export const screen = (\n\t<>\n";
        for (int i = 0; i < 2000; ++i) {
            const std::string n = std::to_string(i);
            text += "\t\t<textlabel className=\"w-[" + n + "px] h-[" + n + "px] p-[" + n +
                    "px] m-[" + n + "px] text-[" + n + "px] rounded-[" + n + "px] z-" + n +
                    "\" />\n";
        }
        return text + "\t</>\n);\n";
    }();
    return source;
}

// Service is called with a Request aggregate made from the document text and an empty optional;
// Document defaults to the repeating document, and the distinct one is passed in for the memo
// worst case.
template <typename Request, auto Service, const std::string& (*Document)() = document>
void run_service(benchmark::State& state) {
    std::size_t results = 0;
    for (auto _ : state) {
        // The request is built inside the timed loop, so its construction counts toward every
        // call.
        auto result = Service(Request{{Document(), std::nullopt}});
        // Only the size from the last iteration is kept for the counter.
        results = result.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["results"] = static_cast<double>(results);
    // Iterations times the document size gives the byte total, which the library turns into bytes
    // per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Document().size()));
}

void BM_ClassNameContexts(benchmark::State& state) {
    for (auto _ : state) {
        auto contexts = tolv::collect_class_name_contexts(document());
        benchmark::DoNotOptimize(contexts);
    }
}

// The same document when it does not parse: the character scan.
void BM_ClassNameContextsLexical(benchmark::State& state) {
    // A trailing '<' with nothing after it leaves the module unparsable; the copy is made once,
    // outside the timed loop.
    const std::string broken = document() + "\nconst broken = <";
    for (auto _ : state) {
        auto contexts = tolv::collect_class_name_contexts(broken);
        benchmark::DoNotOptimize(contexts);
    }
}

void BM_ClassTokens(benchmark::State& state) {
    for (auto _ : state) {
        auto tokens = tolv::get_class_tokens(document());
        benchmark::DoNotOptimize(tokens);
    }
}

void BM_InlayHints(benchmark::State& state) {
    run_service<tolv::InlayHintsRequest, tolv::get_inlay_hints>(state);
}

void BM_DocumentColors(benchmark::State& state) {
    run_service<tolv::DocumentColorsRequest, tolv::get_document_colors>(state);
}

void BM_Diagnostics(benchmark::State& state) {
    run_service<tolv::DiagnosticsRequest, tolv::get_diagnostics>(state);
}

void BM_InlayHintsDistinctTokens(benchmark::State& state) {
    run_service<tolv::InlayHintsRequest, tolv::get_inlay_hints, distinct_document>(state);
}

void BM_DiagnosticsDistinctTokens(benchmark::State& state) {
    run_service<tolv::DiagnosticsRequest, tolv::get_diagnostics, distinct_document>(state);
}

void BM_SortClassNames(benchmark::State& state) {
    run_service<tolv::SortClassNamesRequest, tolv::sort_class_names>(state);
}

} // namespace

// Registered outside the anonymous namespace, which is allowed because the functions are in the
// same translation unit; the order here sets the order of the report.
BENCHMARK(BM_ClassNameContexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassNameContextsLexical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassTokens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InlayHints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocumentColors)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Diagnostics)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortClassNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InlayHintsDistinctTokens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiagnosticsDistinctTokens)->Unit(benchmark::kMillisecond);
