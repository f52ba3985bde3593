#include "module_fixture_update.hpp"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "module_fixture.hpp"
#include "syntax/parser.hpp"

namespace tolv::transform {
namespace {

// One case's new expected files: its output is the head, a marker line for each preamble constant
// and the tail.
struct Outcome {
    std::string name;
    std::vector<std::string> previous_preambles;
    std::string head;
    std::vector<std::string> constants;
    std::string tail;
    ExpectedModule expected;
};

// Where the preamble constants of the output of a module start, one an item, and where the module's
// own items start. The transform puts the preamble's items before the module's own, so the items
// the output has beyond those of the input are the preamble; its imports stay in the expected
// output, where they tell what the module needs.
std::vector<std::size_t> preamble_constant_starts(const std::string& input,
                                                  const std::string& code) {
    syntax::Arena arena;
    const syntax::ParseResult in = syntax::parse_module(input, arena);
    const syntax::ParseResult out = syntax::parse_module(code, arena);
    if (!in.ok() || !out.ok()) {
        return {0};
    }
    const syntax::NodeList& items = out.root->as<syntax::Module>().body;
    const std::size_t own = in.root->as<syntax::Module>().body.size();
    const std::size_t added = items.size() > own ? items.size() - own : 0;
    std::size_t item = 0;
    while (item < added && items[item]->is<syntax::ImportDecl>()) {
        ++item;
    }
    std::vector<std::size_t> starts;
    for (; item <= added; ++item) {
        starts.push_back(item < items.size() ? items[item]->span.start : code.size());
    }
    return starts;
}

std::vector<std::string> previous_preambles(const std::string& name) {
    try {
        return marked_preambles(read_expected_module(name).output);
    } catch (const std::exception&) {
        return {}; // a new case, or expected files about to be written anew
    }
}

Outcome outcome_of(const std::string& name) {
    const ModuleFixture fixture = read_module_fixture(name);
    TransformResult result = transform_fixture(fixture);
    const std::vector<std::size_t> starts = preamble_constant_starts(fixture.input, result.code);
    Outcome outcome{name,
                    previous_preambles(name),
                    result.code.substr(0, starts.front()),
                    {},
                    result.code.substr(starts.back()),
                    {{},
                     std::move(result.diagnostics),
                     std::move(result.ir),
                     result.changed,
                     result.needsRuntimeHost}};
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        outcome.constants.push_back(result.code.substr(starts[i], starts[i + 1] - starts[i]));
    }
    return outcome;
}

bool expected_by_some_case(const std::vector<Outcome>& outcomes, const std::string& constant) {
    return std::ranges::any_of(outcomes, [&](const Outcome& outcome) {
        return std::ranges::find(outcome.constants, constant) != outcome.constants.end();
    });
}

// Names each preamble constant and writes the marker lines into the outputs. A file that already
// holds the constant keeps its name. A constant new to the files takes the name its case had in
// that place, so that a changed constant shows as a change of its file; when another constant
// kept or took that name, it takes the case's own name.
std::map<std::string, std::string> name_preambles(std::vector<Outcome>& outcomes,
                                                  const std::map<std::string, std::string>& files) {
    std::map<std::string, std::string> names; // constant -> name
    std::set<std::string> taken;
    for (const auto& [name, constant] : files) {
        if (!names.contains(constant) && expected_by_some_case(outcomes, constant)) {
            names.emplace(constant, name);
            taken.insert(name);
        }
    }
    for (Outcome& outcome : outcomes) {
        std::string markers;
        for (std::size_t i = 0; i < outcome.constants.size(); ++i) {
            const std::string& constant = outcome.constants[i];
            if (!names.contains(constant)) {
                std::string name = i < outcome.previous_preambles.size()
                                       ? outcome.previous_preambles[i]
                                       : outcome.name;
                if (taken.contains(name)) {
                    name = outcome.name;
                }
                for (int n = 2; taken.contains(name); ++n) {
                    name = outcome.name + "_" + std::to_string(n);
                }
                names.emplace(constant, name);
                taken.insert(name);
            }
            markers += preamble_marker(names.at(constant));
        }
        outcome.expected.output = outcome.head + markers + outcome.tail;
    }
    return names;
}

void update_module_fixtures() {
    std::vector<Outcome> outcomes;
    for (const std::string& name : module_case_names()) {
        outcomes.push_back(outcome_of(name));
    }
    const std::map<std::string, std::string> files = read_preambles();
    const std::map<std::string, std::string> names = name_preambles(outcomes, files);
    std::set<std::string> kept;
    for (const auto& [text, name] : names) {
        const auto file = files.find(name);
        if (file == files.end() || file->second != text) {
            write_preamble(name, text);
        }
        kept.insert(name);
    }
    for (const auto& [name, text] : files) {
        if (!kept.contains(name)) {
            remove_preamble(name);
        }
    }
    for (const Outcome& outcome : outcomes) {
        write_expected_module(outcome.name, outcome.expected);
    }
}

} // namespace

void update_module_fixtures_if_asked() {
    const char* asked = std::getenv("TOLV_UPDATE_FIXTURES");
    static const bool updated =
        asked != nullptr && std::string_view(asked) == "1" && (update_module_fixtures(), true);
    static_cast<void>(updated);
}

} // namespace tolv::transform
