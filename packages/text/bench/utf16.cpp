// The walks that turn byte offsets into editor offsets and back, over 64 KB of text in each
// script a screen module is written in: ASCII code, Cyrillic, Japanese and emoji, and a mix.

#include <benchmark/benchmark.h>
#include <string>

#include <tolv/text/utf16.hpp>
#include <tolv/text/utf8.hpp>

namespace {

std::string filled(std::string_view piece) {
    std::string text;
    while (text.size() < 64 * 1024) {
        text += piece;
    }
    return text;
}

const std::string kAscii = filled("<frame className=\"flex-col gap-2 p-4\" />\n");
const std::string kCyrillic = filled("Привет, мир! ");
const std::string kJapanese = filled("設定を保存する。");
const std::string kEmoji = filled("😀🎉");
const std::string kMixed = filled("<textlabel Text=\"Привет 日本 😀\" className=\"p-4\" />\n");

void set_bytes(benchmark::State& state, const std::string& text) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// A walk over the whole text.
void BM_Walk(benchmark::State& state, std::size_t (*walk)(std::string_view),
             const std::string& text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(walk(text));
    }
    set_bytes(state, text);
}
BENCHMARK_CAPTURE(BM_Walk, utf16_length / ascii, tolv::text::utf16_length, kAscii);
BENCHMARK_CAPTURE(BM_Walk, utf16_length / cyrillic, tolv::text::utf16_length, kCyrillic);
BENCHMARK_CAPTURE(BM_Walk, utf16_length / japanese, tolv::text::utf16_length, kJapanese);
BENCHMARK_CAPTURE(BM_Walk, utf16_length / emoji, tolv::text::utf16_length, kEmoji);
BENCHMARK_CAPTURE(BM_Walk, utf16_length / mixed, tolv::text::utf16_length, kMixed);
BENCHMARK_CAPTURE(BM_Walk, valid_utf8_prefix_length / ascii, tolv::text::valid_utf8_prefix_length,
                  kAscii);
BENCHMARK_CAPTURE(BM_Walk, valid_utf8_prefix_length / mixed, tolv::text::valid_utf8_prefix_length,
                  kMixed);

// The byte of the last character: the whole text is walked.
void BM_Utf16ToByteOffset(benchmark::State& state, const std::string& text) {
    const std::size_t last = tolv::text::utf16_length(text) - 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tolv::text::utf16_to_byte_offset(text, last));
    }
    set_bytes(state, text);
}
BENCHMARK_CAPTURE(BM_Utf16ToByteOffset, ascii, kAscii);
BENCHMARK_CAPTURE(BM_Utf16ToByteOffset, mixed, kMixed);

} // namespace
