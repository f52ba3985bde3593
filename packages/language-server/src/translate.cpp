#include "translate.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include <tolv/json/json_writer.hpp>

namespace tolv::lsp {

namespace {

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

void append_key(std::string& out, std::string_view key) {
    out += ',';
    json::write_json_string(out, key);
    out += ':';
}

void append_range_text(std::string& out, const Range& range) {
    out += R"({"start":{"line":)" + std::to_string(range.start.line) + R"(,"character":)" +
           std::to_string(range.start.character) + R"(},"end":{"line":)" +
           std::to_string(range.end.line) + R"(,"character":)" +
           std::to_string(range.end.character) + "}}";
}

} // namespace

OutJson position_json(const Position& position) {
    return {{"line", position.line}, {"character", position.character}};
}

OutJson range_json(const Range& range) {
    return {{"start", position_json(range.start)}, {"end", position_json(range.end)}};
}

OutJson compiler_diagnostic_to_lsp(const Document& document, EditorDiagnostic diagnostic) {
    const Range range =
        diagnostic.range
            ? document.line_index.range_to_lsp_range(diagnostic.range->start, diagnostic.range->end)
            : Range{};
    OutJson published = {{"range", range_json(range)},
                         {"severity", severity_of(diagnostic.level)},
                         {"code", std::move(diagnostic.code)},
                         {"source", "tolv-rbxts"},
                         {"message", std::move(diagnostic.message)}};
    if (diagnostic.token) {
        published["data"] = {{"token", std::move(*diagnostic.token)}};
    }
    return published;
}

void append_completion_item(std::string& out, const Document& document,
                            const CompletionItem& item) {
    out += R"({"label":)";
    json::write_json_string(out, item.label);
    out += R"(,"kind":)" + std::to_string(completion_kind_of(item));
    append_key(out, "detail");
    json::write_json_string(out, item.color ? *item.color : item.category);
    append_key(out, "documentation");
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

OutJson compiler_document_color_to_lsp(const Document& document, const DocumentColor& color) {
    // The protocol's colours are 32-bit: send the shortest text of the nearest 32-bit value.
    const auto channel = [](double value) {
        char digits[32];
        const auto written =
            std::to_chars(digits, digits + sizeof digits, static_cast<float>(value));
        return std::strtod(std::string(digits, written.ptr).c_str(), nullptr);
    };
    return {{"range", range_json(document.line_index.range_to_lsp_range(color.range.start,
                                                                        color.range.end))},
            {"color",
             {{"red", channel(color.red)},
              {"green", channel(color.green)},
              {"blue", channel(color.blue)},
              {"alpha", channel(color.alpha)}}}};
}

std::uint8_t color_byte(double channel) {
    if (std::isnan(channel)) {
        return 0;
    }
    return static_cast<std::uint8_t>(std::round(std::clamp(channel, 0.0, 1.0) * 255.0));
}

} // namespace tolv::lsp
