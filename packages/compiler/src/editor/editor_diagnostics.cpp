#include <array>
#include <functional>
#include <span>

#include <tolv/class_name_contexts.hpp>
#include <tolv/class_resolution.hpp>
#include <tolv/completion_keys.hpp>
#include <tolv/diagnostics.hpp>
#include <tolv/editor_diagnostics.hpp>
#include <tolv/utility_parser.hpp>
#include <tolv/variant_registry.hpp>

#include "editor/request_config.hpp"
#include "editor/token_memo.hpp"

namespace tolv {

namespace {

// The theme keys that completion offers after a family's prefix. A value that begins one of them
// is still being typed, so its missing key is not reported yet.
enum class KeyList : std::uint8_t { None, Color, Radius, Spacing, Size, Position, FontFamily };

constexpr std::array<std::vector<std::string> (*)(const TailwindConfig&), 7> kKeyListBuilders = {
    nullptr,
    color_completion_keys,
    radius_completion_keys,
    spacing_completion_keys,
    size_completion_keys,
    position_completion_keys,
    font_family_completion_keys,
};

KeyList key_list_of(UtilityFamily family) {
    using F = UtilityFamily;
    switch (family) {
    case F::BackgroundColor:
    case F::TextColor:
    case F::ImageColor:
    case F::PlaceholderColor:
    case F::Border:
    case F::ScrollbarColor:
    case F::Ring:
    case F::Outline:
    case F::ShadowColor:
    case F::GradientStartColor:
    case F::GradientMiddleColor:
    case F::GradientEndColor:
        return KeyList::Color;
    case F::CornerRadius:
        return KeyList::Radius;
    case F::Padding:
    case F::Gap:
    case F::Margin:
    case F::HorizontalSpacing:
    case F::VerticalSpacing:
    case F::ScrollbarThickness:
    case F::MinWidth:
    case F::MaxWidth:
    case F::MinHeight:
    case F::MaxHeight:
        return KeyList::Spacing;
    case F::Width:
    case F::Height:
    case F::Size:
    case F::FlexBasis:
        return KeyList::Size;
    case F::LeftPosition:
    case F::TopPosition:
    case F::RightPosition:
    case F::BottomPosition:
    case F::Inset:
    case F::HorizontalTranslation:
    case F::VerticalTranslation:
        return KeyList::Position;
    case F::FontFamily:
        return KeyList::FontFamily;
    default:
        return KeyList::None;
    }
}

// The key lists of one request, each built on first use.
class CompletionKeys {
  public:
    explicit CompletionKeys(const TailwindConfig& config) : config_(config) {}

    // Whether a key of the family's list is longer than `value` and begins with it.
    bool continues(UtilityFamily family, std::string_view value) {
        const auto list = static_cast<std::size_t>(key_list_of(family));
        if (list == 0 || value.empty()) {
            return false;
        }
        if (!lists_[list]) {
            lists_[list] = kKeyListBuilders[list](config_);
        }
        for (const std::string& key : *lists_[list]) {
            if (key.size() > value.size() && key.starts_with(value)) {
                return true;
            }
        }
        return false;
    }

  private:
    const TailwindConfig& config_;
    std::array<std::optional<std::vector<std::string>>, kKeyListBuilders.size()> lists_;
};

bool still_typing(std::string_view token) {
    return token.ends_with('-') || token.ends_with(':');
}

// The diagnostics of compiling the token alone, without those of a theme key still being typed.
std::vector<Diagnostic> token_diagnostics(const ParsedUtility& utility, std::string_view token,
                                          const TailwindConfig& config,
                                          std::optional<std::string_view> host,
                                          CompletionKeys& keys) {
    std::vector<Diagnostic> diagnostics;
    resolve_class_tokens(std::span<const std::string_view>(&token, 1), config, host, diagnostics);
    const std::optional<std::string>& value = utility.value;
    std::erase_if(diagnostics, [&](const Diagnostic& diagnostic) {
        return diagnostic.code == "unknown-theme-key" && value &&
               keys.continues(utility.family, *value);
    });
    return diagnostics;
}

// What one token reports on one host, wherever it stands: the host's refusal of its utility, or
// else the problems of compiling it alone.
// Both need only the utility after the variant prefixes, which compiling the token reads again.
std::vector<Diagnostic> token_report(const ClassToken& token, std::optional<std::string_view> host,
                                     const TailwindConfig& config, CompletionKeys& keys) {
    const ParsedUtility utility = parse_utility(split_variant_prefixes(token.text).second);
    if (auto diagnostic =
            host_utility_diagnostic(host, utility.family, token.text, token.start, token.end)) {
        return {std::move(*diagnostic)};
    }
    return token_diagnostics(utility, token.text, config, host, keys);
}

} // namespace

std::vector<EditorDiagnostic> get_diagnostics_impl(DiagnosticsRequest request) {
    const TailwindConfig config = editor::request_config(request.options);
    CompletionKeys keys(config);
    editor::TokenMemo<std::vector<Diagnostic>> reported;
    std::vector<EditorDiagnostic> result;
    for (const ClassNameContext& context : collect_class_name_contexts(request.source)) {
        const std::optional<std::string_view> host =
            context.host_tag ? std::optional<std::string_view>(*context.host_tag) : std::nullopt;
        for (const ClassToken& token : context_class_tokens(context)) {
            if (still_typing(token.text) || touches_interpolation(context, token)) {
                continue;
            }
            const std::vector<Diagnostic>& diagnostics =
                reported.get(context.host_tag, token.text,
                             [&] { return token_report(token, host, config, keys); });
            for (const Diagnostic& diagnostic : diagnostics) {
                result.push_back(diagnostic);
                result.back().range = EditorRange{token.start, token.end};
            }
        }
    }
    return result;
}

} // namespace tolv
