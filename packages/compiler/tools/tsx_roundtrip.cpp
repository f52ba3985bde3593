// Parses and prints each file of a list, for the differential test against the TypeScript
// compiler (tests/node/differential.mjs).
//
//   tolv_tsx_roundtrip <list-file> <output-dir>
//
// For the n-th file of the list (one path a line) it writes the printed text to
// <output-dir>/<n><extension> and one JSON line to standard output: {"output":"<name>"} when
// the file parsed, printed, and its print parsed again and printed the same, or
// {"stage":"parse|print|reparse|idempotence","message":"..."} at the first step that failed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <variant>

#include "syntax/parser.hpp"
#include "syntax/printer.hpp"
#include "syntax/source_map.hpp"

namespace {

using namespace tolv::syntax;

std::string json_string(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Gives nullopt only when the file cannot be opened; main then stops the whole run with status 2
// instead of writing a report line.
std::optional<std::string> read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stage names the step at which the round trip stopped; main writes both fields as they are
// into one JSON line.
struct Failure {
    std::string stage;
    std::string message;
};

// Turns the byte offset where the error starts into line and column through the registered file,
// so the message reads like "3:7: <message>".
std::string describe(const SourceFile& file, const ParseError& error) {
    const LineColumn at = file.line_column_of_offset(error.span.start);
    return std::to_string(at.line) + ":" + std::to_string(at.column) + ": " + error.message;
}

// Parses the text (registered the way the transform registers its input) and prints it.
std::variant<std::string, Failure>
parse_and_print(const std::string& text, const ParseOptions& options, const std::string& stage) {
    SourceMap map;
    const SourceFile* registered = map.register_file_if_fits("input.tsx", text);
    // A text too large to register is reported at 1:1 under the caller's stage, as no position
    // inside it can be given.
    if (registered == nullptr) {
        return Failure{stage, "1:1: " + std::string(kInputTooLargeMessage)};
    }
    const SourceFile& file = *registered;
    Arena arena;
    const ParseResult parsed = parse_module(file.text(), arena, options);
    // A fatal error wins over the list of recovered errors, and of that list only the first is
    // reported, so each file yields one message.
    if (parsed.fatal) {
        return Failure{stage, describe(file, *parsed.fatal)};
    }
    if (!parsed.errors.empty()) {
        return Failure{stage, describe(file, parsed.errors.front())};
    }
    PrintResult printed = print_module(parsed.root->as<Module>());
    // A print failure is tagged "print" whichever stage was passed in, so it also covers printing
    // the reparsed text.
    if (!printed.ok()) {
        return Failure{"print", *printed.error};
    }
    return std::move(printed.text);
}

// Parses and prints, then parses that print and prints it again; the two prints must match byte
// for byte. On success the first print is returned.
std::variant<std::string, Failure> round_trip(const std::string& text,
                                              const ParseOptions& options) {
    auto first = parse_and_print(text, options, "parse");
    if (const auto* failure = std::get_if<Failure>(&first)) {
        return *failure;
    }
    const std::string& printed = std::get<std::string>(first);
    auto second = parse_and_print(printed, options, "reparse");
    if (const auto* failure = std::get_if<Failure>(&second)) {
        return *failure;
    }
    if (std::get<std::string>(second) != printed) {
        const std::string& again = std::get<std::string>(second);
        // At the first differing byte, or at the shorter length when one print is a prefix of the
        // other.
        std::size_t at = 0;
        while (at < printed.size() && at < again.size() && printed[at] == again[at]) {
            ++at;
        }
        // Shows up to 40 bytes before the difference and 40 after. For a difference at byte 100
        // both excerpts cover bytes 60 to 139; near the start they begin at byte 0.
        const std::size_t from = at < 40 ? 0 : at - 40;
        return Failure{"idempotence", "second print differs at byte " + std::to_string(at) +
                                          ": first ..." + printed.substr(from, 80) +
                                          "... second ..." + again.substr(from, 80) + "..."};
    }
    return first;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tolv_tsx_roundtrip <list-file> <output-dir>\n";
        return 2;
    }
    std::ifstream list(argv[1]);
    if (!list) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 2;
    }
    const std::filesystem::path output_dir = argv[2];
    std::string path;
    // The index advances for every listed path, including failed ones, so output names follow
    // positions in the list and failures leave gaps in the numbering.
    for (int index = 0; std::getline(list, path); ++index) {
        const std::optional<std::string> text = read_file(path);
        if (!text) {
            std::cerr << "cannot read " << path << '\n';
            return 2;
        }
        // The parse options are chosen from the path, the same way for the parse and the reparse.
        auto result = round_trip(*text, options_for_file(path));
        // A failed file gets its report line but no output file.
        if (const auto* failure = std::get_if<Failure>(&result)) {
            std::cout << "{\"stage\":" << json_string(failure->stage)
                      << ",\"message\":" << json_string(failure->message) << "}\n";
            continue;
        }
        // The name keeps the input's extension: the third path "src/a.ts" (index 2) is written as
        // "2.ts".
        const std::string name =
            std::to_string(index) + std::filesystem::path(path).extension().string();
        std::ofstream out(output_dir / name, std::ios::binary);
        out << std::get<std::string>(result);
        // A failed write stops the whole run with status 2, so a report line naming a file is
        // never printed for a file that was not written.
        if (!out) {
            std::cerr << "cannot write " << (output_dir / name).string() << '\n';
            return 2;
        }
        std::cout << "{\"output\":" << json_string(name) << "}\n";
    }
    return 0;
}
