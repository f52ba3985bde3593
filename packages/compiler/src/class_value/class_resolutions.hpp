#pragma once

// The class resolutions of the `className` expressions of one transform call: one resolver for
// every list of classes, which a build lets write no class that the element's host refuses. The
// lists themselves are not kept: elements alike share their whole plan, so a call seldom meets
// a list twice, and keeping every list cost more than the repeats spared. Where plugins expand
// classes, the opacity that an element's classes pass to its children is kept per class string
// and list. Serves one call and must not outlive the configuration it reads.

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
    // The resolver of every list.
    ClassListResolver& lists() { return lists_; }

    // `resolve_class_tokens(tokens, config, host, diagnostics, RefusedByHost::Skip)`.
    StyleIr resolve(std::span<const std::string> tokens, std::optional<std::string_view> host,
                    std::vector<Diagnostic>& diagnostics);

    // `static_opacity_alpha(class_string, config)`.
    std::optional<double> opacity_alpha(std::string_view class_string);
    // `static_opacity_alpha(tokens, config)`.
    std::optional<double> opacity_alpha(std::span<const std::string> tokens);

    // The list that branch lowering fills with the classes in force for each branch in turn:
    // one for the call, so that each element with branches does not take a heap block for it.
    std::vector<std::string_view>& branch_tokens() { return branch_tokens_; }

  private:
    template <typename Classes>
    std::optional<double> opacity_alpha_cached(const Classes& classes);

    const TailwindConfig& config_;
    ClassListResolver lists_;
    std::unordered_map<std::string, std::optional<double>> alphas_;
    std::string key_;
    std::vector<std::string_view> branch_tokens_;
};

} // namespace tolv::class_value
