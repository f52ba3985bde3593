// Code actions: sorting the classes of a document, and quick fixes for the server's own
// diagnostics.

#include <tolv/library.hpp>

#include "params.hpp"
#include "quickfix.hpp"
#include "server.hpp"
#include "token_split.hpp"
#include "translate.hpp"

namespace tolv::lsp {

namespace {

// Quick fixes rank every completion label against a token: bound the work a request can ask for.
constexpr std::size_t kMaxFixedDiagnostics = 200;
// Tokens longer than this get only the Remove fix, because ranking every completion label against
// them is skipped below.
constexpr std::size_t kMaxFixedTokenBytes = 256;
// The number of suggestions asked of replacement_texts for each diagnostic; each one it returns
// becomes one Replace action.
constexpr std::size_t kUtilitySuggestions = 3;

// Which of the two action families the request's `only` filter lets through.
struct AskedFor {
    bool sort = false;
    bool fixes = false;
};

// A missing or null `only` allows both families, and an empty kind allows both as well. For
// example, ["quickfix"] gives fixes only, while ["source.organizeImports"] gives neither, and
// code_action then answers null. An `only` that is present but not an array is rejected with
// InvalidParams.
AskedFor asked_for(const Json& context) {
    // A context that is not an object is treated as if `only` were absent.
    const auto only = context.is_object() ? context.find("only") : context.end();
    if (only == context.end() || only->is_null()) {
        return {true, true};
    }
    if (!only->is_array()) {
        throw InvalidParams("invalid type: expected a sequence for `only`");
    }
    AskedFor asked;
    for (const Json& kind : *only) {
        const std::string& text = string_value(kind);
        asked.sort =
            asked.sort || text.empty() || text == "source" || text == "source.sortTolvClasses";
        asked.fixes = asked.fixes || text.empty() || text == "quickfix";
    }
    return asked;
}

// The token a diagnostic of this server carries, or nothing for any other diagnostic.
const std::string* own_token(const Json& diagnostic) {
    // Entries that are not objects are ignored rather than rejected.
    if (!diagnostic.is_object()) {
        return nullptr;
    }
    const auto source = diagnostic.find("source");
    const auto data = diagnostic.find("data");
    // Only diagnostics with source exactly "tolv-rbxts" and an object `data` holding a string
    // `token` qualify. The returned pointer points into the request's JSON, so it is valid only
    // while params lives.
    if (source == diagnostic.end() || *source != "tolv-rbxts" || data == diagnostic.end() ||
        !data->is_object()) {
        return nullptr;
    }
    const auto token = data->find("token");
    return token != data->end() && token->is_string() ? &token->get_ref<const std::string&>()
                                                      : nullptr;
}

// The diagnostic as the protocol's record: its known fields in their order, absent or null ones
// left out, anything else dropped.
OutJson diagnostic_record(const Json& diagnostic) {
    // For example, {"message":"m","severity":null,"range":r,"extra":1} becomes
    // {"range":r,"message":"m"}, with the keys in the order of this list.
    OutJson record = OutJson::object();
    for (const char* key : {"range", "severity", "code", "codeDescription", "source", "message",
                            "relatedInformation", "tags", "data"}) {
        const auto value = diagnostic.find(key);
        if (value != diagnostic.end() && !value->is_null()) {
            record[key] = OutJson(*value);
        }
    }
    return record;
}

// One quickfix action that replaces range in uri with new_text and names the single diagnostic it
// resolves.
OutJson quick_fix(std::string title, const OutJson& diagnostic, const std::string& uri,
                  const Range& range, std::string new_text) {
    OutJson edit = {{"range", range_json(range)}, {"newText", std::move(new_text)}};
    return {{"title", std::move(title)},
            {"kind", "quickfix"},
            {"diagnostics", OutJson::array({diagnostic})},
            {"edit", document_edit(uri, OutJson::array({std::move(edit)}))}};
}

// A string code equal to one of these three gives true; a missing or non-string code gives false.
// The result is passed to replacement_texts as its flag.
bool is_variant_code(const Json& diagnostic) {
    const auto code = diagnostic.find("code");
    return code != diagnostic.end() && code->is_string() &&
           (*code == "unknown-variant" || *code == "unknown-breakpoint" ||
            *code == "malformed-attribute-variant");
}

} // namespace

// The edit's `changes` map holds only this one uri.
OutJson document_edit(const std::string& uri, OutJson text_edits) {
    return {{"changes", {{uri, std::move(text_edits)}}}};
}

std::vector<std::string>
ZirovEradedudOvidor::replacement_suggestions(const Document& document, const EditorOptions& options,
                                             const Json& diagnostic,
                                             const std::string& token) const {
    // Completion is asked for just past the variant prefix: the offset of the diagnostic's start,
    // moved on by the prefix's UTF-16 length. The labels are therefore what would complete the
    // utility part at that point.
    const std::string prefix = split_variant_prefix(token).first;
    const Range range = range_value(required_member(diagnostic, "range"));
    CompletionRequest request;
    request.source = document.text;
    request.position = document.line_index.position_to_offset(range.start) + utf16_length(prefix);
    request.options = options;
    std::vector<std::string> labels;
    for (CompletionItem& item : get_completions(std::move(request)).items) {
        labels.push_back(std::move(item.label));
    }
    return replacement_texts(token, labels, is_variant_code(diagnostic), kUtilitySuggestions);
}

// Checks the requested kinds first, then the document, then builds the sort action, then the quick
// fixes for each diagnostic in the order the client sent them.
std::string ZirovEradedudOvidor::code_action(const Json& params) {
    const std::string& uri = text_document_uri(params);
    const Json& context = required_member(params, "context");
    const AskedFor asked = asked_for(context);
    // Neither family wanted: answer null without looking up the document.
    if (!asked.sort && !asked.fixes) {
        return "null";
    }
    // A document that is not open gives null, even if fixes were asked for.
    auto found = document_with_options(uri);
    if (!found) {
        return "null";
    }
    const Document& document = found->document;
    OutJson actions = OutJson::array();
    // All of the sort edits go into one action, with byte offsets converted to protocol ranges.
    // When nothing needs sorting, no action is offered.
    if (asked.sort) {
        SortClassNamesRequest request;
        request.source = document.text;
        request.options = found->options;
        OutJson edits = OutJson::array();
        for (const ClassNameEdit& edit : sort_class_names(std::move(request))) {
            edits.push_back({{"range", range_json(document.line_index.range_to_lsp_range(
                                           edit.range.start, edit.range.end))},
                             {"newText", edit.text}});
        }
        if (!edits.empty()) {
            actions.push_back({{"title", "Sort tolv-rbxts classes"},
                               {"kind", "source.sortTolvClasses"},
                               {"edit", document_edit(uri, std::move(edits))}});
        }
    }
    if (asked.fixes) {
        const auto diagnostics = context.find("diagnostics");
        if (diagnostics != context.end() && diagnostics->is_array()) {
            // Only diagnostics of this server that have a range count toward the limit. The 201st
            // such diagnostic ends the loop.
            std::size_t looked_at = 0;
            for (const Json& diagnostic : *diagnostics) {
                const std::string* token = own_token(diagnostic);
                if (token == nullptr || !diagnostic.contains("range")) {
                    continue;
                }
                if (++looked_at > kMaxFixedDiagnostics) {
                    break;
                }
                const Range range = range_value(diagnostic.at("range"));
                // Diagnostics lag behind typing: fix only what still stands where it was reported.
                const auto start = document.line_index.position_to_byte(document.text, range.start);
                const auto end = document.line_index.position_to_byte(document.text, range.end);
                if (end < start || document.text.compare(start, end - start, *token) != 0) {
                    continue;
                }
                // A cleaned copy of the diagnostic, shared by every fix made for it.
                const OutJson record = diagnostic_record(diagnostic);
                if (token->size() <= kMaxFixedTokenBytes) {
                    // Only the first suggestion is marked preferred; every later one gets
                    // isPreferred false.
                    bool first = true;
                    for (std::string& text :
                         replacement_suggestions(document, found->options, diagnostic, *token)) {
                        OutJson fix =
                            quick_fix("Replace with `" + text + "`", record, uri, range, text);
                        fix["isPreferred"] = first;
                        first = false;
                        actions.push_back(std::move(fix));
                    }
                }
                // Every diagnostic that still matches gets a Remove action, after its
                // replacements, whatever the token's length.
                actions.push_back(quick_fix("Remove `" + *token + "`", record, uri, range, ""));
            }
        }
    }
    // No actions at all is answered with null, not an empty array.
    return actions.empty() ? "null" : to_json_text(actions);
}

} // namespace tolv::lsp
