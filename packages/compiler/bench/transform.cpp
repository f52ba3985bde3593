// The transform of a typical UI module (about 300 lines, 60 elements with a className: static
// classes, variants, conditional classes, components, opacity) against our own parse and print
// of the same module, which is the floor of any transform. With TOLV_CORPUS_LIST set (one path a
// line, as for the syntax benchmark), also the transform's throughput over that corpus.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <tolv/transform.hpp>

#include "syntax/parser.hpp"
#include "syntax/printer.hpp"

namespace {

// One panel component: 12 lines of elements, 6 with a className.
std::string panel(int n) {
    // n keeps each panel's function name and label text distinct across the ten copies.
    const std::string id = std::to_string(n);
    // Each panel holds six className attributes: static strings with arbitrary sizes, hover and
    // active variants, a ternary, a component with opacity inside a map callback, and an array
    // with a && condition.
    return "export function Panel" + id +
           "({ open, items, title }: PanelProps) {\n"
           "    const [selected, setSelected] = useState(0);\n"
           "    return (\n"
           "        <frame className=\"flex flex-col gap-4 p-6 w-[640px] h-[480px] bg-slate-900 "
           "rounded-xl border-2 border-slate-700\">\n"
           "            <textlabel className=\"text-2xl font-bold text-white uppercase\" "
           "Text=\"Panel " +
           id +
           "\" />\n"
           "            <textbutton className=\"w-10 h-10 rounded-lg bg-slate-700 "
           "hover:bg-red-600 active:bg-red-700 text-white\" Text=\"X\" />\n"
           "            <frame className={open ? \"h-14 px-4 bg-emerald-500\" : \"h-10 "
           "bg-slate-800\"}>\n"
           "                {items.map((item) => (\n"
           "                    <Row key={item.id} className=\"opacity-50 p-2\" item={item} />\n"
           "                ))}\n"
           "            </frame>\n"
           "            <frame className={[\"rounded-lg shadow-lg\", selected > 0 && "
           "\"bg-sky-500\"]}>\n"
           "                <textlabel Text={title} />\n"
           "            </frame>\n"
           "        </frame>\n"
           "    );\n"
           "}\n"
           "\n";
}

// Built once: imports and an interface, then ten panels, which gives the sixty className elements
// counted above.
const std::string& typical_module() {
    static const std::string text = [] {
        std::string module = "import React, { useState } from \"@rbxts/react\";\n"
                             "import { Row } from \"./row\";\n\n"
                             "interface PanelProps {\n    open: boolean;\n    items: Item[];\n"
                             "    title: string;\n}\n\n";
        for (int i = 0; i < 10; ++i) {
            module += panel(i);
        }
        return module;
    }();
    return text;
}

void BM_TransformTypicalModule(benchmark::State& state) {
    const std::string& text = typical_module();
    for (auto _ : state) {
        // The transform works from the source text alone on each iteration; only the output's data
        // pointer is passed to DoNotOptimize, so the result is not optimised away.
        tolv::TransformResult result = tolv::transform_impl(text, std::nullopt);
        benchmark::DoNotOptimize(result.code.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// The same text is parsed and printed without any transform, so the gap between this benchmark and
// the one above is the transform's own work.
void BM_ParsePrintTypicalModule(benchmark::State& state) {
    const std::string& text = typical_module();
    for (auto _ : state) {
        tolv::syntax::Arena arena;
        const tolv::syntax::ParseResult parsed = tolv::syntax::parse_module(text, arena);
        tolv::syntax::PrintResult printed =
            tolv::syntax::print_module(parsed.root->as<tolv::syntax::Module>());
        benchmark::DoNotOptimize(printed.text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Loaded like the syntax corpus, but only the text is kept; no parse options are stored, because
// transform_impl takes the source alone.
const std::vector<std::string>& corpus() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> loaded;
        const char* list_path = std::getenv("TOLV_CORPUS_LIST");
        if (list_path == nullptr) {
            return loaded;
        }
        std::ifstream list(list_path);
        for (std::string path; std::getline(list, path);) {
            std::ifstream in(path, std::ios::binary);
            // A path must open and end in .ts or .tsx; a name such as types.d.ts passes the .ts
            // test, so the third test is what leaves declaration files out.
            if (in && (path.ends_with(".ts") || path.ends_with(".tsx")) &&
                !path.ends_with(".d.ts")) {
                loaded.emplace_back(std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>());
            }
        }
        return loaded;
    }();
    return files;
}

// Every loaded file is transformed and counted in bytes on each iteration, whether or not it
// parses, unlike the syntax benchmark, which counts only files that parse.
void BM_TransformCorpus(benchmark::State& state) {
    const auto& files = corpus();
    if (files.empty()) {
        state.SkipWithError("set TOLV_CORPUS_LIST to a file listing the corpus (one path a line)");
        return;
    }
    std::int64_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& file : files) {
            tolv::TransformResult result = tolv::transform_impl(file, std::nullopt);
            benchmark::DoNotOptimize(result.code.data());
            bytes += static_cast<std::int64_t>(file.size());
        }
    }
    state.SetBytesProcessed(bytes);
    state.counters["files"] = static_cast<double>(files.size());
}

// The typical module is reported in microseconds and the corpus in milliseconds, since a whole
// corpus pass takes far longer than a single module.
BENCHMARK(BM_TransformTypicalModule)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParsePrintTypicalModule)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TransformCorpus)->Unit(benchmark::kMillisecond);

} // namespace
