// The message reader and the exit watch read headers one way: whatever framing the reader
// follows, the watch follows too, so that `exit` ends the process however the client frames it.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "byte_streams.hpp"
#include "exit.hpp"
#include "frame_header.hpp"
#include "transport.hpp"

namespace tolv::lsp {
namespace {

const std::string kFirst = R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{}})";
const std::string kExit = R"({"jsonrpc":"2.0","method":"exit"})";
const std::string kLater = R"({"jsonrpc":"2.0","method":"initialized","params":{}})";

// Every frame until the end of the input, each as its body, or its error or the end marked.
std::vector<std::string> frames_of(MessageReader& reader) {
    std::vector<std::string> frames;
    while (true) {
        const Frame frame = reader.next();
        if (const auto* body = std::get_if<std::string>(&frame)) {
            frames.push_back(*body);
        } else if (const auto* error = std::get_if<FrameError>(&frame)) {
            frames.push_back("error: " + error->message);
        } else {
            frames.push_back("end");
            return frames;
        }
    }
}

struct Framing {
    const char* name;
    // What comes before the exit message's body: blank lines, then its header and blank line.
    std::string before_exit;
};

const Framing kFramings[] = {
    {"Plain", "Content-Length: 33\r\n\r\n"},
    {"OneBlankLine", "\r\nContent-Length: 33\r\n\r\n"},
    {"TwoBlankLines", "\r\n\r\nContent-Length: 33\r\n\r\n"},
    {"FiveBlankLines", "\r\n\r\n\r\n\r\n\r\nContent-Length: 33\r\n\r\n"},
    {"LowerCaseName", "content-length: 33\r\n\r\n"},
    {"UpperCaseNameBlanksAroundTheColon", "CONTENT-LENGTH \t:  33 \r\n\r\n"},
    {"NoBlankAfterTheColon", "Content-Length:33\r\n\r\n"},
    {"UnicodeSpacesAroundTheName", "\xC2\xA0"
                                   "Content-Length\xE3\x80\x80: 33\r\n\r\n"},
    {"ContentTypeFirst",
     "Content-Type: application/vscode-jsonrpc; charset=utf-8\r\nContent-Length: 33\r\n\r\n"},
    {"ContentTypeAfter", "Content-Length: 33\r\nContent-Type: application/json\r\n\r\n"},
    {"PlusSign", "Content-Length: +33\r\n\r\n"},
    {"UnreadableLengthThenAGoodOne", "Content-Length: abc\r\nContent-Length: 33\r\n\r\n"},
    {"BlankLinesAndExtraHeaders", "\r\n\r\nX-Trace: 1\r\ncontent-length: 33\r\nX-Other: 2\r\n\r\n"},
};

class ReaderAndWatch : public testing::TestWithParam<Framing> {};

