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
    // How many bytes of the input the frames so far have taken: a frame takes its header and
    // body, or what was passed over to resume after it.
    std::uint64_t bytes_taken() const;

  private:
    std::string_view held() const;
    // Makes sure `buffer_` holds at least `count` bytes after `consumed_`; false at the end.
    bool fill(std::size_t count);
    bool skip(std::uint64_t count);
    // Passes over bytes up to the next "Content-Length" name, in any letter case, where the next
    // readable header most likely starts; false at the end of the input.
    bool skip_to_length_header();

    ByteReader input_;
    std::string buffer_;
    std::size_t consumed_ = 0;
    // The bytes taken and then dropped from the front of `buffer_`.
    std::uint64_t erased_ = 0;
    bool ended_ = false;
};

// A message in pieces written one after another, so that a large answer goes out without being
// copied into one frame.
using MessagePieces = std::vector<std::string>;

std::size_t byte_count(const MessagePieces& pieces);

// Frames whole messages for the output, one at a time; after `close` it passes on nothing.
class MessageWriter {
  public:
    // Takes each framed message: its header, then the pieces of its body.
    using Sink = std::function<void(MessagePieces frame)>;

    explicit MessageWriter(Sink sink);

    // Frames and passes on the body, if `still_due` holds at that moment: it runs under the
    // writer's lock, after every message passed on before.
    void write_if(MessagePieces body, const std::function<bool()>& still_due);
    void write(MessagePieces body);
    void close();

  private:
    std::mutex mutex_;
    Sink sink_;
    bool closed_ = false;
};

} // namespace tolv::lsp
