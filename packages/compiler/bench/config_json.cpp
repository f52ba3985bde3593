// Reading and writing the configuration as every editor request does: the built-in document
// (the largest configuration in practice) in the resolved and the input form.
#include <benchmark/benchmark.h>

#include <tolv/config.hpp>
#include <tolv/config_input.hpp>
#include <tolv/json/json_value.hpp>

#include "config/default_config_json.hpp"

namespace {

void read_resolved(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            tolv::TailwindConfig::deserialize(tolv::config::DEFAULT_CONFIG_JSON));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(tolv::config::DEFAULT_CONFIG_JSON.size()));
}
BENCHMARK(read_resolved);

void read_input_form(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            tolv::TailwindConfigInput::deserialize(tolv::config::DEFAULT_CONFIG_JSON));
    }
}
BENCHMARK(read_input_form);

void read_generic_value(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(tolv::json::Value::parse(tolv::config::DEFAULT_CONFIG_JSON));
    }
}
BENCHMARK(read_generic_value);

void write_resolved(benchmark::State& state) {
    const tolv::TailwindConfig config =
        *tolv::TailwindConfig::deserialize(tolv::config::DEFAULT_CONFIG_JSON);
    for (auto _ : state) {
        benchmark::DoNotOptimize(config.serialize());
    }
}
BENCHMARK(write_resolved);

// A value nested far below an unknown key is passed over in linear time.
void skip_deep_unknown_value(benchmark::State& state) {
    const auto depth = static_cast<std::size_t>(state.range(0));
    const std::string text =
        "{\"extra\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
    for (auto _ : state) {
        benchmark::DoNotOptimize(tolv::TailwindConfig::deserialize(text));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(skip_deep_unknown_value)->Range(1 << 10, 1 << 18)->Complexity(benchmark::oN);

} // namespace
