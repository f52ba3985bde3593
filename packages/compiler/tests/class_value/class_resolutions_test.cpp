/*
 * Checks that one ClassResolutions object, built over a config and reused, matches fresh calls for
 * every input. For each list of class tokens and optional host, it must give the same StyleIr and
 * the same diagnostics as a new call to resolve_class_tokens. Its opacity_alpha must also agree
 * with static_opacity_alpha, for class strings and for token lists. Inputs repeat on the same
 * object, so anything it keeps between calls must still give the fresh answer. Diagnostics are
 * compared as compact text, one line per entry.
 */
#include <gtest/gtest.h>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/class_resolution.hpp>
#include <tolv/config_loading.hpp>
#include <tolv/default_config.hpp>
#include <tolv/opacity_composition.hpp>

#include "class_value/class_resolutions.hpp"

namespace tolv::class_value {
namespace {

// One call to resolve: the class tokens and the host they apply to. An empty optional means no
// host, and the label prints it as "(none)".
struct Use {
    std::vector<std::string> tokens;
    std::optional<std::string_view> host;
};

// Writes each diagnostic as code, token (or "-" when it has none) and message, one per line. Two
// lists then compare equal only with the same entries in the same order.
std::string diagnostic_text(const std::vector<Diagnostic>& diagnostics) {
    std::string text;
    for (const Diagnostic& d : diagnostics) {
        text += d.code + "|" + d.token.value_or("-") + "|" + d.message + "\n";
    }
    return text;
}

// Uses of one set of resolutions, in order: repeats, the same classes on another host or none,
// lists that join to the same text, and classes with problems. Each gives what a resolution of its
// own gives, problems included, however often it repeats.
TEST(ClassResolutions, EveryUseGetsWhatItsOwnResolutionGives) {
    // Identical rows sit next to each other, so the second of each pair meets whatever the shared
    // object kept from the first.
    const std::vector<Use> uses = {
        {{"p-4", "bg-red-500", "opacity-50"}, "frame"},
        {{"p-4", "bg-red-500", "opacity-50"}, "frame"},
        {{"p-4", "bg-red-500", "opacity-50"}, "textlabel"},
        {{"p-4", "bg-red-500", "opacity-50"}, std::nullopt},
        {{"p-4", "hover:bg-sky-500", "nope-x", "hover:wat:p-2"}, "textbutton"},
        {{"p-4", "hover:bg-sky-500", "nope-x", "hover:wat:p-2"}, "textbutton"},
        {{"px-4"}, "frame"},
        {{"px-", "4"}, "frame"},
        {{}, "frame"},
    };
    const TailwindConfig& config = default_config_ref();
    // One object serves every use below, while the expected values are recomputed from scratch for
    // each use.
    ClassResolutions resolutions(config);
    for (const Use& use : uses) {
        std::vector<Diagnostic> expected_diagnostics;
        const StyleIr expected = resolve_class_tokens(std::span<const std::string>(use.tokens),
                                                      config, use.host, expected_diagnostics);
        // The list starts with an unrelated entry, so the test can see that resolve appends to the
        // diagnostics it is given and leaves earlier entries in place.
        std::vector<Diagnostic> diagnostics = {Diagnostic{.level = "warning",
                                                          .code = "earlier",
                                                          .message = "",
                                                          .token = std::nullopt,
                                                          .range = std::nullopt}};
        const StyleIr style =
            resolutions.resolve(std::span<const std::string>(use.tokens), use.host, diagnostics);
        ASSERT_FALSE(diagnostics.empty());
        EXPECT_EQ(diagnostics.front().code, "earlier");
        // The marker is removed so that what remains can be compared with the fresh resolution's
        // list.
        diagnostics.erase(diagnostics.begin());

        const std::string label = ::testing::PrintToString(use.tokens) + " on " +
                                  std::string(use.host.value_or("(none)"));
        EXPECT_EQ(style.serialize(), expected.serialize()) << label;
        EXPECT_EQ(diagnostic_text(diagnostics), diagnostic_text(expected_diagnostics)) << label;
        // Only the two rows holding "nope-x" and "hover:wat:p-2" have four tokens. Each of them
        // must report something, the repeat included.
        if (use.tokens.size() == 4) {
            EXPECT_FALSE(diagnostics.empty()) << label;
        }
    }
}

// With and without plugin utilities, whose expansions may set an opacity of their own.
TEST(ClassResolutions, OpacityAlphaIsTheStaticOne) {
    // The plugin utility "fade" expands to "opacity-25 p-2". The asserts confirm that the config
    // loads cleanly and that "fade" alone gives 0.25.
    const LoadedConfig with_plugin =
        parse_config_with_diagnostic(R"({"plugins":{"utilities":{"fade":"opacity-25 p-2"}}})");
    ASSERT_TRUE(with_plugin.diagnostics.empty());
    ASSERT_EQ(static_opacity_alpha("fade", with_plugin.config), 0.25);
    // Each config gets its own ClassResolutions, and every answer is checked against
    // static_opacity_alpha for that same config.
    for (const TailwindConfig* config : {&default_config_ref(), &with_plugin.config}) {
        ClassResolutions resolutions(*config);
        // The strings include a repeat, one with no opacity, a variant-prefixed opacity, two
        // opacities, and "fade" before and after an explicit opacity.
        for (const std::string_view classes :
             {"opacity-50 p-4", "opacity-50 p-4", "p-4", "hover:opacity-25",
              "opacity-25 opacity-75", "fade", "opacity-75 fade", "fade opacity-75"}) {
            EXPECT_EQ(resolutions.opacity_alpha(classes), static_opacity_alpha(classes, *config))
                << classes;
        }
        const std::vector<std::string> tokens = {"opacity-50", "p-4"};
        EXPECT_EQ(resolutions.opacity_alpha(std::span<const std::string>(tokens)),
                  static_opacity_alpha(std::span<const std::string>(tokens), *config));
        // The class string "opacity-50 p-4" and the list of its classes are kept apart.
        const std::vector<std::string> whole = {"opacity-50 p-4"};
        EXPECT_EQ(resolutions.opacity_alpha(std::span<const std::string>(whole)),
                  static_opacity_alpha(std::span<const std::string>(whole), *config));
    }
}

} // namespace
} // namespace tolv::class_value
