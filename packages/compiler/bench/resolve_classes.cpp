// Resolving classes into a style record: a typical element of thirty classes, as the transform
// does per element, and single tokens, as the editor does on every keystroke.

#include <benchmark/benchmark.h>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <tolv/class_resolution.hpp>
#include <tolv/class_token.hpp>
#include <tolv/default_config.hpp>

namespace {

constexpr std::string_view kElement =
    "flex items-center justify-between gap-2 px-4 py-2 w-full h-12 bg-slate-800 "
    "hover:bg-slate-700 active:bg-slate-900 text-white text-sm font-semibold rounded-lg "
    "border border-slate-600 md:px-6 lg:h-14 max-sm:gap-1 dark:bg-black focus:ring-2 "
    "ring-blue-500 opacity-90 transition duration-200 z-10 shadow-md "
    "attr-[Selected=true]:bg-blue-600 w-[120px]";

// Tokens as an author types them: plain, with variants, composite, unknown and half-typed.
constexpr std::string_view kSingleTokens[] = {
    "bg-red-500/50", "hover:bg-blue-500", "w-10",    "translate-x-1/2", "grid-cols-3", "font-bold",
    "md:p-4",        "shadow-lg",         "bg-red-", "foo:bar",
};

void resolve_element(benchmark::State& state, std::optional<std::string_view> host) {
    const tolv::TailwindConfig& config = tolv::default_config_ref();
    const std::vector<std::string_view> tokens = tolv::tokenize_class_name(kElement);
    for (auto _ : state) {
        std::vector<tolv::Diagnostic> diagnostics;
        tolv::StyleIr style = tolv::resolve_class_tokens(tokens, config, host, diagnostics);
        benchmark::DoNotOptimize(style);
        benchmark::DoNotOptimize(diagnostics);
    }
    state.counters["classes"] = benchmark::Counter(
        static_cast<double>(tokens.size() * state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ResolveElementOfThirtyClasses(benchmark::State& state) {
    resolve_element(state, "textbutton");
}
BENCHMARK(BM_ResolveElementOfThirtyClasses);

void BM_ResolveElementWithoutHost(benchmark::State& state) {
    resolve_element(state, std::nullopt);
}
BENCHMARK(BM_ResolveElementWithoutHost);

void BM_ResolveSingleToken(benchmark::State& state) {
    const tolv::TailwindConfig& config = tolv::default_config_ref();
    const std::string_view& token = kSingleTokens[state.range(0)];
    for (auto _ : state) {
        std::vector<tolv::Diagnostic> diagnostics;
        tolv::StyleIr style =
            tolv::resolve_class_tokens(std::span(&token, 1), config, "frame", diagnostics);
        benchmark::DoNotOptimize(style);
        benchmark::DoNotOptimize(diagnostics);
    }
    state.SetLabel(std::string(token));
}
BENCHMARK(BM_ResolveSingleToken)->DenseRange(0, std::size(kSingleTokens) - 1);

} // namespace
