/*
 * Tests that get_class_tokens reports each class token found in className strings and template
 * literals, together with its start and end offsets. Expected ranges come from marked strings:
 * parse_marked returns the unmarked source and the ranges of the «…» pairs. Each case then
 * compares spans to ranges in order. Empty and class-free sources must give no spans.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <tolv/library.hpp>

#include "marked_source.hpp"

namespace tolv {
namespace {

using ::testing::IsEmpty;
using testing::parse_marked;

// Every token of every string, unfiltered: components, glued template fragments, repeats.
TEST(GetClassTokens, EveryTokenWithItsRange) {
    // The last input has no markers, so it expects no spans: neither the uicorner element's "p-4"
    // nor the whitespace-only value may yield a token.
    for (const std::string_view marked : {
             "<frame className=\"«a»  «b»\" />",
             "<Card className=\"«p-4»\" /><frame className=\"«p-4» «p-4»\" />",
             "<frame className={`«bg-»${c}«-500» «p-4»`} />",
             "\xEF\xBB\xBF<frame className=\"«p-4»\" />",
             "// \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\n<frame className=\"«p-4» "
             "«\xF0\x9F\x98\x80»\" />",
             "<frame className=\"«p-4» «m-2»\" />\nconst broken = <",
             "<><uicorner className=\"p-4\" /><frame className=\"\t\" /></>",
         }) {
        const auto source = parse_marked(marked);
        const std::vector<ClassTokenSpan> spans = get_class_tokens(source.source);
        // The sizes are asserted first so the index loop never reads past the shorter vector. The
        // marked string is streamed so a failure names its case.
        ASSERT_EQ(spans.size(), source.ranges.size()) << marked;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].start, source.ranges[i].start) << marked;
            EXPECT_EQ(spans[i].end, source.ranges[i].end) << marked;
        }
    }
    const auto spans = get_class_tokens("<frame className=\"a  bb\" />");
    ASSERT_EQ(spans.size(), 2u);
    // `<frame className="` is 18 characters, so "a" sits at 18, the two spaces at 19 and 20, and
    // "bb" at 21 and 22; the end of 23 is one past the last character.
    EXPECT_EQ(spans[1], (ClassTokenSpan{"bb", 21, 23}));
    EXPECT_THAT(get_class_tokens(""), IsEmpty());
    EXPECT_THAT(get_class_tokens("export const x = <frame />;"), IsEmpty());
}

TEST(ImplementationKind, IsNative) {
    EXPECT_EQ(implementation_kind(), "native");
}

} // namespace
} // namespace tolv