// The exit message ends the input in the read that completes it, wherever the reads are cut:
// into two reads at every byte, or one byte a read.
TEST_P(ReaderAndWatch, AgreeOnWhereEveryMessageStarts) {
    const std::string input =
        "\r\n" + frame(kFirst) + GetParam().before_exit + kExit + frame(kLater);
    MessageReader plain(reader_of(input, input.size()));
    const std::vector<std::string> all = frames_of(plain);
    ASSERT_EQ(all, (std::vector<std::string>{kFirst, kExit, kLater, "end"}))
        << "the reader follows the framing";

    const std::size_t exit_end = input.size() - frame(kLater).size();
    std::vector<std::vector<std::size_t>> cuts;
    for (std::size_t at = 1; at < input.size(); ++at) {
        cuts.push_back({at, input.size() - at});
    }
    cuts.push_back(std::vector<std::size_t>(input.size(), 1));
    for (const std::vector<std::size_t>& reads : cuts) {
        std::size_t next = 0;
        std::size_t at = 0;
        ExitOnNotification watch([&](std::span<char> buffer) -> std::ptrdiff_t {
            const std::size_t n = next < reads.size() ? reads[next++] : 0;
            input.copy(buffer.data(), n, at);
            at += n;
            return static_cast<std::ptrdiff_t>(n);
        });
        MessageReader reader([&](std::span<char> buffer) { return watch.read(buffer); });
        const std::vector<std::string> delivered = frames_of(reader);
        const std::string where = "first read of " + std::to_string(reads[0]) + " bytes";
        ASSERT_TRUE(watch.exit_seen()) << where;
        EXPECT_FALSE(watch.inspection_disabled()) << where;
        EXPECT_EQ(at - reads[next - 1] < exit_end && at >= exit_end, true)
            << where << ": the read that completed the exit message was the last";
        ASSERT_GE(delivered.size(), 3u) << where;
        EXPECT_EQ(std::vector<std::string>(delivered.begin(), delivered.end() - 1),
                  std::vector<std::string>(all.begin(), all.begin() + delivered.size() - 1))
            << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Framings, ReaderAndWatch, testing::ValuesIn(kFramings),
                         [](const auto& info) { return std::string(info.param.name); });

struct HeaderCase {
    const char* held;
    HeaderState state;
    // The bytes it takes once read, and the length it gives when complete.
    std::size_t size;
    std::uint64_t length;
};

TEST(ReadHeader, TellsWhereTheHeaderEndsAndWhatItAnnounces) {
    const HeaderCase cases[] = {
        {"Content-Length: 2\r\n\r\n{}", HeaderState::complete, 21, 2},
        {"\r\n\r\nContent-Length: 2\r\n\r\n{}", HeaderState::complete, 25, 2},
        {"\r\n\r\n", HeaderState::incomplete, 0, 0},
        {"\r", HeaderState::incomplete, 0, 0},
        {"Content-Length: 2\r\n\r", HeaderState::incomplete, 0, 0},
        {"X: 1\r\n\r\n{}", HeaderState::without_length, 8, 0},
        {"Content-Length: -5\r\n\r\n{}", HeaderState::without_length, 22, 0},
        {"Content-Length: 2\xff\r\n\r\n{}", HeaderState::not_utf8, 22, 0},
        {"X: \xff\r\nContent-Length: 2\r\n\r\n{}", HeaderState::not_utf8, 27, 0},
    };
    for (const HeaderCase& c : cases) {
        const HeaderRead read = read_header(c.held);
        EXPECT_EQ(read.state, c.state) << testing::PrintToString(c.held);
        EXPECT_EQ(read.size, c.size) << testing::PrintToString(c.held);
        EXPECT_EQ(read.content_length, c.length) << testing::PrintToString(c.held);
    }
}

// However the bytes come in, a header is too long exactly when its blank line does not start
// within the bound.
TEST(ReadHeader, JudgesTheLengthOfAHeaderByItsTextAlone) {
    const std::string at_bound = std::string(kMaxHeaderBytes, 'x') + "\r\n\r\n";
    const std::string past_bound = "x" + at_bound;
    EXPECT_EQ(read_header(at_bound).state, HeaderState::without_length);
    EXPECT_EQ(read_header(at_bound + "more").state, HeaderState::without_length);
    EXPECT_EQ(read_header(past_bound).state, HeaderState::too_long);
    EXPECT_EQ(read_header(past_bound.substr(0, kMaxHeaderBytes)).state, HeaderState::incomplete);
    EXPECT_EQ(read_header("\r\n" + past_bound).blank_bytes, 2u) << "blank lines do not count";

    // A search resumed where the last one stopped finds what a whole search finds.
    HeaderRead read = read_header(at_bound.substr(0, 100));
    ASSERT_EQ(read.state, HeaderState::incomplete);
    read = read_header(at_bound.substr(0, kMaxHeaderBytes + 1), read.searched);
    ASSERT_EQ(read.state, HeaderState::incomplete);
    EXPECT_EQ(read_header(at_bound, read.searched).size, at_bound.size());
}

// The client is answered with what was wrong with a header it sent.
TEST(MessageReader, NamesWhatItCouldNotReadInAHeader) {
    const std::pair<std::string, std::string> cases[] = {
        {"X-Length: 2\r\n\r\n{}", "Header without a Content-Length"},
        {"Content-Length: 2\r\nX: \xe9\r\n\r\n{}", "Header not in UTF-8"},
        {std::string(kMaxHeaderBytes + 1, 'x') + "\r\n\r\n{}", "Header too long"},
    };
    for (const auto& [header, message] : cases) {
        MessageReader reader(reader_of(header + frame("[]")));
        EXPECT_EQ(frames_of(reader), (std::vector<std::string>{"error: " + message, "[]", "end"}));
    }
}

TEST(AnnouncedContentLength, ReadsTheFirstUsableLine) {
    EXPECT_EQ(announced_content_length("Content-Length: 12"), 12u);
    EXPECT_EQ(announced_content_length("a: b\r\ncontent-length:7"), 7u);
    EXPECT_EQ(announced_content_length("Content-Length: 18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(announced_content_length("Content-Length: 18446744073709551616"), std::nullopt);
    EXPECT_EQ(announced_content_length("Content-Length: ++1"), std::nullopt);
    EXPECT_EQ(announced_content_length("Content-Length: "), std::nullopt);
    EXPECT_EQ(announced_content_length("\xC2\xA0"
                                       "Content-Length"
                                       "\xE3\x80\x80"
                                       ": 5"),
              5u);
}

// Every byte of the input is taken by some frame, a header that could not be read included, so
// that all of it counts against the inbox's bound.
TEST(MessageReader, CountsTheBytesEachFrameTook) {
    // Each piece is one frame: a bad header's frame runs on to the next "Content-Length".
    const std::string bad = "content-length\r\n\r\n";
    const std::string pieces[] = {
        "\r\n\r\n" + frame("{}"),
        bad,
        bad + "X: 1\r\n\r\njunk",
        frame("[1]"),
        std::string(kMaxHeaderBytes + 10, 'x'),
        frame("[]"),
    };
    std::string input;
    for (const std::string& piece : pieces) {
        input += piece;
    }
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{7}, std::size_t{1} << 16}) {
        MessageReader reader(reader_of(input, chunk));
        std::vector<std::uint64_t> taken;
        std::uint64_t before = 0;
        for (Frame frame = reader.next(); !std::holds_alternative<EndOfInput>(frame);
             frame = reader.next()) {
            taken.push_back(reader.bytes_taken() - before);
            before = reader.bytes_taken();
        }
        std::vector<std::uint64_t> expected;
        for (const std::string& piece : pieces) {
            expected.push_back(piece.size());
        }
        EXPECT_EQ(taken, expected) << "reads of " << chunk;
        EXPECT_EQ(reader.bytes_taken(), input.size());
    }
}

} // namespace
} // namespace tolv::lsp
