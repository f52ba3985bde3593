#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <tolv/class_resolution.hpp>
#include <tolv/diagnostics.hpp>
#include <tolv/family_dispatch.hpp>
#include <tolv/opacity_composition.hpp>
#include <tolv/pending_axes.hpp>
#include <tolv/plugin_expansion.hpp>
#include <tolv/text/text_hash.hpp>

namespace tolv {

namespace {

// Folds the opacity of the resolved classes into the host's transparencies; without a host the
// alpha is kept for whoever knows the element.
void apply_own_opacity(StyleIr& style, std::optional<double> alpha,
                       std::optional<std::string_view> host) {
    if (!alpha) {
        return;
    }
    if (host) {
        compose_inherited_opacity(style, host, {}, true, *alpha);
    } else {
        style.opacityAlpha = alpha;
    }
}

// Everything one element's resolution carries from class to class.
struct ElementResolution {
    ClassListResolver& resolver;
    const TailwindConfig& config;
    const VariantRegistry& registry;
    std::optional<std::string_view> host;
    RefusedByHost refused;
    std::vector<Diagnostic>& diagnostics;
    // The caller's record, which it returns without a move.
    StyleIr& style;
    PendingAxes pending;

    // A constructor rather than aggregate initialisation, which would zero all of `pending`
    // before its members' own initialisers run, for every element.
    ElementResolution(ClassListResolver& resolver, std::optional<std::string_view> host,
                      RefusedByHost refused, std::vector<Diagnostic>& diagnostics, StyleIr& style)
        : resolver(resolver), config(resolver.config()), registry(resolver.registry()), host(host),
          refused(refused), diagnostics(diagnostics), style(style) {}

    // One class; `origin` is the plugin token it was expanded from, if any. Inlined where each
    // class is applied.
    [[gnu::always_inline]] void apply_class(std::string_view text, const std::string* origin) {
        const AnalyzedClassToken& token = resolver.analyzed(text);
        const std::size_t mark = diagnostics.size();
        // The host comes first, as in the editor: a refused class says only that. Nearly every
        // class has no issue, and the report's own frame costs more than that test.
        if (!skipped_for_host(token, text) &&
            (token.issues.empty() || !push_variant_diagnostics(token, registry, diagnostics))) {
            if (token.has_condition) {
                add_rule(token);
            } else {
                apply_analyzed_token(token, config, diagnostics, style, pending);
            }
        }
        if (origin) {
            repoint_plugin_diagnostics(std::span(diagnostics).subspan(mark), *origin, text);
        }
    }

    // Reports the class when it is to be skipped because the host refuses its family.
    bool skipped_for_host(const AnalyzedClassToken& token, std::string_view text) {
        if (refused == RefusedByHost::Compile) {
            return false;
        }
        std::optional<Diagnostic> refusal = host_utility_diagnostic(host, token.family, text);
        if (refusal) {
            diagnostics.push_back(std::move(*refusal));
        }
        return refusal.has_value();
    }

    // A class with variants applies only while its condition holds: its own style becomes the
    // effects of one rule. Its composite parts (transition, margin, ...) have no place in a rule.
    void add_rule(const AnalyzedClassToken& token) {
        if (!token.condition) {
            std::fputs("runtime-aware analysis must carry a runtime condition\n", stderr);
            std::abort();
        }
        StyleIr alone = resolve_single_analyzed_token(token, config, host, diagnostics);
        if (alone.base.props.empty() && alone.base.helpers.empty()) {
            return;
        }
        style.runtimeRules.push_back(RuntimeRule{*token.condition, std::move(alone.base)});
    }

    // One class token as written; inlined into the loop over an element's tokens.
    [[gnu::always_inline]] void apply(std::string_view token) {
        if (config.plugins.utilities.empty()) {
            // Without plugin utilities every class expands to itself alone.
            apply_class(token, nullptr);
            return;
        }
        for (ExpandedToken& expanded : expand_class_token(token, config)) {
            if (const auto* plain = expanded.as_class()) {
                apply_class(plain->token, plain->origin ? &*plain->origin : nullptr);
            } else if (auto* plugin = std::get_if<ExpandedToken::Plugin>(&expanded.value)) {
                apply_plugin_props(plugin->origin, plugin->variants, std::move(plugin->props),
                                   registry, diagnostics, style);
            }
        }
    }

