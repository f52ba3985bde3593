#pragma once

// The whole-module cases of the transform, kept as files so that an expected module reads as a
// module and every change to it shows in the diff. Each case is a folder under
// data/modules/cases. The constants of the run-time preamble, which embed the configuration, are
// kept once per variant under data/modules/preambles, and an expected module names each one it
// holds in a marker line (data/modules/README.md).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <tolv/library_records.hpp>

namespace tolv::transform {

// What a case gives the transform.
struct ModuleFixture {
    std::string input;
    // Absent: the transform is called without options.
    std::optional<std::string> config;
};

// What a case expects back. The code is `output` with each marker line replaced by the preamble
// constant it names.
struct ExpectedModule {
    std::string output;
    std::vector<Diagnostic> diagnostics;
    std::vector<std::string> ir;
    bool changed = false;
    bool needs_runtime_host = false;
};

// The case folder names, sorted; each is also the name of its test.
std::vector<std::string> module_case_names();

ModuleFixture read_module_fixture(const std::string& name);
TransformResult transform_fixture(const ModuleFixture& fixture);

// Throws when the case has no expected files yet.
ExpectedModule read_expected_module(const std::string& name);
void write_expected_module(const std::string& name, const ExpectedModule& expected);

// The line that stands for the preamble constant `name` in an expected output.
std::string preamble_marker(const std::string& name);
// The names in the marker lines of an expected output, in order.
std::vector<std::string> marked_preambles(const std::string& output);

// Every preamble file, by name.
std::map<std::string, std::string> read_preambles();
void write_preamble(const std::string& name, const std::string& text);
void remove_preamble(const std::string& name);

// The result the case expects, with the marked preamble constants in their places.
TransformResult expected_result(const ExpectedModule& expected,
                                const std::map<std::string, std::string>& preambles);

} // namespace tolv::transform
