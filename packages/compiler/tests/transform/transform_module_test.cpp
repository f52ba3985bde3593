// Whole modules through the transform. Most cases are folders under data/modules/cases, each with
// an input module and configuration and the module, diagnostics, style records and flags expected
// back; TOLV_UPDATE_FIXTURES=1 rewrites the expected files from the current output before checking.
#include <cstddef>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>

#include <tolv/transform.hpp>

#include "module_fixture.hpp"
#include "module_fixture_update.hpp"
#include "syntax/parser.hpp"

namespace tolv::transform {
namespace {

class TransformModule : public testing::TestWithParam<std::string> {
  protected:
    static void SetUpTestSuite() { update_module_fixtures_if_asked(); }
};

TEST_P(TransformModule, GivesTheExpectedModuleDiagnosticsAndRecords) {
    const ModuleFixture fixture = read_module_fixture(GetParam());
    const TransformResult expected =
        expected_result(read_expected_module(GetParam()), read_preambles());
    const TransformResult result = transform_fixture(fixture);
    EXPECT_EQ(result.code, expected.code);
    EXPECT_EQ(result.diagnostics, expected.diagnostics);
    EXPECT_EQ(result.ir, expected.ir);
    EXPECT_EQ(result.changed, expected.changed);
    EXPECT_EQ(result.needsRuntimeHost, expected.needsRuntimeHost);
    if (result.code != fixture.input) {
        // Whatever the transform writes must read back.
        syntax::Arena arena;
        EXPECT_TRUE(syntax::parse_module(result.code, arena).ok());
    }
}

INSTANTIATE_TEST_SUITE_P(Modules, TransformModule, testing::ValuesIn(module_case_names()),
                         [](const auto& info) { return info.param; });

class ModulePreambles : public testing::Test {
  protected:
    static void SetUpTestSuite() { update_module_fixtures_if_asked(); }
};

// A preamble no case names would no longer be checked by anything.
TEST_F(ModulePreambles, AreEachExpectedBySomeCase) {
    std::set<std::string> unused;
    for (const auto& [name, text] : read_preambles()) {
        unused.insert(name);
    }
    for (const std::string& name : module_case_names()) {
        for (const std::string& preamble : marked_preambles(read_expected_module(name).output)) {
            unused.erase(preamble);
        }
    }
    EXPECT_EQ(unused, std::set<std::string>{});
}

TEST(TransformImpl, AbsentOptionsAndAbsentConfigBothMeanTheDefaults) {
    const std::string source = "<frame className=\"p-4 hover:bg-red-500\" />;\n";
    const TransformResult absent = transform_impl(source, std::nullopt);
    const TransformResult no_config = transform_impl(source, TransformOptions{});
    EXPECT_EQ(absent.code, no_config.code);
    EXPECT_EQ(absent.ir, no_config.ir);
    EXPECT_TRUE(absent.diagnostics.empty());
}

TEST(TransformImpl, DeeplyNestedElementsAreLoweredWithoutExhaustingTheStack) {
    constexpr int kDepth = 900;
    std::string source;
    for (int i = 0; i < kDepth; ++i) {
        source += "<frame className=\"opacity-50 p-1\">";
    }
    source += "{x}";
    for (int i = 0; i < kDepth; ++i) {
        source += "</frame>";
    }
    source += ";\n";
    const TransformResult result = transform_impl(source, std::nullopt);
    EXPECT_TRUE(result.diagnostics.empty());
    EXPECT_EQ(result.ir.size(), static_cast<std::size_t>(kDepth));
    syntax::Arena arena;
    EXPECT_TRUE(syntax::parse_module(result.code, arena).ok());
}

} // namespace
} // namespace tolv::transform
