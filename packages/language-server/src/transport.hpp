#pragma once

// The base protocol's framing: "Content-Length: N" headers, a blank line, then N bytes of body.

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "exit.hpp"

namespace tolv::lsp {

// The largest body the server takes in. A header that announces more is answered as an error,
// and its body is passed over as it streams in, never held.
inline constexpr std::uint64_t kMaxMessageBytes = 64ull * 1024 * 1024;

// A frame the reader could not take: its body has been skipped, reading goes on after it.
struct FrameError {
    std::string message;
};

// The end of the input.
struct EndOfInput {};

using Frame = std::variant<std::string, FrameError, EndOfInput>;

class MessageReader {
  public:
    explicit MessageReader(ByteReader input);

    Frame next();

  private:
    // Makes sure `buffer_` holds at least `count` bytes after `consumed_`; false at the end.
    bool fill(std::size_t count);
    bool skip(std::uint64_t count);
    std::optional<std::string> read_header();
    // Passes over bytes up to the next "Content-Length" name, in any letter case, where the next
    // readable header most likely starts; false at the end of the input.
    bool skip_to_length_header();

    ByteReader input_;
    std::string buffer_;
    std::size_t consumed_ = 0;
    bool ended_ = false;
};

// Writes whole framed messages to the output, one at a time; after `close` it writes nothing.
class MessageWriter {
  public:
    using Sink = std::function<void(std::string_view bytes)>;

    explicit MessageWriter(Sink sink);

    // Runs `produce` under the writer's lock and writes the body it returns, unless it returns
    // nothing: a producer can check, at the moment of writing, that its message is still due.
    void write_if(const std::function<std::optional<std::string>()>& produce);
    void write(std::string body);
    void close();

  private:
    std::mutex mutex_;
    Sink sink_;
    bool closed_ = false;
};

} // namespace tolv::lsp
