/*
 * Checks the mapping between a document's UTF-8 bytes and the protocol's per-line UTF-16
 * positions, the applying of client edits, the turning of file URIs into paths, and the choice of
 * configuration and editor options for a document. The expected LineSpan values read as first
 * byte, end byte, first UTF-16 unit and end unit of a line, each ending before its terminator.
 * Offsets given to `range_to_lsp_range` and returned by `position_to_offset` are UTF-16 units.
 */
#include <gtest/gtest.h>
#include <random>

#include <tolv/text/utf8.hpp>

#include "documents.hpp"
#include "state.hpp"

namespace tolv::lsp {
namespace {

TEST(Utf16Index, SplitsLinesAtEveryTerminator) {
    const Utf16Index index("a\r\nb\rc\n");
    // Bytes: a 0, CR 1, LF 2, b 3, CR 4, c 5, LF 6. The final LF leaves an empty fourth line at 7.
    const std::vector<LineSpan> expected = {{0, 1, 0, 1}, {3, 4, 3, 4}, {5, 6, 5, 6}, {7, 7, 7, 7}};
    EXPECT_EQ(index.lines(), expected);
    EXPECT_EQ(index.range_to_lsp_range(2, 2), (Range{{0, 1}, {0, 1}}));
    EXPECT_EQ(Utf16Index("").lines(), (std::vector<LineSpan>{{0, 0, 0, 0}}));
}

TEST(Utf16Index, CountsEveryLineWhateverEndsIt) {
    // CR LF, CR and LF after characters of every length and an ill-formed sequence.
    const std::string text = "\xC3\xA9\r\n\xF0\x9F\x98\x80\r\xE2\x82x\n";
    const Utf16Index index(text);
    const std::vector<LineSpan> expected = {
        {0, 2, 0, 1}, {4, 8, 3, 5}, {9, 12, 6, 8}, {13, 13, 9, 9}};
    EXPECT_EQ(index.lines(), expected);
    EXPECT_EQ(index.position_to_byte(text, {2, 1}), 11u);
}

TEST(Utf16Index, CountsAstralCharactersAsTwoUnits) {
    const std::string text = "\xF0\x9F\x98\x80x\n\xE4\xB8\xADy";
    const Utf16Index index(text);
    // Character 1 falls between the emoji's two units, so the byte moves back to the emoji's
    // start.
    EXPECT_EQ(index.position_to_byte(text, {0, 1}), 0u);
    EXPECT_EQ(index.position_to_byte(text, {0, 2}), 4u);
    EXPECT_EQ(index.position_to_byte(text, {0, 3}), 5u);
    // A character past the line stops at its LF, byte 5. A line past the last gives the end of the
    // text.
    EXPECT_EQ(index.position_to_byte(text, {0, 99}), 5u);
    EXPECT_EQ(index.position_to_byte(text, {1, 1}), 9u);
    EXPECT_EQ(index.position_to_byte(text, {7, 0}), text.size());
    EXPECT_EQ(index.position_to_offset({0, 1}), 1u);
    EXPECT_EQ(index.position_to_offset({0, 99}), 3u);
    EXPECT_EQ(index.position_to_offset({1, 0xFFFFFFFF}), 6u);
    EXPECT_EQ(index.position_to_offset({9, 0}), 6u);
    // Offset 5 is the y; 100 is clamped to the total, 6.
    EXPECT_EQ(index.range_to_lsp_range(5, 100), (Range{{1, 1}, {1, 2}}));
}

TEST(Utf16Index, TerminatorsBelongToNoLine) {
    const std::string text = "ab\r\ncd\r";
    const Utf16Index index(text);
    ASSERT_EQ(index.lines().size(), 3u);
    // A character past the end of a line stops before its terminator, CR LF included.
    EXPECT_EQ(index.position_to_byte(text, {0, 3}), 2u);
    EXPECT_EQ(index.position_to_offset({0, 3}), 2u);
    EXPECT_EQ(index.position_to_offset({1, 9}), 6u);
    // On the CR, between CR and LF, and just after the LF.
    EXPECT_EQ(index.range_to_lsp_range(2, 3), (Range{{0, 2}, {0, 2}}));
    EXPECT_EQ(index.range_to_lsp_range(4, 6), (Range{{1, 0}, {1, 2}}));
    EXPECT_EQ(index.range_to_lsp_range(7, 8), (Range{{2, 0}, {2, 0}}));
    // An end before the start is not swapped.
    EXPECT_EQ(index.range_to_lsp_range(5, 1), (Range{{1, 1}, {0, 1}}));
}

TEST(Utf16Index, CountsAByteOrderMarkAsOneUnit) {
    const std::string text = "\xEF\xBB\xBF"
                             "ab";
    const Utf16Index index(text);
    // The three-byte mark counts as one unit and as character 0, so character 1 is byte 3.
    EXPECT_EQ(index.total_utf16(), 3u);
    EXPECT_EQ(index.total_bytes(), 5u);
    EXPECT_EQ(index.position_to_byte(text, {0, 1}), 3u);
    EXPECT_EQ(index.range_to_lsp_range(2, 2), (Range{{0, 2}, {0, 2}}));
}

TEST(Utf16Index, LeavesOffsetsInsideASurrogatePairAlone) {
    const std::string text = "a\xF0\x9F\x98\x80";
    const Utf16Index index(text);
    // The offset is left between the two units, but the byte moves back to the start of the
    // four-byte sequence.
    EXPECT_EQ(index.position_to_offset({0, 2}), 2u);
    EXPECT_EQ(index.position_to_byte(text, {0, 2}), 1u);
    EXPECT_EQ(index.range_to_lsp_range(2, 3), (Range{{0, 2}, {0, 3}}));
}

TEST(Document, ClampsChangesAtPositionsOutsideTheText) {
    Document document("file:///w/a.tsx", "ab\n\xF0\x9F\x98\x80", 1);
    // Inside the surrogate pair: before the character; past the line: at its end.
    document.apply_content_changes({{Range{{1, 1}, {1, 1}}, "x"}}, 2);
    EXPECT_EQ(document.text, "ab\nx\xF0\x9F\x98\x80");
    document.apply_content_changes({{Range{{0, 7}, {0, 9}}, "!"}, {Range{{9, 0}, {9, 0}}, "?"}},
                                   std::nullopt);
    EXPECT_EQ(document.text, "ab!\nx\xF0\x9F\x98\x80?");
    EXPECT_EQ(document.version, std::nullopt);
    // After the edits, the lines equal those of an index built from scratch.
    EXPECT_EQ(document.line_index.lines(), Utf16Index(document.text).lines());
}

// A client's view of a text as UTF-16 code units per line, edited by the same changes.
class ClientText {
  public:
    // Only LF breaks lines here, the one terminator the random alphabet uses.
    explicit ClientText(std::u32string text) : text_(std::move(text)) {}

