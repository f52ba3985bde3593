/*
 * Tests the watch that wraps the server's input reader. Each read passes through byte for byte,
 * and once a read completes a message whose method is exit, whether or not it has an id, the next
 * read reports the end of input. A header the watch cannot read switches it off, and from then on
 * everything passes through, an exit included. Each case gives the chunks served one per read and
 * how many come through before the end.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "byte_streams.hpp"
#include "exit.hpp"

namespace tolv::lsp {
namespace {

// 33 bytes, the length the hand-written headers below announce.
const std::string kExit = R"({"jsonrpc":"2.0","method":"exit"})";
const std::string kShutdown = R"({"jsonrpc":"2.0","id":1,"method":"shutdown"})";

// Feeds the chunks one read each, then reports the end of input; records what each read returned.
struct Session {
    std::vector<std::string> chunks;
    std::size_t next = 0;
    // Counts calls the watch makes into the wrapped reader.
    std::size_t inner_reads = 0;

    std::vector<std::string> run() {
        ExitOnNotification watch([this](std::span<char> buffer) -> std::ptrdiff_t {
            ++inner_reads;
            if (next == chunks.size()) {
                return 0;
            }
            const std::string& chunk = chunks[next++];
            // Every chunk served here fits the 64 KiB buffer `run` passes in.
            std::copy(chunk.begin(), chunk.end(), buffer.begin());
            return static_cast<std::ptrdiff_t>(chunk.size());
        });
        std::vector<std::string> delivered;
        std::vector<char> buffer(1 << 16);
        while (true) {
            const std::ptrdiff_t n = watch.read(buffer);
            // Both zero and a read error end the run.
            if (n <= 0) {
                return delivered;
            }
            delivered.emplace_back(buffer.data(), static_cast<std::size_t>(n));
        }
    }
};

struct ExitCase {
    const char* name;
    std::vector<std::string> chunks;
    // How many chunks are delivered before the end of input is reported.
    std::size_t delivered;
};

class ExitWatch : public testing::TestWithParam<ExitCase> {};

TEST_P(ExitWatch, EndsTheInputRightAfterTheExitMessage) {
    Session session{GetParam().chunks};
    const auto delivered = session.run();
    ASSERT_EQ(delivered.size(), GetParam().delivered);
    for (std::size_t i = 0; i < delivered.size(); ++i) {
        EXPECT_EQ(delivered[i], GetParam().chunks[i]) << "bytes pass through unchanged";
    }
}

const std::string kSplitExit = frame(kExit);
const std::string kLater = frame(kShutdown);

// Where the count equals the chunks up to and including the exit's completion, the later message
// is held back. A negative or missing length or a header not in UTF-8 switches the watch off, so
// the exit frame after it passes like other bytes and all three chunks come through. The huge
// length makes the exit and later bytes part of one body the watch passes over. The method must
// match as plain text, not through an escape, and "exit" as a params value does not count.
INSTANTIATE_TEST_SUITE_P(
    Frames, ExitWatch,
    testing::Values(
        ExitCase{"ShutdownThenExitWithThePipeOpen", {frame(kShutdown), frame(kExit), kLater}, 2},
        ExitCase{"EndOfInputWithoutExit", {frame(kShutdown)}, 1},
        ExitCase{
            "SplitInsideTheHeader", {kSplitExit.substr(0, 9), kSplitExit.substr(9), kLater}, 2},
        ExitCase{
            "SplitInsideTheBody", {kSplitExit.substr(0, 25), kSplitExit.substr(25), kLater}, 2},
        ExitCase{"SplitInsideTheBlankLine",
                 {kSplitExit.substr(0, 21), kSplitExit.substr(21), kLater},
                 2},
        ExitCase{"ExitBeforeAnUnreadableHeaderInTheSameRead",
                 {frame(kExit) + "X: 1\r\n\r\n{}", kLater},
                 1},
        ExitCase{"TwoMessagesInOneRead",
                 {frame(R"({"method":"textDocument/didChange"})") + frame(kExit), kLater},
                 1},
        ExitCase{"LowerCaseName", {"content-length: 33\r\n\r\n" + kExit, kLater}, 1},
        ExitCase{"UpperCaseNameBlanksAroundTheColon",
                 {"CONTENT-LENGTH \t:  33 \r\n\r\n" + kExit, kLater},
                 1},
        ExitCase{"WithAContentType",
                 {"Content-Type: application/vscode-jsonrpc\r\nContent-Length: 33\r\n\r\n" + kExit,
                  kLater},
                 1},
        ExitCase{"PlusSign", {"Content-Length: +33\r\n\r\n" + kExit, kLater}, 1},
        ExitCase{"UnreadableFirstLengthThenAGoodOne",
                 {"Content-Length: abc\r\nContent-Length: 33\r\n\r\n" + kExit, kLater},
                 1},
        ExitCase{"NegativeLengthSwitchesTheWatchOff",
                 {"Content-Length: -5\r\n\r\n" + kExit, frame(kExit), kLater},
                 3},
        ExitCase{"NoLengthSwitchesTheWatchOff", {"X: 1\r\n\r\n{}", frame(kExit), kLater}, 3},
        ExitCase{"HeaderNotUtf8SwitchesTheWatchOff",
                 {"Content-Length: 2\xff\r\n\r\n{}", frame(kExit), kLater},
                 3},
        ExitCase{"ExitOnlyInParams", {frame(R"({"method":"x","params":{"a":"exit"}})"), kLater}, 2},
        ExitCase{"EscapedMethodIsNotRecognised", {frame(R"({"method":"\u0065xit"})"), kLater}, 2},
        ExitCase{"ExitRequestCountsToo", {frame(R"({"id":7,"method":"exit"})"), kLater}, 1},
        ExitCase{"NotJson", {frame(R"({"method":"exit")"), kLater}, 2},
        ExitCase{"ShortBodyNeverParsed", {frame("\"exit"), kLater}, 2},
        ExitCase{"HugeLengthIsPassedOverWithoutBeingHeld",
                 {"Content-Length: 99999999999999\r\n\r\n" + kExit, kLater},
                 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExitWatch, FollowsAMessageDeliveredOneByteAtATime) {
    std::vector<std::string> chunks;
    // Each byte is its own read; all of them come through, and only the message after the exit is
    // held back.
    for (const std::string& message : {frame(kShutdown), frame(kExit)}) {
        for (const char byte : message) {
            chunks.emplace_back(1, byte);
        }
    }
    chunks.push_back(kLater);
    Session session{chunks};
    EXPECT_EQ(session.run().size(), chunks.size() - 1);
}

TEST(ExitWatch, PassesAReadErrorOnAndKeepsWatching) {
    const std::string exit = frame(kExit);
    int reads = 0;
    ExitOnNotification watch([&](std::span<char> buffer) -> std::ptrdiff_t {
        // The exit frame is cut at byte 10 with a failed read between the halves. The -1 reaches
        // the caller while the watch keeps the part already seen.
        switch (reads++) {
        case 0:
            std::copy_n(exit.data(), 10, buffer.data());
            return 10;
        case 1:
            return -1;
        default:
            std::copy(exit.begin() + 10, exit.end(), buffer.begin());
            return static_cast<std::ptrdiff_t>(exit.size() - 10);
        }
    });
    std::vector<char> buffer(256);
    EXPECT_EQ(watch.read(buffer), 10);
    EXPECT_EQ(watch.read(buffer), -1);
    EXPECT_FALSE(watch.exit_seen());
    EXPECT_EQ(watch.read(buffer), static_cast<std::ptrdiff_t>(exit.size() - 10));
    EXPECT_TRUE(watch.exit_seen());
    // The end comes without a fourth call into the wrapped reader.
    EXPECT_EQ(watch.read(buffer), 0);
    EXPECT_EQ(reads, 3);
}

TEST(ExitWatch, NeverReadsAgainAfterTheExit) {
    Session session{{frame(kExit), kLater}};
    session.run();
    // The read that completed the exit was the only one; the end needs no further call.
    EXPECT_EQ(session.inner_reads, 1u);
}

TEST(ExitWatch, AnUnterminatedHeaderSwitchesTheWatchOffOnceItIsTooLong) {
    // 64 KiB of header text with no blank line. Once past the bound, the watch stops looking, so
    // the exit frame that follows is not taken for an exit and every chunk, the later message
    // included, comes through.
    std::vector<std::string> chunks(64, std::string(1024, 'x'));
    chunks.push_back("\r\n\r\n" + frame(kExit));
    chunks.push_back(kLater);
    Session session{chunks};
    EXPECT_EQ(session.run().size(), chunks.size());
}

} // namespace
} // namespace tolv::lsp
