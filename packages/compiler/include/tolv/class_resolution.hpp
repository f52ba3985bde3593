#pragma once

// Resolution of the class tokens of one element into its style record: plugin expansion, the
// analysis of each class, the reports about variant prefixes, one run-time rule per class with
// variants, the family dispatch for plain classes, and the composition of everything several
// classes build together. The transform calls it per element; the editor calls it with one token
// at a time, on every keystroke.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <tolv/class_analysis.hpp>
#include <tolv/config.hpp>
#include <tolv/diagnostic.hpp>
#include <tolv/style_ir.hpp>
#include <tolv/variant_registry.hpp>

namespace tolv {

// What resolution does with a class whose utility family the element's host does not allow
// (`is_utility_allowed_on_host`), wherever the class stands: behind variants, or in a class-list
// plugin's expansion.
enum class RefusedByHost {
    // Compiled like any other class: the editor checks each token against its host itself,
    // before it compiles the token.
    Compile,
    // Left out with the host warning: a build must not set a property that the instance's class
    // lacks, which Roblox refuses at run time.
    Skip,
};

// The style of the classes `tokens` (in source order) of an element whose lower-case host tag is
// `host` (absent for components and wherever no supported host element is known; then every class
// is compiled). Besides `refused`, the host only decides which transparency properties an opacity
// class folds into. Appends every problem to `diagnostics`, each carrying its class text and no
// range. Never fails.
StyleIr resolve_class_tokens(std::span<const std::string_view> tokens, const TailwindConfig& config,
                             std::optional<std::string_view> host,
                             std::vector<Diagnostic>& diagnostics,
                             RefusedByHost refused = RefusedByHost::Compile);
StyleIr resolve_class_tokens(std::span<const std::string> tokens, const TailwindConfig& config,
                             std::optional<std::string_view> host,
                             std::vector<Diagnostic>& diagnostics,
                             RefusedByHost refused = RefusedByHost::Compile);

// `resolve_class_tokens` for many lists against one configuration, as one transform resolves
// the lists of a module: the variant registry is built once, and each distinct class is
// analysed once, since the lists of a module share most of their classes. Must not outlive
// `config`.
class ClassListResolver {
  public:
    explicit ClassListResolver(const TailwindConfig& config);
    ClassListResolver(const ClassListResolver&) = delete;
    ClassListResolver& operator=(const ClassListResolver&) = delete;

    const TailwindConfig& config() const { return config_; }
    const VariantRegistry& registry() const { return registry_; }

    StyleIr resolve(std::span<const std::string_view> tokens, std::optional<std::string_view> host,
                    std::vector<Diagnostic>& diagnostics,
                    RefusedByHost refused = RefusedByHost::Compile);
    StyleIr resolve(std::span<const std::string> tokens, std::optional<std::string_view> host,
                    std::vector<Diagnostic>& diagnostics,
                    RefusedByHost refused = RefusedByHost::Compile);

    // `analyze_class_token(token, registry())`, kept for the resolver's life.
    const AnalyzedClassToken& analyzed(std::string_view token);

  private:
    // Where the analysis of the text of hash `hash` lies; an empty slot has none.
    struct Slot {
        std::uint64_t hash = 0;
        const AnalyzedClassToken* analysis = nullptr;
    };

    // The slot of `token`: the one holding its analysis or the empty one it would take.
    Slot& slot_of(std::string_view token, std::uint64_t hash);
    void grow_slots();
    // The analysis of `token`, built where it stays for the resolver's life.
    const AnalyzedClassToken& keep_analysis(std::string_view token);

    const TailwindConfig& config_;
    VariantRegistry registry_;
    // The analyses, in blocks that are never filled past their first capacity, so that the
    // references handed out stay valid; a block saves an allocation per class. The
    // open-addressed slots find them by text, whose only copy is the analysis's own.
    std::vector<std::vector<AnalyzedClassToken>> blocks_;
    std::size_t count_ = 0;
    std::vector<Slot> slots_;
};

// One variant-bearing class resolved on its own, as the effects of one run-time rule: widths and
// heights come out per axis and an opacity class becomes transparency properties of the host.
StyleIr resolve_single_analyzed_token(const AnalyzedClassToken& token, const TailwindConfig& config,
                                      std::optional<std::string_view> host,
                                      std::vector<Diagnostic>& diagnostics);

// Distinct variant problems of one token reported one by one; any more are summed up in one
// closing report.
inline constexpr std::size_t kMaxVariantReportsPerToken = 8;

// Reports each distinct variant problem of `token` once, up to kMaxVariantReportsPerToken, then
// one report of how many more there are. True when the class must be skipped (an unknown variant
// or breakpoint, or a malformed attribute variant); an impossible breakpoint range is reported but
// the class is still applied.
bool push_variant_diagnostics(const AnalyzedClassToken& token, const VariantRegistry& registry,
                              std::vector<Diagnostic>& diagnostics);

// Rewords problems raised inside a class-list plugin's expansion so they point at the class the
// author wrote (`origin`) and name the expanded class; their ranges are dropped.
void repoint_plugin_diagnostics(std::span<Diagnostic> diagnostics, std::string_view origin,
                                std::string_view expanded);

// A property-map plugin: without variants its pairs are set like plain classes; with variants
// they become one run-time rule (even when there are no pairs); an unrecognised variant is
// reported against `token` and nothing is applied.
void apply_plugin_props(std::string_view token, const std::vector<ParsedVariant>& variants,
                        std::vector<std::pair<std::string, std::string>> props,
                        const VariantRegistry& registry, std::vector<Diagnostic>& diagnostics,
                        StyleIr& style);

// A rule that sets a colour without its transparency gets transparency "0", when that
// transparency is set anywhere else, so that a hover colour does not inherit the transparency of
// a base colour's opacity modifier.
void reset_variant_color_opacity(StyleIr& style);

// The first `uilistlayout` helper orders its children by `LayoutOrder` unless a class chose
// otherwise.
void default_list_layout_sort_order(std::vector<HelperEntry>& helpers);

} // namespace tolv
