// tolv-rbxts-lsp: the language server over standard input and output.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <span>
#include <string_view>
#include <unistd.h>
#include <variant>

#include "exit.hpp"
#include "jsonrpc.hpp"
#include "output_pump.hpp"
#include "server.hpp"
#include "transport.hpp"

namespace {

std::ptrdiff_t read_stdin(std::span<char> buffer) {
    while (true) {
        const ssize_t n = ::read(STDIN_FILENO, buffer.data(), buffer.size());
        if (n >= 0 || errno != EINTR) {
            return n;
        }
    }
}

// After serving, how long a client that takes none of the answers still queued is waited for.
constexpr std::chrono::milliseconds kOutputStallLimit{250};

} // namespace

int main() {
    using namespace tolv::lsp;
    // A client that closes its end must not take the server down with a signal mid-write.
    std::signal(SIGPIPE, SIG_IGN);
    std::fputs("tolv-rbxts-lsp: starting stdio LSP server\n", stderr);

    OutputPump output(STDOUT_FILENO);
    MessageWriter writer([&output](MessagePieces frame) { output.push(std::move(frame)); });
    Dispatcher dispatcher(writer);
    ZirovEradedudOvidor server(dispatcher);
    ExitOnNotification input(read_stdin);
    MessageReader reader([&input](std::span<char> buffer) { return input.read(buffer); });

    bool serving = true;
    while (serving) {
        Frame frame = reader.next();
        if (auto* body = std::get_if<std::string>(&frame)) {
            serving = dispatcher.handle(*body);
        } else if (auto* error = std::get_if<FrameError>(&frame)) {
            dispatcher.handle_frame_error(*error);
        } else {
            serving = false;
        }
    }
    // Nothing is written after the exit notification or the end of input; diagnostics still
    // waiting for their delay are dropped with the server. What is already queued goes out while
    // the client takes it.
    writer.close();
    output.finish(kOutputStallLimit);
    return 0;
}
