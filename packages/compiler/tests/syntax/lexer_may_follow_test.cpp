#include <gtest/gtest.h>
#include <string>
#include <string_view>

#include "syntax/lexer.hpp"

namespace tolv::syntax {
namespace {

struct MayFollowCase {
    std::string_view text; // a one-byte name, then what follows it
    std::string_view start;
    bool may_follow;
};

// `false` is a promise that the next token does not start with `start`; bytes that may open
// trivia (spaces, line breaks, '/', non-ASCII) leave the answer to a full read.
constexpr MayFollowCase kMayFollowCases[] = {
    // the looked-for text itself
    {"a=>b", "=>", true},
    {"a.b", ".", true},
    // bytes that may open trivia
    {"a =>b", "=>", true},
    {"a    =>b", "=>", true},
    {"a\t=>b", "=>", true},
    {"a\n=>b", "=>", true},
    {"a/*c*/=>b", "=>", true},
    {"a/b", "=>", true},
    {"a\xC2\xA0=>b", "=>", true},
    {"a .b", ".", true},
    // a printable byte that differs, at once or later
    {"a)", "=>", false},
    {"a=b", "=>", false},
    {"a==b", "=>", false},
    {"a >b", "=>", false},
    {"a?.b", ".", false},
    {"a[0]", ".", false},
    // the end mark
    {"a", "=>", false},
};

TEST(LexerMayFollow, PromisesOnlyWhatTheNextBytesSettle) {
    for (const MayFollowCase& c : kMayFollowCases) {
        const std::string text(c.text);
        Lexer lexer(text);
        lexer.next();
        EXPECT_EQ(lexer.may_follow(c.start), c.may_follow) << c.text << " / " << c.start;
    }
}

TEST(LexerMayFollow, NeverDeniesTheTokenThatFollows) {
    for (const MayFollowCase& c : kMayFollowCases) {
        const std::string text(c.text);
        Lexer lexer(text);
        lexer.next();
        const bool may_follow = lexer.may_follow(c.start);
        lexer.next();
        if (lexer.token_text().starts_with(c.start)) {
            EXPECT_TRUE(may_follow) << c.text << " / " << c.start;
        }
    }
}

} // namespace
} // namespace tolv::syntax