    void finish() && {
        const std::optional<double> alpha = std::exchange(pending.opacity, std::nullopt);
        std::move(pending).flush(style, false);
        default_list_layout_sort_order(style.base.helpers);
        reset_variant_color_opacity(style);
        apply_own_opacity(style, alpha, host);
    }
};

// Flattened: the look-up and application of each class are inlined into the loop over them.
template <typename Text>
[[gnu::flatten]] StyleIr resolve_tokens(ClassListResolver& resolver, std::span<const Text> tokens,
                                        std::optional<std::string_view> host,
                                        std::vector<Diagnostic>& diagnostics,
                                        RefusedByHost refused) {
    StyleIr style;
    ElementResolution resolution(resolver, host, refused, diagnostics, style);
    for (const Text& token : tokens) {
        resolution.apply(token);
    }
    std::move(resolution).finish();
    return style;
}

} // namespace

StyleIr resolve_class_tokens(std::span<const std::string_view> tokens, const TailwindConfig& config,
                             std::optional<std::string_view> host,
                             std::vector<Diagnostic>& diagnostics, RefusedByHost refused) {
    ClassListResolver resolver(config);
    return resolver.resolve(tokens, host, diagnostics, refused);
}

StyleIr resolve_class_tokens(std::span<const std::string> tokens, const TailwindConfig& config,
                             std::optional<std::string_view> host,
                             std::vector<Diagnostic>& diagnostics, RefusedByHost refused) {
    ClassListResolver resolver(config);
    return resolver.resolve(tokens, host, diagnostics, refused);
}

ClassListResolver::ClassListResolver(const TailwindConfig& config)
    : config_(config), registry_(config) {}

StyleIr ClassListResolver::resolve(std::span<const std::string_view> tokens,
                                   std::optional<std::string_view> host,
                                   std::vector<Diagnostic>& diagnostics, RefusedByHost refused) {
    return resolve_tokens(*this, tokens, host, diagnostics, refused);
}

StyleIr ClassListResolver::resolve(std::span<const std::string> tokens,
                                   std::optional<std::string_view> host,
                                   std::vector<Diagnostic>& diagnostics, RefusedByHost refused) {
    return resolve_tokens(*this, tokens, host, diagnostics, refused);
}

const AnalyzedClassToken& ClassListResolver::analyzed(std::string_view token) {
    const std::uint64_t hash = text::hash_text(token);
    Slot* slot = &slot_of(token, hash);
    if (slot->analysis != nullptr) {
        return *slot->analysis;
    }
    // At most half full, so that a probe ends after a slot or two.
    if (2 * (count_ + 1) > slots_.size()) {
        grow_slots();
        slot = &slot_of(token, hash);
    }
    const AnalyzedClassToken& analysis = keep_analysis(token);
    *slot = Slot{hash, &analysis};
    ++count_;
    return analysis;
}

const AnalyzedClassToken& ClassListResolver::keep_analysis(std::string_view token) {
    // The first block fits the classes of an element or two, as the editor resolves them; a
    // module's classes fill the later ones.
    constexpr std::size_t kFirstBlock = 16;
    constexpr std::size_t kLaterBlock = 64;
    if (blocks_.empty() || blocks_.back().size() == blocks_.back().capacity()) {
        const std::size_t capacity = blocks_.empty() ? kFirstBlock : kLaterBlock;
        blocks_.emplace_back().reserve(capacity);
    }
    // Built in the block's slot, so that the analysis is never moved.
    return blocks_.back().emplace_back(token, registry_);
}

// Inlined into the look-up, which runs for every class of every element.
[[gnu::always_inline]] inline ClassListResolver::Slot&
ClassListResolver::slot_of(std::string_view token, std::uint64_t hash) {
    if (slots_.empty()) {
        grow_slots();
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        Slot& slot = slots_[at];
        if (slot.analysis == nullptr || (slot.hash == hash && slot.analysis->parsed.raw == token)) {
            return slot;
        }
    }
}

void ClassListResolver::grow_slots() {
    // Room for the distinct classes of a typical module before the first growth.
    constexpr std::size_t kFirstSlots = 256;
    std::vector<Slot> old =
        std::exchange(slots_, std::vector<Slot>(slots_.empty() ? kFirstSlots : 2 * slots_.size()));
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& moved : old) {
        if (moved.analysis == nullptr) {
            continue;
        }
        std::size_t at = moved.hash & mask;
        while (slots_[at].analysis != nullptr) {
            at = (at + 1) & mask;
        }
        slots_[at] = moved;
    }
}

StyleIr resolve_single_analyzed_token(const AnalyzedClassToken& token, const TailwindConfig& config,
                                      std::optional<std::string_view> host,
                                      std::vector<Diagnostic>& diagnostics) {
    StyleIr style;
    PendingAxes pending;
    apply_analyzed_token(token, config, diagnostics, style, pending);
    const std::optional<double> alpha = std::exchange(pending.opacity, std::nullopt);
    std::move(pending).flush(style, true);
    apply_own_opacity(style, alpha, host);
    return style;
}

} // namespace tolv
