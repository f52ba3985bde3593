// Transforms each file of a list, for the check of the outputs against the TypeScript compiler
// (tests/node/transform-differential.mjs).
//
//   tolv_transform_outputs <list-file> <output-dir>
//
// A file whose name starts with "vide_" is transformed for Vide, every other one for React, under
// the built-in theme. For the n-th file of the list (one path a line) it writes the output to
// <output-dir>/<n>.tsx and one JSON line to standard output: {"output":"<name>"}, or
// {"unchanged":true} when the transform gave the input back with an error (a module that does
// not parse as TSX).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include <tolv/transform.hpp>

namespace {

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool failed(const tolv::TransformResult& result) {
    return std::any_of(result.diagnostics.begin(), result.diagnostics.end(),
                       [](const tolv::Diagnostic& d) { return d.level == "error"; });
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tolv_transform_outputs <list-file> <output-dir>\n";
        return 2;
    }
    std::ifstream list(argv[1]);
    const std::filesystem::path out_dir(argv[2]);
    std::size_t index = 0;
    for (std::string path; std::getline(list, path); ++index) {
        const bool vide = std::filesystem::path(path).filename().string().starts_with("vide_");
        const tolv::TransformOptions options{vide ? R"({"framework":"vide","theme":{"extend":{}}})"
                                                  : R"({"theme":{"extend":{}}})"};
        const tolv::TransformResult result = tolv::transform_impl(read_file(path), options);
        if (failed(result)) {
            std::cout << "{\"unchanged\":true}\n";
            continue;
        }
        const std::string name = std::to_string(index) + ".tsx";
        std::ofstream(out_dir / name, std::ios::binary) << result.code;
        std::cout << "{\"output\":\"" << name << "\"}\n";
    }
    return 0;
}
