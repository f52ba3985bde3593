// Text that is not ASCII takes the slow road of every walk that counts characters: the class
// token offsets, the class-name contexts, the front end's identifiers, string escapes and error
// columns. A 2,000-line module of Cyrillic, Japanese and emoji labels and names, and a class
// string of arbitrary values in the same scripts.

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include <tolv/class_name_contexts.hpp>
#include <tolv/class_token.hpp>
#include <tolv/library.hpp>

#include "syntax/arena.hpp"
#include "syntax/parser.hpp"
#include "syntax/printer.hpp"
#include "syntax/source_map.hpp"

namespace {

constexpr std::string_view kLines[] = {
    R"(<textlabel className="text-white px-3 font-['Шрифт']" Text="Привет, мир — добро пожаловать" />)",
    R"(<textbutton className="bg-blue-600 content-['日本語'] rounded-md" Text="設定を保存する 😀🎉" />)",
    R"(<frame className="gap-2 p-4 before:content-['→ далее']" />)",
    R"(<textlabel className="text-sm" Text={名前 + "さん、こんにちは"} />)",
};

const std::string& document() {
    static const std::string source = [] {
        std::string text = "const 名前 = \"Ёжик\";\nexport const Экран = () => (\n\t<>\n";
        for (std::size_t i = 0; i < 2000; ++i) {
            text += "\t\t";
            text += kLines[i % std::size(kLines)];
            text += '\n';
        }
        return text + "\t</>\n);\n";
    }();
    return source;
}

const std::string& class_string() {
    static const std::string text = [] {
        std::string classes;
        for (int i = 0; i < 200; ++i) {
            classes += "px-4 content-['Привет мир'] text-[日本語] before:content-['😀🎉'] ";
        }
        return classes;
    }();
    return text;
}

void BM_TokenizeNonAscii(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(tolv::tokenize_class_name_with_ranges(class_string(), 0));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * class_string().size()));
}
BENCHMARK(BM_TokenizeNonAscii);

void BM_ClassNameContextsNonAscii(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(tolv::collect_class_name_contexts(document()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document().size()));
}
BENCHMARK(BM_ClassNameContextsNonAscii)->Unit(benchmark::kMillisecond);

// The character scan: the same module cut short so that it does not parse.
void BM_ClassNameContextsLexicalNonAscii(benchmark::State& state) {
    const std::string broken = document() + "\nconst broken = <";
    for (auto _ : state) {
        benchmark::DoNotOptimize(tolv::collect_class_name_contexts(broken));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * broken.size()));
}
BENCHMARK(BM_ClassNameContextsLexicalNonAscii)->Unit(benchmark::kMillisecond);

void BM_ClassTokensNonAscii(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(tolv::get_class_tokens(document()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document().size()));
}
BENCHMARK(BM_ClassTokensNonAscii)->Unit(benchmark::kMillisecond);

void BM_ParsePrintNonAscii(benchmark::State& state) {
    for (auto _ : state) {
        tolv::syntax::Arena arena;
        const tolv::syntax::ParseResult result =
            tolv::syntax::parse_module(document(), arena, tolv::syntax::tsx_options());
        benchmark::DoNotOptimize(
            tolv::syntax::print_module(result.root->as<tolv::syntax::Module>()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document().size()));
}
BENCHMARK(BM_ParsePrintNonAscii)->Unit(benchmark::kMillisecond);

// The display column of the end of every line, as many diagnostics on one module need.
void BM_LineColumnsNonAscii(benchmark::State& state) {
    const tolv::syntax::SourceFile file("input.tsx", document(), 0);
    std::vector<std::uint32_t> offsets;
    for (std::size_t at = document().find('\n'); at != std::string::npos;
         at = document().find('\n', at + 1)) {
        offsets.push_back(static_cast<std::uint32_t>(at));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(file.line_columns_of_offsets(offsets));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document().size()));
}
BENCHMARK(BM_LineColumnsNonAscii)->Unit(benchmark::kMillisecond);

} // namespace
