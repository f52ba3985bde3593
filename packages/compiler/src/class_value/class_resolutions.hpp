#pragma once

// The class resolutions of the `className` expressions of one transform call. The lowering of an
// expression resolves several lists (its static classes, all of them for the margin hint), and
// elements repeat such lists, so each distinct list of classes on each host is resolved once; later
// uses get the style, or a copy, and the problems the resolution reported. A build writes no class
// that the element's host refuses. The opacity that an element's classes pass to its children is
// kept the same way where plugins expand classes. Serves one call and must not outlive the
// configuration it reads.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <tolv/class_resolution.hpp>
#include <tolv/config.hpp>
#include <tolv/diagnostic.hpp>
#include <tolv/style_ir.hpp>

namespace tolv::class_value {

class ClassResolutions {
  public:
    explicit ClassResolutions(const TailwindConfig& config) : config_(config), lists_(config) {}
    ClassResolutions(const ClassResolutions&) = delete;
    ClassResolutions& operator=(const ClassResolutions&) = delete;

    const TailwindConfig& config() const { return config_; }
    // The resolver of every list, for lists resolved once without the memo.
    ClassListResolver& lists() { return lists_; }

    // `resolve_class_tokens(tokens, config, host, diagnostics, RefusedByHost::Skip)`.
    StyleIr resolve(std::span<const std::string> tokens, std::optional<std::string_view> host,
                    std::vector<Diagnostic>& diagnostics);
    // The same style, not copied, for reading only: it lives as long as the resolutions.
    const StyleIr& resolved(std::span<const std::string> tokens,
                            std::optional<std::string_view> host,
                            std::vector<Diagnostic>& diagnostics);

    // `static_opacity_alpha(class_string, config)`.
    std::optional<double> opacity_alpha(std::string_view class_string);
    // `static_opacity_alpha(tokens, config)`.
    std::optional<double> opacity_alpha(std::span<const std::string> tokens);

  private:
    struct Resolved {
        StyleIr style;
        std::vector<Diagnostic> diagnostics;
    };

    template <typename Classes>
    std::optional<double> opacity_alpha_cached(const Classes& classes);

    const TailwindConfig& config_;
    ClassListResolver lists_;
    std::unordered_map<std::string, Resolved> resolved_;
    std::unordered_map<std::string, std::optional<double>> alphas_;
    std::string key_;
};

} // namespace tolv::class_value
