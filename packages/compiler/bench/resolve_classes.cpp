// Resolving classes into a style record: a typical element of thirty classes, as the transform
// does per element, and single tokens, as the editor does on every keystroke. Hostile class
// strings (long runs of unknown variants, configurations with many custom variants) must cost
// time and memory in proportion to their size.

#include <benchmark/benchmark.h>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/class_resolution.hpp>
#include <tolv/class_token.hpp>
#include <tolv/config.hpp>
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

// One token of `count` variant prefixes, each named by `prefix(i)`, before `p-4`.
template <typename Prefix>
std::string token_of_prefixes(std::int64_t count, Prefix prefix) {
    std::string token;
    for (std::int64_t i = 0; i < count; ++i) {
        token += prefix(i);
        token += ':';
    }
    return token + "p-4";
}

void resolve_one_token(benchmark::State& state, const tolv::TailwindConfig& config,
                       std::string_view token) {
    std::size_t reported = 0;
    for (auto _ : state) {
        std::vector<tolv::Diagnostic> diagnostics;
        tolv::StyleIr style =
            tolv::resolve_class_tokens(std::span(&token, 1), config, "frame", diagnostics);
        benchmark::DoNotOptimize(style);
        reported = diagnostics.size();
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(token.size()) * state.iterations());
    state.counters["diagnostics"] = static_cast<double>(reported);
}

// `a:a:…:a:p-4`: the same unknown variant over and over.
void BM_ResolveRepeatedUnknownVariant(benchmark::State& state) {
    const std::string token = token_of_prefixes(state.range(0), [](std::int64_t) { return "a"; });
    resolve_one_token(state, tolv::default_config_ref(), token);
}
BENCHMARK(BM_ResolveRepeatedUnknownVariant)->RangeMultiplier(4)->Range(16, 16384)->Complexity();

// `v0:v1:…:p-4`: every prefix a different unknown variant.
void BM_ResolveDistinctUnknownVariants(benchmark::State& state) {
    const std::string token =
        token_of_prefixes(state.range(0), [](std::int64_t i) { return "v" + std::to_string(i); });
    resolve_one_token(state, tolv::default_config_ref(), token);
}
BENCHMARK(BM_ResolveDistinctUnknownVariants)->RangeMultiplier(4)->Range(16, 16384)->Complexity();

// Many classes with an unknown variant under a configuration of 2,000 custom variants: the list
// of supported variants that each report names is long.
void BM_ResolveUnknownVariantsUnderManyCustomVariants(benchmark::State& state) {
    tolv::TailwindConfig config = tolv::default_config_ref();
    for (int i = 0; i < 2000; ++i) {
        config.plugins.variants.emplace(
            "custom" + std::to_string(i),
            tolv::VariantDefinition{"State", tolv::AttributeValue{true}});
    }
    const std::vector<std::string> tokens(static_cast<std::size_t>(state.range(0)), "zz:p-4");
    for (auto _ : state) {
        std::vector<tolv::Diagnostic> diagnostics;
        tolv::StyleIr style = tolv::resolve_class_tokens(tokens, config, "frame", diagnostics);
        benchmark::DoNotOptimize(style);
        benchmark::DoNotOptimize(diagnostics);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ResolveUnknownVariantsUnderManyCustomVariants)
    ->RangeMultiplier(4)
    ->Range(4, 256)
    ->Complexity();

} // namespace
