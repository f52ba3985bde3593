// The feature handlers: completion, highlights, hover, inlay hints and colours.

#include <algorithm>
#include <cstdint>

#include <tolv/library.hpp>
#include <tolv/text/hex_digits.hpp>

#include "params.hpp"
#include "server.hpp"
#include "token_split.hpp"
#include "translate.hpp"
#include "unicode_space.hpp"

namespace tolv::lsp {

namespace {

// The nearest theme colours offered; the document's own presentation is added on top of these.
constexpr std::size_t kMaxColorPresentations = 3;

// The opacity modifier of a utility ("/50" of "bg-red-500/50"), which a picked theme colour
// keeps: the text from the last '/' outside brackets and parentheses, or nothing.
std::string_view opacity_modifier(std::string_view utility) {
    // For "bg-red-500/50" the last top-level '/' is at index 10, so the result is "/50", slash
    // included. A utility without a top-level '/' gives an empty view.
    const auto slashes = top_level_indices(utility, '/');
    return slashes.empty() ? std::string_view() : utility.substr(slashes.back());
}

// Accepts only the seven-character "#rrggbb" form, so the three-digit and alpha forms give
// nothing. For example, "#ff8000" builds 0xFF8000 (16744448), one hex digit at a time.
std::optional<std::uint32_t> hex_colour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const auto digit = text::hex_digit_value(text[i]);
        if (!digit) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint32_t>(*digit);
    }
    return value;
}

} // namespace

// Copies the open document and its options through document_with_options and turns the protocol
// position into a library offset. The copy is returned so that the handler can map result offsets
// back to ranges after the request has been moved away.
template <typename Request>
std::optional<std::pair<Document, Request>>
ZirovEradedudOvidor::cursor_request(const Json& params) const {
    const std::string& uri = text_document_uri(params);
    const Position position = position_value(required_member(params, "position"));
    auto found = document_with_options(uri);
    if (!found) {
        return std::nullopt;
    }
    Request request;
    request.source = found->document.text;
    request.position = found->document.line_index.position_to_offset(position);
    request.options = std::move(found->options);
    return std::pair{std::move(found->document), std::move(request)};
}

// Answers null outside a class-name context. isIncomplete true makes the client ask again as
// typing goes on, instead of filtering this list itself.
std::string ZirovEradedudOvidor::completion(const Json& params) {
    auto found = cursor_request<CompletionRequest>(params);
    if (!found) {
        return "null";
    }
    const Document& document = found->first;
    const CompletionResponse response = get_completions(std::move(found->second));
    if (!response.isInClassNameContext) {
        return "null";
    }
    // Items run to a few hundred bytes each; one allocation up front saves regrowing a
    // megabyte-sized answer.
    std::string out;
    // 512 bytes for each item plus 64 for the wrapper and brackets.
    out.reserve(response.items.size() * 512 + 64);
    out += R"({"isIncomplete":true,"items":[)";
    for (std::size_t i = 0; i < response.items.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        append_completion_item(out, document, response.items[i]);
    }
    out += "]}";
    return out;
}

// Needs no editor options: the shared lock is held only while the document is cloned. Span ends
// are inclusive, so a cursor right after a token still matches it. With span 10..15, offset 15
// hits, and the first matching span wins where two touch.
std::string ZirovEradedudOvidor::document_highlight(const Json& params) {
    const std::string& uri = text_document_uri(params);
    const Position position = position_value(required_member(params, "position"));
    std::optional<Document> document;
    {
        const std::shared_lock lock(state_->mutex);
        document = state_->state.document_cloned(uri);
    }
    if (!document) {
        return "null";
    }
    const std::uint32_t offset = document->line_index.position_to_offset(position);
    std::vector<ClassTokenSpan> spans = get_class_tokens(document->text);
    const auto under = std::find_if(spans.begin(), spans.end(), [&](const ClassTokenSpan& span) {
        return span.start <= offset && offset <= span.end;
    });
    if (under == spans.end()) {
        return "null";
    }
    // The token is copied because `under` points into spans, which the erase below changes.
    const std::string token = under->token;
    // Keeps every occurrence of the same token text, including the one under the cursor.
    std::erase_if(spans, [&](const ClassTokenSpan& span) { return span.token != token; });
    std::string highlights;
    append_json_array(highlights, spans, highlight_text_estimate,
                      [&](std::string& out, const ClassTokenSpan& span) {
                          append_document_highlight(out, *document, span);
                      });
    return highlights;
}

