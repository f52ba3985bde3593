// Hover on a 2,000-line screen module (about 150 KB), as the language server asks for it when the
// pointer rests on a class: no cache, the configuration and the source are read again by every
// call. The tokens stand near the end of the document, so the whole source is scanned before the
// context under the cursor is found.

#include <benchmark/benchmark.h>

#include <tolv/hover.hpp>

#include "editor_document.hpp"

namespace {

const std::string& document() {
    static const std::string source = tolv::bench::editor_document();
    return source;
}

void hover_at(benchmark::State& state, std::uint32_t position,
              const std::string& source = document()) {
    bool described = false;
    for (auto _ : state) {
        tolv::HoverRequest request;
        request.source = source;
        request.position = position;
        auto response = tolv::get_hover_impl(std::move(request));
        described = response.contents.has_value();
        benchmark::DoNotOptimize(response);
    }
    state.counters["described"] = described ? 1 : 0;
}

// A colour with an opacity modifier on a host element.
void BM_HoverColor(benchmark::State& state) {
    hover_at(state, tolv::bench::editor_document_offset(document(), 1990, "bg-slate-8"));
}
BENCHMARK(BM_HoverColor)->Unit(benchmark::kMillisecond);

// A token with a variant prefix: the variant sentence as well.
void BM_HoverVariant(benchmark::State& state) {
    hover_at(state, tolv::bench::editor_document_offset(document(), 1991, "hover:text-sky"));
}
BENCHMARK(BM_HoverVariant)->Unit(benchmark::kMillisecond);

// A spacing token with a breakpoint inside a conditional expression.
void BM_HoverConditional(benchmark::State& state) {
    hover_at(state, tolv::bench::editor_document_offset(document(), 1994, "md:p-"));
}
BENCHMARK(BM_HoverConditional)->Unit(benchmark::kMillisecond);

// Outside every class-name string: the scan runs, nothing is described.
void BM_HoverOutsideClassName(benchmark::State& state) {
    hover_at(state, tolv::bench::editor_document_offset(document(), 1990, "<frame "));
}
BENCHMARK(BM_HoverOutsideClassName)->Unit(benchmark::kMillisecond);

// The description alone: a one-element document leaves little to scan.
void BM_HoverOneElement(benchmark::State& state) {
    static const std::string source = R"(<frame className="hover:bg-red-500/50" />)";
    hover_at(state, 20, source);
}
BENCHMARK(BM_HoverOneElement)->Unit(benchmark::kMicrosecond);

} // namespace
