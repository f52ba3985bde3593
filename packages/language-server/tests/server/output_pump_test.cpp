#include <atomic>
#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>

#include "output_pump.hpp"

namespace tolv::lsp {
namespace {

using namespace std::chrono_literals;

// Both ends of a pipe, each closed by the test or at its end.
struct Pipe {
    int ends[2] = {-1, -1};

    Pipe() { EXPECT_EQ(::pipe(ends), 0); }
    ~Pipe() {
        close_end(0);
        close_end(1);
    }
    int reader() const { return ends[0]; }
    int writer() const { return ends[1]; }
    void close_end(int end) {
        if (ends[end] >= 0) {
            ::close(ends[end]);
            ends[end] = -1;
        }
    }
};

std::string read_all(int fd) {
    std::string bytes;
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

TEST(OutputPump, WritesEveryPieceInOrderToAReadingClient) {
    Pipe pipe;
    const std::string large(1 << 20, 'x');
    std::string received;
    std::thread client([&] { received = read_all(pipe.reader()); });
    {
        OutputPump pump(pipe.writer());
        pump.push({"a", "", "bc"});
        pump.push({large, "d"});
        pump.finish(60s);
        pump.push({"after"});
    }
    pipe.close_end(1);
    client.join();
    EXPECT_EQ(received, "abc" + large + "d");
}

// The server must be able to end while a client that reads nothing holds a large message up.
TEST(OutputPump, FinishesWhileTheClientReadsNothing) {
    Pipe pipe;
    const std::string large(1 << 20, 'x');
    OutputPump pump(pipe.writer());
    pump.push({"head:"});
    pump.push({large});
    pump.push({"never"});
    pump.finish(0ms);
    pipe.close_end(1);
    const std::string written = read_all(pipe.reader());
    EXPECT_LT(written.size(), 5 + large.size()) << "the pipe cannot hold the whole message";
    EXPECT_EQ(written.substr(0, 5), "head:");
}

// A client that reads nothing holds the server back once the bound is passed, and lets it go on
// as soon as it reads.
TEST(OutputPump, WaitsForRoomUntilTheClientReads) {
    Pipe pipe;
    OutputPump pump(pipe.writer());
    pump.push({std::string(1 << 20, 'x')});
    EXPECT_TRUE(pump.wait_for_room(2 << 20, 0ms));
    EXPECT_FALSE(pump.wait_for_room(1024, 10ms)) << "the client takes nothing";
    std::atomic<bool> room = false;
    std::thread server([&] { room = pump.wait_for_room(1024, 60s); });
    // Nothing reads before this point, so the pipe holds far more than the bound back.
    EXPECT_FALSE(room);
    std::string received;
    std::thread client([&] { received = read_all(pipe.reader()); });
    server.join();
    EXPECT_TRUE(room);
    pump.finish(60s);
    pipe.close_end(1);
    client.join();
    EXPECT_EQ(received.size(), 1u << 20);
}

// Writing to a client that has gone fails: the pump stops trying, and finishing does not wait.
TEST(OutputPump, DropsMessagesOnceTheClientHasGone) {
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    Pipe pipe;
    pipe.close_end(0);
    OutputPump pump(pipe.writer());
    for (int i = 0; i < 1000; ++i) {
        pump.push({std::string(4096, 'x')});
    }
    pump.finish(60s);
    std::signal(SIGPIPE, previous);
}

} // namespace
} // namespace tolv::lsp
