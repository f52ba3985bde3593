#include <atomic>
#include <gtest/gtest.h>
#include <thread>

#include "inbox.hpp"

namespace tolv::lsp {
namespace {

TEST(Inbox, HandsFramesOnInOrderAndTakesAnyFrameWhenEmpty) {
    Inbox inbox(4);
    inbox.push(std::string(100, 'x'));
    EXPECT_EQ(std::get<std::string>(inbox.pop()).size(), 100u);
    inbox.push(FrameError{"bad"});
    inbox.push(std::string("{}"));
    inbox.push(EndOfInput{});
    EXPECT_EQ(std::get<FrameError>(inbox.pop()).message, "bad");
    EXPECT_EQ(std::get<std::string>(inbox.pop()), "{}");
    EXPECT_TRUE(std::holds_alternative<EndOfInput>(inbox.pop()));
}

TEST(Inbox, HoldsTheReaderBackPastItsBound) {
    Inbox inbox(10);
    inbox.push(std::string("12345678"));
    std::atomic<bool> pushed = false;
    std::thread reader([&] {
        inbox.push(std::string("abcde"));
        pushed = true;
    });
    // Nothing takes a frame before this point, so the second push cannot have returned.
    EXPECT_FALSE(pushed);
    EXPECT_EQ(std::get<std::string>(inbox.pop()), "12345678");
    reader.join();
    EXPECT_TRUE(pushed);
    EXPECT_EQ(std::get<std::string>(inbox.pop()), "abcde");
}

} // namespace
} // namespace tolv::lsp
