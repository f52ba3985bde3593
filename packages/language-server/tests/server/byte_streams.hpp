#pragma once

// Input for the readers under test: framed messages, and byte streams cut into reads.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "exit.hpp"

namespace tolv::lsp {

inline std::string frame(std::string_view body) {
    return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

// Serves `bytes` in reads of at most `chunk` bytes, then reports the end of the input.
inline ByteReader reader_of(std::string bytes, std::size_t chunk = 7) {
    auto state = std::make_shared<std::pair<std::string, std::size_t>>(std::move(bytes), 0);
    return [state, chunk](std::span<char> buffer) -> std::ptrdiff_t {
        auto& [text, at] = *state;
        const std::size_t n = std::min({chunk, buffer.size(), text.size() - at});
        std::copy_n(text.data() + at, n, buffer.data());
        at += n;
        return static_cast<std::ptrdiff_t>(n);
    };
}

} // namespace tolv::lsp
