// tolv-rbxts-lsp: the language server over standard input and output.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <variant>

#include "exit.hpp"
#include "inbox.hpp"
#include "jsonrpc.hpp"
#include "output_pump.hpp"
#include "server.hpp"
#include "transport.hpp"

namespace {

using namespace tolv::lsp;

std::ptrdiff_t read_stdin(std::span<char> buffer) {
    while (true) {
        const ssize_t n = ::read(STDIN_FILENO, buffer.data(), buffer.size());
        if (n >= 0 || errno != EINTR) {
            return n;
        }
    }
}

// Past this much output the client has not read, the server takes no further message until it
// has: every answer still goes out, and a client that reads slowly, or not at all, costs the
// server this much memory and the message it is answering, not a copy of every answer.
constexpr std::size_t kOutputBound = 64ull * 1024 * 1024;
// The input read ahead of the messages being handled; beyond it the client's writes wait.
constexpr std::size_t kInboxBound = 64ull * 1024 * 1024;
// Once the input has ended, how long a client that takes none of the answers still queued is
// waited for.
constexpr std::chrono::milliseconds kOutputStallLimit{250};

// After the exit notification the client reads nothing more: what is still queued for it, or
// still being computed, is dropped with the process, which ends at once whatever it was doing.
// So it is when the client has closed its input and stopped reading.
[[noreturn]] void exit_now() {
    std::_Exit(0);
}

// The reading thread: frames into the inbox until the end of the input.
void read_client(Inbox& inbox) {
    ExitOnNotification input(read_stdin);
    MessageReader reader([&input](std::span<char> buffer) { return input.read(buffer); });
    if (read_into(inbox, reader, input)) {
        exit_now();
    }
}

} // namespace

int main() {
    // A client that closes its end must not take the server down with a signal mid-write.
    std::signal(SIGPIPE, SIG_IGN);
    std::fputs("tolv-rbxts-lsp: starting stdio LSP server\n", stderr);

    OutputPump output(STDOUT_FILENO);
    MessageWriter writer([&output](MessagePieces frame) { output.push(std::move(frame)); });
    Dispatcher dispatcher(writer);
    ZirovEradedudOvidor server(dispatcher);
    Inbox inbox(kInboxBound);
    std::thread reading([&inbox] { read_client(inbox); });

    while (true) {
        while (!output.wait_for_room(kOutputBound, kOutputStallLimit)) {
            if (inbox.input_ended()) {
                // The client has closed its input and takes none of its answers.
                exit_now();
            }
        }
        Frame frame = inbox.pop();
        if (auto* body = std::get_if<std::string>(&frame)) {
            if (!dispatcher.handle(*body)) {
                // An exit notification the watch of the input could not see, its framing lost.
                exit_now();
            }
        } else if (auto* error = std::get_if<FrameError>(&frame)) {
            dispatcher.handle_frame_error(*error);
        } else {
            break;
        }
    }
    reading.join();
    // Nothing is written after the end of the input; diagnostics still waiting for their delay
    // are dropped with the server. What is already queued goes out while the client takes it.
    writer.close();
    output.finish(kOutputStallLimit);
    return 0;
}