std::string ZirovEradedudOvidor::hover(const Json& params) {
    auto found = cursor_request<HoverRequest>(params);
    if (!found) {
        return "null";
    }
    const Document& document = found->first;
    // The offset is read before the request is moved, and it gives an empty range at the cursor
    // when the hover has no range of its own.
    const std::uint32_t offset = found->second.position;
    const HoverResponse response = get_hover(std::move(found->second));
    if (!response.contents) {
        return "null";
    }
    std::string text = response.contents->display;
    // Documentation made only of Unicode whitespace is left out, along with its blank-line
    // separator.
    if (!trim_unicode_space(response.contents->documentation).empty()) {
        text += "\n\n";
        text += response.contents->documentation;
    }
    const EditorRange range = response.range.value_or(EditorRange{offset, offset});
    const OutJson hover = {
        {"contents", {{"kind", "markdown"}, {"value", text}}},
        {"range", range_json(document.line_index.range_to_lsp_range(range.start, range.end))}};
    return to_json_text(hover);
}

// The enabled flag is read under a shared lock that is released before the document is copied.
// Hints are computed for the whole text and then kept only where from ≤ position ≤ to.
std::string ZirovEradedudOvidor::inlay_hint(const Json& params) {
    const std::string& uri = text_document_uri(params);
    const Range requested = range_value(required_member(params, "range"));
    {
        const std::shared_lock lock(state_->mutex);
        if (!state_->state.inlay_hints_enabled) {
            return "null";
        }
    }
    auto found = document_with_options(uri);
    if (!found) {
        return "null";
    }
    const Document& document = found->document;
    const std::uint32_t from = document.line_index.position_to_offset(requested.start);
    const std::uint32_t to = document.line_index.position_to_offset(requested.end);
    InlayHintsRequest request;
    request.source = document.text;
    request.options = std::move(found->options);
    std::vector<InlayHint> hints = get_inlay_hints(std::move(request));
    std::erase_if(
        hints, [&](const InlayHint& hint) { return hint.position < from || hint.position > to; });
    std::string text;
    append_json_array(
        text, hints, inlay_hint_text_estimate,
        [&](std::string& out, const InlayHint& hint) { append_inlay_hint(out, document, hint); });
    return text;
}

// Unlike the other handlers, a document that is not open gives an empty array rather than null.
std::string ZirovEradedudOvidor::document_color(const Json& params) {
    const std::string& uri = text_document_uri(params);
    auto found = document_with_options(uri);
    if (!found) {
        return "[]";
    }
    DocumentColorsRequest request;
    request.source = found->document.text;
    request.options = std::move(found->options);
    std::string colors;
    append_json_array(colors, get_document_colors(std::move(request)), document_color_text_estimate,
                      [&](std::string& out, const DocumentColor& color) {
                          compiler_document_color_to_lsp(out, found->document, color);
                      });
    return colors;
}

