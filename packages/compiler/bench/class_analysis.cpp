// Analysing one line of typical classes, as the editor does on every keystroke: split the class
// string, expand each token through the plugin utilities, analyse every resulting class.

#include <benchmark/benchmark.h>
#include <string_view>

#include <tolv/class_analysis.hpp>
#include <tolv/class_token.hpp>
#include <tolv/default_config.hpp>
#include <tolv/plugin_expansion.hpp>

namespace {

// The same line of classes as the element in the resolve benchmark: plain utilities, pseudo-state
// and breakpoint variants, an attribute variant with a bracketed argument and an arbitrary width,
// so the analysis meets more than one kind of token.
constexpr std::string_view kLine =
    "flex items-center justify-between gap-2 px-4 py-2 w-full h-12 bg-slate-800 "
    "hover:bg-slate-700 active:bg-slate-900 text-white text-sm font-semibold rounded-lg "
    "border border-slate-600 md:px-6 lg:h-14 max-sm:gap-1 dark:bg-black focus:ring-2 "
    "ring-blue-500 opacity-90 transition duration-200 z-10 shadow-md "
    "attr-[Selected=true]:bg-blue-600 w-[120px]";

void analyse_line(benchmark::State& state, const tolv::TailwindConfig& config) {
    // Built once, before the timed loop, so constructing the registry from the configuration is
    // not measured; it must stay alive for every analyse call below.
    const tolv::VariantRegistry registry(config);
    // Totals analysed classes over all iterations; the kIsRate counter below divides that total by
    // the run time to report classes per second.
    std::size_t classes = 0;
    for (auto _ : state) {
        // The line is split again on every iteration, so splitting is timed together with
        // expansion and analysis.
        for (const std::string_view token : tolv::tokenize_class_name(kLine)) {
            for (const auto& record : tolv::expand_class_token(token, config)) {
                // Only records that are classes are analysed and counted; any other record from
                // the expansion is passed over.
                if (const auto* cls = record.as_class()) {
                    auto analyzed = tolv::analyze_class_token(cls->token, registry);
                    benchmark::DoNotOptimize(analyzed);
                    ++classes;
                }
            }
        }
    }
    state.counters["classes"] =
        benchmark::Counter(static_cast<double>(classes), benchmark::Counter::kIsRate);
}

void BM_AnalyseLineOfThirtyClasses(benchmark::State& state) {
    analyse_line(state, tolv::default_config_ref());
}
BENCHMARK(BM_AnalyseLineOfThirtyClasses);

void BM_AnalyseLineWithPlugins(benchmark::State& state) {
    // A clone, so adding plugin utilities does not change the shared default configuration used by
    // the first benchmark.
    auto config = tolv::default_config_ref().clone();
    config.plugins.utilities.emplace("btn", tolv::PluginUtility{std::string("px-4 py-2 rounded")});
    // card names btn, so a card token would expand through two levels; the line itself uses
    // neither name, so the difference from the first benchmark is the cost of a larger utility
    // table for tokens that miss it.
    config.plugins.utilities.emplace("card", tolv::PluginUtility{std::string("btn shadow-md")});
    analyse_line(state, config);
}
BENCHMARK(BM_AnalyseLineWithPlugins);

} // namespace
