#include "module_fixture.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unistd.h>

#include <tolv/transform.hpp>

#include "../../tools/diagnostic_json.hpp"
#include "test_files.hpp"

namespace tolv::transform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

fs::path cases_dir() {
    return fs::path(TOLV_TEST_DATA) / "modules" / "cases";
}

fs::path preambles_dir() {
    return fs::path(TOLV_TEST_DATA) / "modules" / "preambles";
}

fs::path preamble_file(const std::string& name) {
    return preambles_dir() / (name + ".tsx");
}

constexpr std::string_view kMarker = "// preamble: ";

// The name a marker line gives; nothing for any other line.
std::optional<std::string> marker_name(std::string_view line) {
    if (!line.starts_with(kMarker)) {
        return std::nullopt;
    }
    line.remove_prefix(kMarker.size());
    if (line.ends_with('\n')) {
        line.remove_suffix(1);
    }
    return std::string(line);
}

// Calls `visit` with each line of an expected output, its line feed included, and the name the
// line gives when it is a marker. Markers stand only among the import lines that open the output,
// where the preamble constants go: further down, JSX text or a template could hold such a line.
template <class Visit>
void each_output_line(const std::string& output, Visit visit) {
    bool head = true;
    for (std::size_t start = 0; start < output.size();) {
        const std::size_t end = std::min(output.find('\n', start), output.size() - 1) + 1;
        const std::string_view line = std::string_view(output).substr(start, end - start);
        const std::optional<std::string> name = head ? marker_name(line) : std::nullopt;
        head = head && (name || line.starts_with("import "));
        visit(line, name);
        start = end;
    }
}

std::string read_required(const fs::path& file) {
    if (!fs::exists(file)) {
        throw std::runtime_error(file.string() +
                                 " is missing; TOLV_UPDATE_FIXTURES=1 writes the expected files");
    }
    return read_file(file);
}

// Through a file of its own, so that a test program running alongside never reads half of it.
void write_file(const fs::path& file, const std::string& text) {
    fs::path partial = file;
    partial += ".partial-" + std::to_string(::getpid());
    std::ofstream(partial, std::ios::binary) << text;
    fs::rename(partial, file);
}

// Indented JSON in which a nested object or array holding no other keeps to one line, so that a
// style record reads one property a line.
void write_json(std::string& out, const Json& value, const std::string& indent = "") {
    const bool nested = !indent.empty();
    const bool flat = std::ranges::none_of(
        value, [](const Json& child) { return child.is_structured() && !child.empty(); });
    if (!value.is_structured() || (nested && flat)) {
        out += value.dump();
        return;
    }
    const std::string inner = indent + "  ";
    const char* separator = value.is_object() ? "{\n" : "[\n";
    for (const auto& item : value.items()) {
        out += separator + inner;
        separator = ",\n";
        if (value.is_object()) {
            out += Json(item.key()).dump() + ": ";
        }
        write_json(out, item.value(), inner);
    }
    out += "\n";
    out += indent + (value.is_object() ? "}" : "]");
}

Diagnostic diagnostic_of(const Json& json) {
    Diagnostic diagnostic{json.at("level"), json.at("code"), json.at("message"), std::nullopt,
                          std::nullopt};
    if (json.contains("token")) {
        diagnostic.token = json["token"].get<std::string>();
    }
    if (json.contains("range")) {
        diagnostic.range = EditorRange{json["range"].at("start"), json["range"].at("end")};
    }
    return diagnostic;
}

} // namespace

std::vector<std::string> module_case_names() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(cases_dir())) {
        if (entry.is_directory()) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

ModuleFixture read_module_fixture(const std::string& name) {
    const fs::path dir = cases_dir() / name;
    ModuleFixture fixture{read_required(dir / "input.tsx"), std::nullopt};
    if (fs::exists(dir / "config.json")) {
        // The line feed that ends the file is not part of the configuration text.
        std::string config = read_file(dir / "config.json");
        if (config.ends_with('\n')) {
            config.pop_back();
        }
        fixture.config = std::move(config);
    }
    return fixture;
}

TransformResult transform_fixture(const ModuleFixture& fixture) {
    return transform_impl(fixture.input, fixture.config
                                             ? std::optional(TransformOptions{fixture.config})
                                             : std::nullopt);
}

ExpectedModule read_expected_module(const std::string& name) {
    const fs::path dir = cases_dir() / name;
    const Json result = Json::parse(read_required(dir / "result.json"));
    ExpectedModule expected;
    expected.output = read_required(dir / "output.tsx");
    for (const Json& diagnostic : result.at("diagnostics")) {
        expected.diagnostics.push_back(diagnostic_of(diagnostic));
    }
    for (const Json& record : result.at("ir")) {
        expected.ir.push_back(record.dump());
    }
    expected.changed = result.at("changed");
    expected.needs_runtime_host = result.at("needsRuntimeHost");
    return expected;
}

void write_expected_module(const std::string& name, const ExpectedModule& expected) {
    Json result = {{"changed", expected.changed},
                   {"needsRuntimeHost", expected.needs_runtime_host},
                   {"diagnostics", Json::array()}};
    for (const Diagnostic& diagnostic : expected.diagnostics) {
        result["diagnostics"].push_back(tools::diagnostic_json(diagnostic));
    }
    // Records are written out in full so that a changed property shows as one changed line.
    result["ir"] = Json::array();
    for (const std::string& record : expected.ir) {
        result["ir"].push_back(Json::parse(record));
    }
    const fs::path dir = cases_dir() / name;
    write_file(dir / "output.tsx", expected.output);
    std::string text;
    write_json(text, result);
    write_file(dir / "result.json", text + "\n");
}

std::map<std::string, std::string> read_preambles() {
    std::map<std::string, std::string> preambles;
    for (const fs::directory_entry& entry : fs::directory_iterator(preambles_dir())) {
        if (entry.path().extension() == ".tsx") {
            preambles.emplace(entry.path().stem().string(), read_file(entry.path()));
        }
    }
    return preambles;
}

void write_preamble(const std::string& name, const std::string& text) {
    write_file(preamble_file(name), text);
}

void remove_preamble(const std::string& name) {
    std::error_code ignored; // another test program may have removed it already
    fs::remove(preamble_file(name), ignored);
}

std::string preamble_marker(const std::string& name) {
    return std::string(kMarker) + name + "\n";
}

std::vector<std::string> marked_preambles(const std::string& output) {
    std::vector<std::string> names;
    each_output_line(output, [&](std::string_view, const std::optional<std::string>& name) {
        if (name) {
            names.push_back(*name);
        }
    });
    return names;
}

TransformResult expected_result(const ExpectedModule& expected,
                                const std::map<std::string, std::string>& preambles) {
    std::string code;
    each_output_line(
        expected.output, [&](std::string_view line, const std::optional<std::string>& name) {
            if (!name) {
                code += line;
                return;
            }
            const auto preamble = preambles.find(*name);
            if (preamble == preambles.end()) {
                throw std::runtime_error("no preamble file " + preamble_file(*name).string());
            }
            code += preamble->second;
        });
    return TransformResult{std::move(code), expected.diagnostics, expected.changed, expected.ir,
                           expected.needs_runtime_host};
}

} // namespace tolv::transform
