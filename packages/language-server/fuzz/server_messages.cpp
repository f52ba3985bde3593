// The whole server over arbitrary byte streams: framing, JSON-RPC dispatch and every handler.
// Nothing may crash or hang, and every message written is framed whole with valid JSON.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include <tolv/text/utf8.hpp>

#include "../../compiler/fuzz/fuzz_support.hpp"
#include "json_repair.hpp"
#include "jsonrpc.hpp"
#include "server.hpp"
#include "transport.hpp"

namespace {

void check_written(const tolv::lsp::MessagePieces& frame) {
    std::string bytes;
    for (const std::string& piece : frame) {
        bytes += piece;
    }
    const std::size_t end = bytes.find("\r\n\r\n");
    fuzz_support::check(end != std::string_view::npos);
    const std::string_view body = std::string_view(bytes).substr(end + 4);
    fuzz_support::check(bytes.substr(0, end) == "Content-Length: " + std::to_string(body.size()));
    fuzz_support::check(tolv::text::is_valid_utf8(body));
    // An id or a URI may be echoed with a lone surrogate escape: valid JSON, which this parser
    // refuses unless the escape is mended.
    fuzz_support::check(
        !nlohmann::json::parse(tolv::lsp::repair_json_text(body), nullptr, false).is_discarded());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tolv::lsp;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t at = 0;
    MessageWriter writer(check_written);
    Dispatcher dispatcher(writer);
    ZirovEradedudOvidor server(dispatcher);
    MessageReader reader([&](std::span<char> buffer) -> std::ptrdiff_t {
        const std::size_t n = std::min(buffer.size(), input.size() - at);
        input.copy(buffer.data(), n, at);
        at += n;
        return static_cast<std::ptrdiff_t>(n);
    });
    while (true) {
        Frame frame = reader.next();
        if (auto* body = std::get_if<std::string>(&frame)) {
            if (!dispatcher.handle(*body)) {
                break;
            }
        } else if (auto* error = std::get_if<FrameError>(&frame)) {
            dispatcher.handle_frame_error(*error);
        } else {
            break;
        }
    }
    writer.close();
    return 0;
}
