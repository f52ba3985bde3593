#include <gtest/gtest.h>

#include "documents.hpp"
#include "state.hpp"

namespace tolv::lsp {
namespace {

TEST(Utf16Index, SplitsLinesAtEveryTerminator) {
    const Utf16Index index("a\r\nb\rc\n");
    const std::vector<LineSpan> expected = {{0, 1, 0, 1}, {3, 4, 3, 4}, {5, 6, 5, 6}, {7, 7, 7, 7}};
    EXPECT_EQ(index.lines(), expected);
    EXPECT_EQ(index.range_to_lsp_range(2, 2), (Range{{0, 1}, {0, 1}}));
    EXPECT_EQ(Utf16Index("").lines(), (std::vector<LineSpan>{{0, 0, 0, 0}}));
}

TEST(Utf16Index, CountsAstralCharactersAsTwoUnits) {
    const std::string text = "\xF0\x9F\x98\x80x\n\xE4\xB8\xADy";
    const Utf16Index index(text);
    EXPECT_EQ(index.position_to_byte(text, {0, 1}), 0u);
    EXPECT_EQ(index.position_to_byte(text, {0, 2}), 4u);
    EXPECT_EQ(index.position_to_byte(text, {0, 3}), 5u);
    EXPECT_EQ(index.position_to_byte(text, {0, 99}), 5u);
    EXPECT_EQ(index.position_to_byte(text, {1, 1}), 9u);
    EXPECT_EQ(index.position_to_byte(text, {7, 0}), text.size());
    EXPECT_EQ(index.position_to_offset({0, 1}), 1u);
    EXPECT_EQ(index.position_to_offset({0, 99}), 3u);
    EXPECT_EQ(index.position_to_offset({1, 0xFFFFFFFF}), 6u);
    EXPECT_EQ(index.position_to_offset({9, 0}), 6u);
    EXPECT_EQ(index.range_to_lsp_range(5, 100), (Range{{1, 1}, {1, 2}}));
}

TEST(Document, AppliesChangesInOrder) {
    Document document("file:///w/a.tsx", "hello\nworld", 1);
    document.apply_content_changes({{Range{{1, 0}, {1, 5}}, "there"},
                                    {Range{{0, 5}, {0, 0}}, "!"},
                                    {Range{{0, 0}, {0, 1}}, "\xF0\x9F\x98\x80"}},
                                   4);
    EXPECT_EQ(document.text, "\xF0\x9F\x98\x80"
                             "ello!\nthere");
    EXPECT_EQ(document.version, 4);
    EXPECT_EQ(document.line_index.total_utf16(), 13u);
    document.apply_content_changes({{Range{{0, 0}, {0, 1}}, "x"}, {std::nullopt, "full"}}, 5);
    EXPECT_EQ(document.text, "full");
}

TEST(FileUriToPath, TurnsLocalFileUrisIntoPaths) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"file:///home/me/app/src/App.tsx", "/home/me/app/src/App.tsx"},
        {"file://localhost/tmp/a%20b.tsx", "/tmp/a b.tsx"},
        {"file:///a/./b/../c.tsx", "/a/c.tsx"},
        {"file:///a.tsx?x#y", "/a.tsx"},
        {"file://server/share/a.tsx", std::nullopt},
        {"untitled:Untitled-1", std::nullopt},
        {"no scheme", std::nullopt},
    };
    for (const auto& [uri, path] : cases) {
        EXPECT_EQ(file_uri_to_path(uri), path) << uri;
    }
}

TEST(ServerState, ChoosesTheDeepestConfiguredDirectory) {
    ServerState state;
    state.set_configs(
        {{"", "empty"}, {"/w", "w"}, {"/w/app", "app"}, {"/w/app/", "app2"}, {"w", "rel"}});
    EXPECT_EQ(state.config_json_for("/w/app/src/A.tsx"), "app");
    EXPECT_EQ(state.config_json_for("/w/lib/B.tsx"), "w");
    EXPECT_EQ(state.config_json_for("/w/application.tsx"), "w");
    EXPECT_EQ(state.config_json_for("/other/C.tsx"), "empty");
    EXPECT_EQ(state.config_json_for(std::nullopt), std::nullopt);
    state.set_configs({{"/w", "w"}});
    EXPECT_EQ(state.config_json_for("/other/C.tsx"), std::nullopt);
}

TEST(ServerState, BuildsOptionsFromTheDocumentAndTheRoot) {
    ServerState state;
    state.set_configs({{"/w", "{}"}});
    state.workspace_root = "/w";
    const Document file = state.upsert_document("file:///w/a%FF.tsx", "", 1);
    const EditorOptions options = state.options_for(file);
    EXPECT_EQ(options.configJson, "{}");
    EXPECT_EQ(options.fileName, "/w/a\xEF\xBF\xBD.tsx");
    EXPECT_EQ(options.projectRoot, "/w");
    const Document untitled = state.upsert_document("untitled:Untitled-1", "", 1);
    EXPECT_EQ(state.options_for(untitled), (EditorOptions{std::nullopt, std::nullopt, "/w"}));
}

TEST(PathComponents, CountLikeAFileSystem) {
    EXPECT_EQ(path_component_count("/"), 1u);
    EXPECT_EQ(path_component_count("/a//b/./c/"), 4u);
    EXPECT_EQ(path_component_count("./a"), 2u);
    EXPECT_EQ(path_component_count(""), 0u);
    EXPECT_TRUE(path_starts_with("/a/b/c.tsx", "/a/b"));
    EXPECT_FALSE(path_starts_with("/a/b/c.tsx", "/a/bc"));
    EXPECT_FALSE(path_starts_with("/a/b/c.tsx", "a/b"));
}

} // namespace
} // namespace tolv::lsp