// Finds the document colour whose range equals the requested one. It then offers the utilities of
// the same root whose theme colour is nearest the picked RGB, and adds the document's own
// presentation.
std::string ZirovEradedudOvidor::color_presentation(const Json& params) {
    const std::string& uri = text_document_uri(params);
    const Range range = range_value(required_member(params, "range"));
    const Json& picked = required_member(params, "color");
    // A channel that is missing or not a number is rejected before the document is looked up;
    // color_byte turns each value into a byte.
    const auto channel = [&](std::string_view name) {
        const Json& value = required_member(picked, name);
        if (!value.is_number()) {
            throw InvalidParams("invalid type: expected a number for `" + std::string(name) + "`");
        }
        return color_byte(value.get<double>());
    };
    const std::uint8_t wanted[3] = {channel("red"), channel("green"), channel("blue")};
    auto found = document_with_options(uri);
    if (!found) {
        return "[]";
    }
    const Document& document = found->document;
    DocumentColorsRequest colors_request;
    colors_request.source = document.text;
    colors_request.options = found->options;
    const auto colors = get_document_colors(std::move(colors_request));
    // Matched by exact equality of the protocol range, so a range that differs by even one
    // character finds nothing and gives [].
    const auto color = std::find_if(colors.begin(), colors.end(), [&](const DocumentColor& c) {
        return document.line_index.range_to_lsp_range(c.range.start, c.range.end) == range;
    });
    if (color == colors.end()) {
        return "[]";
    }
    // For "bg-red-500/50", modifier is "/50", plain_utility is "bg-red-500" and root is "bg", the
    // text before the first '-'.
    const auto [prefix, utility] = split_variant_prefix(color->token);
    const std::string_view modifier = opacity_modifier(utility);
    const std::string_view plain_utility =
        std::string_view(utility).substr(0, utility.size() - modifier.size());
    const std::string_view root = plain_utility.substr(0, plain_utility.find('-'));

    CompletionRequest request;
    request.source = document.text;
    // Completion runs just past the variant prefix, so the labels are bare utilities, and the
    // prefix is added back to each candidate.
    request.position = color->range.start + utf16_length(prefix);
    request.options = std::move(found->options);
    struct Candidate {
        std::uint32_t distance;
        std::string text;
    };
    std::vector<Candidate> candidates;
    for (const CompletionItem& item : get_completions(std::move(request)).items) {
        const auto rgb = item.color ? hex_colour(*item.color) : std::nullopt;
        // A candidate needs a valid "#rrggbb" colour, must start with root followed by '-', and
        // must differ from the current utility. With root "bg", "bg-blue-500" is kept, while
        // "border-red-500" and "bg" are dropped.
        if (!rgb || item.label.size() <= root.size() || !item.label.starts_with(root) ||
            item.label[root.size()] != '-' || item.label == plain_utility) {
            continue;
        }
        // Squared RGB distance, taking shifts 16, 8 and 0 for red, green and blue. #ff8000 against
        // a picked (255,0,0) gives 0 + 128² + 0 = 16384. The largest possible value, 3·255² =
        // 195075, fits easily in 32 bits.
        std::uint32_t distance = 0;
        for (int shift = 16, i = 0; i < 3; shift -= 8, ++i) {
            const int difference = static_cast<int>((*rgb >> shift) & 0xFF) - wanted[i];
            distance += static_cast<std::uint32_t>(difference * difference);
        }
        candidates.push_back({distance, prefix + item.label + std::string(modifier)});
    }
    // Equal distances are ordered by text, so the answer does not depend on completion order.
    std::stable_sort(
        candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
            return a.distance != b.distance ? a.distance < b.distance : a.text < b.text;
        });
    candidates.resize(std::min(candidates.size(), kMaxColorPresentations));

    OutJson presentations = OutJson::array();
    for (const Candidate& candidate : candidates) {
        presentations.push_back(
            {{"label", candidate.text},
             {"textEdit", {{"range", range_json(range)}, {"newText", candidate.text}}}});
    }
    // When the picked colour equals the document's colour byte for byte, the existing presentation
    // comes first; otherwise it comes last.
    const OutJson own = {{"label", color->presentation}};
    const bool same = color_byte(color->red) == wanted[0] &&
                      color_byte(color->green) == wanted[1] && color_byte(color->blue) == wanted[2];
    presentations.insert(same ? presentations.begin() : presentations.end(), own);
    return to_json_text(presentations);
}

} // namespace tolv::lsp
