/*
 * Checks keyword lookup two ways: keyword_of on a bare word, and the kw field of the first token a
 * Lexer reads. kKeywordCases feeds both checks, so each entry must map its spelling to the same Kw
 * on both paths. A spelling added there is tested as a lookup and inside lexed text with several
 * tails.
 */
#include <gtest/gtest.h>
#include <string>
#include <string_view>

#include "syntax/lexer.hpp"

namespace tolv::syntax {
namespace {

// One expected answer: the exact spelling and the Kw value that both lookups must return for it.
struct KeywordCase {
    std::string_view word;
    Kw kw;
};

// The shortest, the longest and neighbours that share a first letter or a length.
constexpr KeywordCase kKeywordCases[] = {
    {"do", Kw::Do},
    {"as", Kw::As},
    {"if", Kw::If},
    {"in", Kw::In},
    {"is", Kw::Is},
    {"of", Kw::Of},
    {"for", Kw::For},
    {"let", Kw::Let},
    {"const", Kw::Const},
    {"constructor", Kw::Constructor},
    {"continue", Kw::Continue},
    {"instanceof", Kw::InstanceOf},
    {"implements", Kw::Implements},
    {"interface", Kw::Interface},
    {"import", Kw::Import},
    {"assert", Kw::Assert},
    {"asserts", Kw::Asserts},
    {"satisfies", Kw::Satisfies},
    {"yield", Kw::Yield},
    {"using", Kw::Using},
};

TEST(KeywordOf, FindsEveryKindOfKeyword) {
    for (const KeywordCase& c : kKeywordCases) {
        EXPECT_EQ(keyword_of(c.word), c.kw) << c.word;
    }
}

TEST(KeywordOf, OrdinaryNamesAreNoKeyword) {
    using namespace std::string_literals;
    // Near misses must all give Kw::None: the empty word, prefixes, one extra letter, changed case
    // and a leading sigil. The s suffix keeps the NUL bytes inside these strings, so a lookup that
    // stopped at the first NUL or ignored trailing ones would wrongly find if, do or asserts. Both
    // "do" with nine NULs and the run of z are 11 bytes long, the length of constructor.
    const std::string words[] = {"",
                                 "d",
                                 "i",
                                 "iff",
                                 "If",
                                 "IF",
                                 "ifx",
                                 "constructo",
                                 "constructors",
                                 "instanceofx",
                                 "_if",
                                 "$if",
                                 "if\0"s,
                                 "i\0f"s,
                                 "do\0\0\0\0\0\0\0\0\0"s,
                                 "asserts\0"s,
                                 "Kw",
                                 "className",
                                 "frame",
                                 "textlabel",
                                 "constructorX",
                                 "zzzzzzzzzzz"};
    for (const std::string& word : words) {
        EXPECT_EQ(keyword_of(word), Kw::None) << word;
    }
}

// The lexer reads a word's bytes in wide loads when enough text follows it, and one by one
// near the end: both must give the keyword of exactly the word, not of what follows it.
TEST(KeywordOf, LexedWordsKeepTheirKeywordWhateverFollows) {
    const std::string tails[] = {"", " ", "(x)", " = 1; // a long enough tail to read past"};
    for (const KeywordCase& c : kKeywordCases) {
        for (const std::string& tail : tails) {
            const std::string text = std::string(c.word) + tail;
            Lexer lexer(text);
            lexer.next();
            EXPECT_EQ(lexer.token().kw, c.kw) << text;
            // Appending x turns each keyword into a longer name, which must lose its keyword even
            // when the tail gives the lexer more bytes to read.
            const std::string longer = std::string(c.word) + "x" + tail;
            Lexer longer_lexer(longer);
            longer_lexer.next();
            EXPECT_EQ(longer_lexer.token().kw, Kw::None) << longer;
        }
    }
}

} // namespace
} // namespace tolv::syntax
