#include <atomic>
#include <gtest/gtest.h>
#include <thread>

#include "byte_streams.hpp"
#include "inbox.hpp"

namespace tolv::lsp {
namespace {

TEST(Inbox, HandsFramesOnInOrderAndTakesAnyFrameWhenEmpty) {
    Inbox inbox(4);
    inbox.push(std::string(100, 'x'), 120);
    EXPECT_EQ(std::get<std::string>(inbox.pop()).size(), 100u);
    inbox.push(FrameError{"bad"}, 1);
    inbox.push(std::string("{}"), 1);
    inbox.push(EndOfInput{}, 0);
    EXPECT_EQ(std::get<FrameError>(inbox.pop()).message, "bad");
    EXPECT_EQ(std::get<std::string>(inbox.pop()), "{}");
    EXPECT_TRUE(std::holds_alternative<EndOfInput>(inbox.pop()));
}

TEST(Inbox, HoldsTheReaderBackPastItsBound) {
    Inbox inbox(10);
    inbox.push(std::string("12345678"), 8);
    std::atomic<bool> pushed = false;
    std::thread reader([&] {
        inbox.push(FrameError{"a header that held nothing"}, 5);
        pushed = true;
    });
    // Nothing takes a frame before this point, so the second push cannot have returned.
    EXPECT_FALSE(pushed);
    EXPECT_EQ(std::get<std::string>(inbox.pop()), "12345678");
    reader.join();
    EXPECT_TRUE(pushed);
    EXPECT_EQ(std::get<FrameError>(inbox.pop()).message, "a header that held nothing");
}

// Headers that cannot be read hold nothing, but the bytes they took count: a client that has
// stopped reading and sends nothing else is held back as one that sends good messages.
TEST(Inbox, HoldsBackAReaderOfHeadersItCannotRead) {
    constexpr std::size_t kBound = 64 * 1024;
    constexpr std::size_t kRead = 4096;
    const std::string header = "content-length\r\n\r\n";
    std::string input;
    while (input.size() < 16 * kBound) {
        input += header;
    }
    const std::size_t headers = input.size() / header.size();
    input += frame("{}");
    std::atomic<std::size_t> served = 0;
    ByteReader source = reader_of(input, kRead);
    ExitOnNotification watch([&](std::span<char> buffer) {
        const std::ptrdiff_t n = source(buffer);
        served += static_cast<std::size_t>(std::max<std::ptrdiff_t>(n, 0));
        return n;
    });
    MessageReader reader([&](std::span<char> buffer) { return watch.read(buffer); });
    Inbox inbox(kBound);
    std::thread reading([&] { read_into(inbox, reader, watch); });

    // Either the reader is held back, at the bound, or it has read all there is.
    while (inbox.held_bytes() + header.size() <= kBound && !inbox.input_ended()) {
        std::this_thread::yield();
    }
    EXPECT_FALSE(inbox.input_ended());
    EXPECT_LE(served, kBound + header.size() + kRead);

    std::size_t errors = 0;
    for (Frame frame = inbox.pop(); !std::holds_alternative<EndOfInput>(frame);
         frame = inbox.pop()) {
        errors += std::holds_alternative<FrameError>(frame) ? 1 : 0;
    }
    reading.join();
    EXPECT_EQ(errors, headers);
}

// Every byte that the reader took from the input counts against the bound, whatever it made of
// it, and every frame is handed on.
TEST(Inbox, CountsEveryByteTheReaderTook) {
    const std::string input = "\r\n" + frame("{}") + "content-length\r\n\r\n" +
                              std::string(9000, 'x') + frame("[]") + "X: 1\r\n\r\n" + frame("[1]");
    ExitOnNotification watch(reader_of(input));
    MessageReader reader([&](std::span<char> buffer) { return watch.read(buffer); });
    Inbox inbox(1 << 20);
    EXPECT_FALSE(read_into(inbox, reader, watch));
    EXPECT_EQ(inbox.held_bytes(), input.size());
    std::vector<std::size_t> kinds;
    for (bool ended = false; !ended;) {
        const Frame frame = inbox.pop();
        kinds.push_back(frame.index());
        ended = std::holds_alternative<EndOfInput>(frame);
    }
    EXPECT_EQ(kinds, (std::vector<std::size_t>{0, 1, 0, 1, 0, 2}));
    EXPECT_EQ(inbox.held_bytes(), 0u);
}

TEST(Inbox, StopsReadingAtTheExitNotification) {
    const std::string input =
        frame(R"({"method":"initialized"})") + frame(R"({"method":"exit"})") + frame("{}");
    ExitOnNotification watch(reader_of(input, 1));
    MessageReader reader([&](std::span<char> buffer) { return watch.read(buffer); });
    Inbox inbox(1 << 20);
    EXPECT_TRUE(read_into(inbox, reader, watch));
    EXPECT_EQ(std::get<std::string>(inbox.pop()), R"({"method":"initialized"})");
    EXPECT_FALSE(inbox.input_ended());
}

} // namespace
} // namespace tolv::lsp
