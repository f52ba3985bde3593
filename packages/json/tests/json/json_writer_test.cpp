/*
 * Checks the JSON writer's output byte for byte. Floats are written in their shortest digits, in
 * fixed or exponent notation, and non-finite floats become null. Strings are written with their
 * escapes, and ill-formed UTF-8 is replaced. Round trips through Value::parse confirm that float
 * text reads back exactly. The verbatim checks let plain runs be copied unescaped, so they are
 * driven with each byte that needs care at every offset, both in strings and in raw blocks read
 * past the text's end.
 */
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include <tolv/json/json_reader.hpp>
#include <tolv/json/json_value.hpp>
#include <tolv/json/json_writer.hpp>

namespace tolv::json {
namespace {

std::string float_text(double value) {
    std::string out;
    write_json_float(out, value);
    return out;
}

struct FloatCase {
    double value;
    std::string text;
};

class FloatWriting : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatWriting, ShortestDigitsInTheChosenNotation) {
    EXPECT_EQ(float_text(GetParam().value), GetParam().text);
}

// The cases mark where the notation switches. 1e15 and 9999999999999998.0 are still plain with a
// ".0", while 1e16 takes an exponent. On the small side, 0.000015 stays plain but 9.99e-6 does
// not. Positive exponents carry a "+", and negative zero keeps its sign.
INSTANTIATE_TEST_SUITE_P(
    Writer, FloatWriting,
    testing::Values(FloatCase{16.0, "16.0"}, FloatCase{1920.0, "1920.0"}, FloatCase{0.5, "0.5"},
                    FloatCase{0.00001, "0.00001"}, FloatCase{0.000015, "0.000015"},
                    FloatCase{9.99e-6, "9.99e-6"}, FloatCase{1.5e-7, "1.5e-7"},
                    FloatCase{1e16, "1e+16"}, FloatCase{9999999999999998.0, "9999999999999998.0"},
                    FloatCase{1.25e20, "1.25e+20"}, FloatCase{0.0, "0.0"}, FloatCase{-0.0, "-0.0"},
                    FloatCase{-2.5, "-2.5"}, FloatCase{0.1, "0.1"}, FloatCase{123.456, "123.456"},
                    FloatCase{1e300, "1e+300"}, FloatCase{5e-324, "5e-324"},
                    FloatCase{-1e-7, "-1e-7"}, FloatCase{-1920.0, "-1920.0"},
                    FloatCase{1e15, "1000000000000000.0"},
                    FloatCase{9007199254740991.0, "9007199254740991.0"},
                    FloatCase{9007199254740992.0, "9007199254740992.0"},
                    FloatCase{9007199254740994.0, "9007199254740994.0"},
                    FloatCase{std::numeric_limits<double>::quiet_NaN(), "null"},
                    FloatCase{std::numeric_limits<double>::infinity(), "null"},
                    FloatCase{-std::numeric_limits<double>::infinity(), "null"}));

TEST(Writer, FloatsReadBackToTheSameValue) {
    for (double value : {0.1, 1.0 / 3.0, 2.0 / 3.0 * 1e-9, 6.02214076e23, 1e16 - 2, 123456.789}) {
        const std::string text = float_text(value);
        const JsonResult<Value> back = Value::parse(text);
        ASSERT_TRUE(back) << text;
        // The comparison is exact: a round trip must give the very same double, not a close one.
        EXPECT_EQ(*back->as_number(), value) << text;
    }
}

TEST(Writer, PlainFloatNeverUsesAnExponent) {
    std::string out;
    write_plain_float(out, 1e20);
    out += ' ';
    write_plain_float(out, 1.5e-7);
    out += ' ';
    write_plain_float(out, -0.0);
    // The plain form spells out every digit, so 1e20 gives twenty-one digits and 1.5e-7 gives its
    // leading zeros, with ".0" added when no fraction is left.
    EXPECT_EQ(out, "100000000000000000000.0 0.00000015 -0.0");
}

TEST(Writer, StringEscapes) {
    std::string out;
    write_json_string(out, "q\"b\\s/\b\t\n\f\r\x01\x1f\x7f \xC3\xA9");
    EXPECT_EQ(out, "\"q\\\"b\\\\s/\\b\\t\\n\\f\\r\\u0001\\u001f\x7f \xC3\xA9\"");
}

TEST(Writer, EscapesAreAppendedAtTheirFullLength) {
    // The longest escapes, then an ill-formed byte, after what the buffer holds already.
    for (const std::size_t count : {1, 7, 40}) {
        // The "[1," prefix shows that escapes are appended after existing content. Each \x01 grows
        // to six bytes, so 40 of them fill 240 bytes before the three-byte replacement.
        std::string out = "[1,";
        write_json_string(out, std::string(count, '\x01') + "\xFF");
        std::string expected = "[1,\"";
        for (std::size_t i = 0; i < count; ++i) {
            expected += "\\u0001";
        }
        EXPECT_EQ(out, expected + "\xEF\xBF\xBD\"") << count;
    }
}

TEST(Writer, LongTextsAreWrittenWholeAcrossTheirPieces) {
    // Escapes, characters and ill-formed bytes on both sides of where long texts are cut, the
    // longest escapes filling more than one piece.
    for (const std::size_t plain : {4090, 4094, 4095, 4096, 9000}) {
        // The text holds `plain` letters, a two-byte and a three-byte sequence, an ill-formed \xFF
        // and quotes, then 5000 control bytes and a backslash. The lengths around 4096 put these
        // on either side of a cut.
        const std::string text = "\"" + std::string(plain, 'a') + "\xC3\xA9\xE2\x82\xAC\xFF\"" +
                                 std::string(5000, '\x01') + "\\z";
        std::string out;
        write_json_string(out, text);
        std::string expected =
            "\"\\\"" + std::string(plain, 'a') + "\xC3\xA9\xE2\x82\xAC\xEF\xBF\xBD\\\"";
        for (int i = 0; i < 5000; ++i) {
            expected += "\\u0001";
        }
        EXPECT_EQ(out, expected + "\\\\z\"") << plain;
    }
}

TEST(Writer, IllFormedUtf8BecomesReplacementCharacters) {
    // A truncated sequence, a lone continuation byte, an encoded surrogate, then valid text.
    std::string out;
    // The expected output gives one replacement for the truncated sequence, one for the lone
    // continuation byte, and three for the encoded surrogate, one per byte. The four-byte sequence
    // passes whole, and the final lead byte alone gives one replacement.
    write_json_string(out, "a\xE2\x82 \x80 \xED\xA0\x80 \xF0\x9F\x98\x80\xC3");
    EXPECT_EQ(out, "\"a\xEF\xBF\xBD \xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD "
                   "\xF0\x9F\x98\x80\xEF\xBF\xBD\"");
}

// Plain bytes are passed over several at a time: each byte that needs care must be found
// wherever it stands, alone or after another such byte.
TEST(Writer, EveryByteThatNeedsCareIsFoundAtEveryOffset) {
    const std::string plain = "abcdefghijklmnopqrstuvwxyz~ !#[]{}\x7f";
    EXPECT_TRUE(is_verbatim_json_string(plain));
    for (const char care : {'"', '\\', '\0', '\x1f', '\n', '\x80', '\xff'}) {
        for (std::size_t at = 0; at < 20; ++at) {
            std::string text = plain.substr(0, 20);
            text[at] = care;
            EXPECT_FALSE(is_verbatim_json_string(text)) << int(care) << " at " << at;
            // A \x01 five places on, wrapping within the 20 bytes, adds a second care byte.
            // Finding one must not hide the other.
            text[(at + 5) % 20] = '\x01';
            EXPECT_FALSE(is_verbatim_json_string(text)) << int(care) << " and 1 at " << at;
        }
    }
    std::string out;
    write_json_string(out, "0123456789abcdef\"x");
    EXPECT_EQ(out, R"("0123456789abcdef\"x")");
}

// Blocks are read whole past the end of the text: a byte that needs care is found at every offset
// of every block, and the plain padding after the text never counts.
TEST(Writer, BlockCheckFindsEveryByteThatNeedsCareAndStopsAtTheText) {
    constexpr std::size_t kSize = 40;
    // The buffer is padded by one block, so a whole-block read past any length up to kSize stays
    // inside it.
    char buffer[kSize + kVerbatimBlock];
    std::memset(buffer, ' ', sizeof buffer);
    EXPECT_TRUE(is_verbatim_json_block(buffer, 0));
    EXPECT_TRUE(is_verbatim_json_block(buffer, kSize));
    for (const char care : {'"', '\\', '\0', '\x1f', '\n', '\x80', '\xff'}) {
        for (std::size_t at = 0; at < kSize; ++at) {
            buffer[at] = care;
            EXPECT_FALSE(is_verbatim_json_block(buffer, kSize)) << int(care) << " at " << at;
            EXPECT_FALSE(is_verbatim_json_block(buffer, at + 1)) << int(care) << " at " << at;
            // The blank bytes after the care byte must pass from this unaligned start, so the
            // check begins at its pointer.
            EXPECT_TRUE(is_verbatim_json_block(buffer + at + 1, kSize - at - 1))
                << int(care) << " at " << at;
            buffer[at] = ' ';
        }
    }
    const std::string_view plain = "abcdefghijklmnopqrstuvwxyz~ !#[]{}\x7f'/:";
    std::memcpy(buffer, plain.data(), plain.size());
    // Printable text including an apostrophe, slash and colon overwrites the start of the blank
    // buffer, and all of it passes.
    EXPECT_TRUE(is_verbatim_json_block(buffer, plain.size()));
}

TEST(Writer, EmptyString) {
    std::string out;
    write_json_string(out, "");
    EXPECT_EQ(out, "\"\"");
}

} // namespace
} // namespace tolv::json
