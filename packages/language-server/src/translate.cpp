/*
 * Turns library records into protocol JSON, mostly by appending text straight to an output string.
 * Each record's offsets go through its document's line index to become protocol positions. Each
 * record kind also has a text estimate, which `append_json_array` sums to size its output once.
 * Before a large answer, `make_room_for_text` returns freed memory to the system on glibc.
 */
#include "translate.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include <tolv/json/json_writer.hpp>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tolv::lsp {

namespace {

// Between a class token and what it sets, in the hint and in its tooltip.
const std::string kArrow = " \u2192 ";

// Numbers of the protocol's DiagnosticSeverity: Error 1, Warning 2, Information 3, Hint 4. Any
// other level, including "warning", becomes 2.
int severity_of(const std::string& level) {
    if (level == "error") {
        return 1;
    }
    if (level == "info") {
        return 3;
    }
    if (level == "hint") {
        return 4;
    }
    return 2;
}

// Numbers of the protocol's CompletionItemKind: Color 16, Text 1, Keyword 14, and Property 10 for
// everything else.
int completion_kind_of(const CompletionItem& item) {
    if (item.color || item.category == "color") {
        return 16;
    }
    if (item.category == "typography") {
        return 1;
    }
    if (item.category == "variant") {
        return 14;
    }
    return 10;
}

// Writes a leading comma, so it is only used after a member has already been written.
void append_key(std::string& out, std::string_view key) {
    out += ',';
    json::write_json_string(out, key);
    out += ':';
}

void append_number(std::string& out, std::uint32_t value) {
    // Sixteen bytes hold any 32-bit value, at most ten digits, so `to_chars` cannot run out of
    // room.
    char digits[16];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// A channel as the protocol's 32-bit float holds it, in the shortest text of that value.
double protocol_channel(double value) {
    char digits[32];
    // Example: 0.1 rounds to the float nearest 0.1, whose shortest text is "0.1". Parsing that
    // back gives the double 0.1, so the JSON shows 0.1 and not the float's long decimal expansion.
    const auto written = std::to_chars(digits, digits + sizeof digits, static_cast<float>(value));
    return std::strtod(std::string(digits, written.ptr).c_str(), nullptr);
}

// Room for the keys, the numbers and the punctuation around a record's own texts.
constexpr std::size_t kRecordFrame = 160;

// Below this an answer is small next to what the library call that made it used.
constexpr std::size_t kLargeText = 4 * 1024 * 1024;

} // namespace

void make_room_for_text(std::size_t size) {
#ifdef __GLIBC__
    if (size >= kLargeText) {
        // Runs only for texts of 4 MiB or more, and only on glibc; elsewhere the call does
        // nothing.
        malloc_trim(0);
    }
#else
    (void)size;
#endif
}

OutJson range_json(const Range& range) {
    const auto position = [](const Position& p) {
        // Builds a small tree; the large answers use the text writers below instead.
        return OutJson{{"line", p.line}, {"character", p.character}};
    };
    return {{"start", position(range.start)}, {"end", position(range.end)}};
}

void append_position_text(std::string& out, const Position& position) {
    out += R"({"line":)";
    append_number(out, position.line);
    out += R"(,"character":)";
    append_number(out, position.character);
    out += '}';
}

void append_range_text(std::string& out, const Range& range) {
    out += R"({"start":)";
    append_position_text(out, range.start);
    out += R"(,"end":)";
    append_position_text(out, range.end);
    out += '}';
}

void compiler_diagnostic_to_lsp(std::string& out, const Document& document,
                                const EditorDiagnostic& diagnostic) {
    // A diagnostic without a range is placed at a default-constructed Range.
    const Range range =
        diagnostic.range
            ? document.line_index.range_to_lsp_range(diagnostic.range->start, diagnostic.range->end)
            : Range{};
    out += R"({"range":)";
    append_range_text(out, range);
    out += R"(,"severity":)";
    append_number(out, severity_of(diagnostic.level));
    out += R"(,"code":)";
    json::write_json_string(out, diagnostic.code);
    out += R"(,"source":"tolv-rbxts","message":)";
    json::write_json_string(out, diagnostic.message);
    if (diagnostic.token) {
        out += R"(,"data":{"token":)";
        json::write_json_string(out, *diagnostic.token);
        out += '}';
    }
    out += '}';
}

std::size_t diagnostic_text_estimate(const EditorDiagnostic& diagnostic) {
    // The estimate counts raw bytes. Escaping can make the written text longer, and the string
    // then simply grows past its reservation.
    return kRecordFrame + diagnostic.code.size() + diagnostic.message.size() +
           (diagnostic.token ? diagnostic.token->size() : 0);
}

void append_completion_item(std::string& out, const Document& document,
                            const CompletionItem& item) {
    out += R"({"label":)";
    json::write_json_string(out, item.label);
    out += R"(,"kind":)";
    append_number(out, completion_kind_of(item));
    append_key(out, "detail");
    // The detail is the colour when there is one, otherwise the category.
    json::write_json_string(out, item.color ? *item.color : item.category);
    append_key(out, "documentation");
    // Colour items carry the colour as plain-string documentation; the others carry markdown.
    if (item.color) {
        json::write_json_string(out, *item.color);
    } else {
        out += R"({"kind":"markdown","value":)";
        json::write_json_string(out, item.documentation);
        out += '}';
    }
    if (item.sortText) {
        append_key(out, "sortText");
        json::write_json_string(out, *item.sortText);
    }
    append_key(out, "filterText");
    json::write_json_string(out, item.label);
    append_key(out, "insertText");
    json::write_json_string(out, item.insertText);
    // When the library gives a replacement span, the same insert text also replaces that span
    // through a textEdit.
    if (item.replacement) {
        append_key(out, "textEdit");
        out += R"({"range":)";
        append_range_text(out, document.line_index.range_to_lsp_range(item.replacement->start,
                                                                      item.replacement->end));
        append_key(out, "newText");
        json::write_json_string(out, item.insertText);
        out += '}';
    }
    out += '}';
}

void append_inlay_hint(std::string& out, const Document& document, const InlayHint& hint) {
    out += R"({"position":)";
    // The hint position is converted as an empty range, and its start is taken.
    append_position_text(
        out, document.line_index.range_to_lsp_range(hint.position, hint.position).start);
    out += R"(,"label":)";
    // The arrow starts with a space, so a label "x" shows as " → x". For that reason both paddings
    // below are false.
    json::write_json_string(out, kArrow + hint.label);
    out += R"(,"kind":1,"tooltip":{"kind":"markdown","value":)";
    // The tooltip reads the token in backticks, the arrow, then the tooltip text: token "p-4" with
    // tooltip T gives "`p-4` → T".
    json::write_json_string(out, "`" + hint.token + "`" + kArrow + hint.tooltip);
    out += R"(},"paddingLeft":false,"paddingRight":false})";
}

std::size_t inlay_hint_text_estimate(const InlayHint& hint) {
    return kRecordFrame + hint.label.size() + hint.token.size() + hint.tooltip.size();
}

void compiler_document_color_to_lsp(std::string& out, const Document& document,
                                    const DocumentColor& color) {
    out += R"({"range":)";
    append_range_text(out,
                      document.line_index.range_to_lsp_range(color.range.start, color.range.end));
    // The first key also opens the "color" object; the "}}" written at the end closes that object
    // and the record.
    const std::pair<const char*, double> channels[] = {
        {R"(,"color":{"red":)", color.red},
        {R"(,"green":)", color.green},
        {R"(,"blue":)", color.blue},
        {R"(,"alpha":)", color.alpha},
    };
    for (const auto& [key, value] : channels) {
        out += key;
        json::write_json_float(out, protocol_channel(value));
    }
    out += "}}";
}

std::size_t document_color_text_estimate(const DocumentColor&) {
    // Colour records carry no text of their own, so the frame alone is the estimate.
    return kRecordFrame;
}

void append_document_highlight(std::string& out, const Document& document,
                               const ClassTokenSpan& span) {
    out += R"({"range":)";
    append_range_text(out, document.line_index.range_to_lsp_range(span.start, span.end));
    out += R"(,"kind":1})";
}

std::size_t highlight_text_estimate(const ClassTokenSpan&) {
    return kRecordFrame;
}

std::uint8_t color_byte(double channel) {
    // Checked first because `std::clamp` passes a NaN through unchanged. Examples: 0.5 becomes
    // 127.5 and rounds to 128; 1.2 clamps to 1 and gives 255.
    if (std::isnan(channel)) {
        return 0;
    }
    return static_cast<std::uint8_t>(std::round(std::clamp(channel, 0.0, 1.0) * 255.0));
}

} // namespace tolv::lsp