    // The protocol position before the character at `index`.
    Position position_of(std::size_t index) const {
        Position position;
        for (std::size_t i = 0; i < index; ++i) {
            if (text_[i] == '\n') {
                ++position.line;
                position.character = 0;
            } else {
                // Characters above U+FFFF take two units, as a surrogate pair does on the client.
                position.character += text_[i] > 0xFFFF ? 2 : 1;
            }
        }
        return position;
    }
    // Indices count code points, not bytes or units.
    void replace(std::size_t from, std::size_t to, const std::u32string& with) {
        text_.replace(from, to - from, with);
    }
    std::size_t size() const { return text_.size(); }
    std::string utf8() const {
        std::string out;
        for (const char32_t c : text_) {
            text::append_utf8(out, c);
        }
        return out;
    }

  private:
    std::u32string text_;
};

TEST(Document, StaysTheClientsTextThroughRandomEdits) {
    const char32_t alphabet[] = {U'a', U'\n', U' ', U'\u00E9', U'\u4E2D', U'\U0001F600'};
    // Fixed seed, so a failing edit number replays the same way.
    std::mt19937 random(12345);
    const auto pick = [&](std::size_t bound) {
        // Inclusive of `bound`.
        return std::uniform_int_distribution<std::size_t>(0, bound)(random);
    };
    const auto random_text = [&](std::size_t length) {
        std::u32string text;
        for (std::size_t i = 0; i < length; ++i) {
            text.push_back(alphabet[pick(std::size(alphabet) - 1)]);
        }
        return text;
    };
    ClientText client(random_text(40));
    Document document("file:///w/a.tsx", client.utf8(), 0);
    for (int version = 1; version <= 2000; ++version) {
        // `from` may equal the size, an insertion at the end. The range covers at most five
        // characters and never runs past the end.
        const std::size_t from = pick(client.size());
        const std::size_t to = from + pick(std::min<std::size_t>(client.size() - from, 5));
        // Zero to four characters, so some edits only delete.
        const std::u32string inserted = random_text(pick(4));
        document.apply_content_changes({{Range{client.position_of(from), client.position_of(to)},
                                         ClientText(inserted).utf8()}},
                                       version);
        client.replace(from, to, inserted);
        ASSERT_EQ(document.text, client.utf8()) << "after edit " << version;
    }
    EXPECT_EQ(document.line_index.lines(), Utf16Index(document.text).lines());
}

TEST(Document, AppliesChangesInOrder) {
    Document document("file:///w/a.tsx", "hello\nworld", 1);
    // After the first change: "hello\nthere". The second's end lies before its start and removes
    // nothing, giving "hello!\nthere". The third replaces the h.
    document.apply_content_changes({{Range{{1, 0}, {1, 5}}, "there"},
                                    {Range{{0, 5}, {0, 0}}, "!"},
                                    {Range{{0, 0}, {0, 1}}, "\xF0\x9F\x98\x80"}},
                                   4);
    EXPECT_EQ(document.text, "\xF0\x9F\x98\x80"
                             "ello!\nthere");
    EXPECT_EQ(document.version, 4);
    // Emoji 2, "ello!" 5, LF 1, "there" 5: 13 units.
    EXPECT_EQ(document.line_index.total_utf16(), 13u);
    // A change without a range replaces the whole text, discarding the effect of earlier changes
    // in the batch.
    document.apply_content_changes({{Range{{0, 0}, {0, 1}}, "x"}, {std::nullopt, "full"}}, 5);
    EXPECT_EQ(document.text, "full");
}

TEST(FileUriToPath, TurnsLocalFileUrisIntoPaths) {
    // The cases cover percent-decoding, a localhost host in any case, dot segments resolved, query
    // and fragment dropped, %2F decoded into a slash while the invalid %zz stays as written, a
    // path from another scheme, and no path for another host, an untitled document or text without
    // a scheme.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"file:///home/me/app/src/App.tsx", "/home/me/app/src/App.tsx"},
        {"file://localhost/tmp/a%20b.tsx", "/tmp/a b.tsx"},
        {"file:///a/./b/../c.tsx", "/a/c.tsx"},
        {"file:///a.tsx?x#y", "/a.tsx"},
        {"file://LocalHost/tmp/x.tsx", "/tmp/x.tsx"},
        {"file:///a%2Fb%zz.tsx", "/a/b%zz.tsx"},
        {"vscode-remote:/w/a.tsx", "/w/a.tsx"},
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
    // The empty entry matches every path and so serves as a fallback. The relative "w" matches no
    // absolute path. "/w/app/" is as deep as "/w/app", which comes first.
    state.set_configs(
        {{"", "empty"}, {"/w", "w"}, {"/w/app", "app"}, {"/w/app/", "app2"}, {"w", "rel"}});
    EXPECT_EQ(state.config_json_for("/w/app/src/A.tsx"), "app");
    EXPECT_EQ(state.config_json_for("/w/lib/B.tsx"), "w");
    // Matching goes by whole components, so application.tsx is not under /w/app.
    EXPECT_EQ(state.config_json_for("/w/application.tsx"), "w");
    EXPECT_EQ(state.config_json_for("/other/C.tsx"), "empty");
    EXPECT_EQ(state.config_json_for(std::nullopt), std::nullopt);
    state.set_configs({{"/w", "w"}});
    // Without the empty entry, a path outside every directory gets no configuration.
    EXPECT_EQ(state.config_json_for("/other/C.tsx"), std::nullopt);
}

TEST(ServerState, TheFirstOfEquallyDeepEntriesWins) {
    ServerState state;
    state.set_configs({{"/w/app", "first"}, {"/w", "w"}, {"/w//app/.", "second"}});
    // Entries are kept deepest first, and equal depths keep their given order. "/w//app/." counts
    // as deep as "/w/app".
    EXPECT_EQ(state.configs, (std::vector<ConfigEntry>{
                                 {"/w/app", "first"}, {"/w//app/.", "second"}, {"/w", "w"}}));
    EXPECT_EQ(state.config_json_for("/w/app/src/A.tsx"), "first");
    // A directory matches itself.
    EXPECT_EQ(state.config_json_for("/w/app"), "first");
}

TEST(ServerState, BuildsOptionsFromTheDocumentAndTheRoot) {
    ServerState state;
    state.set_configs({{"/w", "{}"}});
    state.workspace_root = "/w";
    const Document file = state.upsert_document("file:///w/a%FF.tsx", "", 1);
    const EditorOptions options = state.options_for(file);
    EXPECT_EQ(options.configJson, "{}");
    // %FF decodes to a byte that is not UTF-8, and the file name carries it as U+FFFD.
    EXPECT_EQ(options.fileName, "/w/a\xEF\xBF\xBD.tsx");
    EXPECT_EQ(options.projectRoot, "/w");
    const Document untitled = state.upsert_document("untitled:Untitled-1", "", 1);
    // A URI with no file path gets neither configuration nor file name, but still the root.
    EXPECT_EQ(state.options_for(untitled), (EditorOptions{std::nullopt, std::nullopt, "/w"}));
    state.workspace_root.reset();
    EXPECT_EQ(state.options_for(file).projectRoot, std::nullopt);
}

TEST(PathComponents, CountLikeAFileSystem) {
    EXPECT_EQ(path_component_count("/"), 1u);
    // The root counts as a component; empty and "." segments do not.
    EXPECT_EQ(path_component_count("/a//b/./c/"), 4u);
    EXPECT_EQ(path_component_count("./a"), 2u);
    EXPECT_EQ(path_component_count(""), 0u);
    EXPECT_TRUE(path_starts_with("/a/b/c.tsx", "/a/b"));
    // The prefix must end at a component boundary, so /a/bc is not under /a/b.
    EXPECT_FALSE(path_starts_with("/a/b/c.tsx", "/a/bc"));
    EXPECT_FALSE(path_starts_with("/a/b/c.tsx", "a/b"));
}

} // namespace
} // namespace tolv::lsp
