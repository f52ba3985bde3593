// Transforms each file of a list, for the check of the outputs against the TypeScript compiler
// (tests/node/transform-differential.mjs) and of the add-on's transform against this one
// (tests/node/addon/transform-equality.test.mjs).
//
//   tolv_transform_outputs <list-file> <output-dir>
//
// A file whose name starts with "vide_" is transformed for Vide, every other one for React, under
// the built-in theme. For the n-th file of the list (one path a line) it writes the output code to
// <output-dir>/<n>.tsx and one JSON line to standard output: {"output":"<name>", "configJson":
// the options given, then the rest of the result: "diagnostics", "changed", "ir",
// "needsRuntimeHost"}, with "unchanged":true first when the transform gave the input back with an
// error (a module that does not parse as TSX).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include <tolv/transform.hpp>

#include "diagnostic_json.hpp"

namespace {

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool failed(const tolv::TransformResult& result) {
    return std::any_of(result.diagnostics.begin(), result.diagnostics.end(),
                       [](const tolv::Diagnostic& d) { return d.level == "error"; });
}

nlohmann::ordered_json report_json(const tolv::TransformResult& result, const std::string& name,
                                   const std::string& config_json) {
    nlohmann::ordered_json report;
    if (failed(result)) {
        report["unchanged"] = true;
    }
    report["output"] = name;
    report["configJson"] = config_json;
    report["diagnostics"] = nlohmann::ordered_json::array();
    for (const tolv::Diagnostic& diagnostic : result.diagnostics) {
        report["diagnostics"].push_back(tolv::tools::diagnostic_json(diagnostic));
    }
    report["changed"] = result.changed;
    report["ir"] = result.ir;
    report["needsRuntimeHost"] = result.needsRuntimeHost;
    return report;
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
        const std::string name = std::to_string(index) + ".tsx";
        std::ofstream(out_dir / name, std::ios::binary) << result.code;
        std::cout << report_json(result, name, *options.configJson)
                         .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                  << '\n';
    }
    return 0;
}
