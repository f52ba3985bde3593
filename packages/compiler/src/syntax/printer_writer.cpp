#include "syntax/printer_writer.hpp"

#include <algorithm>

namespace tolv::syntax {

void Writer::start_line() {
    if (line_starts_ != nullptr) {
        line_starts_->push_back(static_cast<std::uint32_t>(size_));
    }
    const std::size_t width = static_cast<std::size_t>(level_) * 4;
    if (out_.size() - size_ < width) {
        grow(width);
    }
    std::memset(out_.data() + size_, ' ', width);
    size_ += width;
    line_start_ = false;
}

void Writer::replay(std::string_view text, std::span<const std::uint32_t> line_starts) {
    std::size_t done = 0;
    for (const std::uint32_t start : line_starts) {
        if (start == 0) {
            continue; // where the text begins: `token` decides about that one
        }
        if (done == 0) {
            token(text.substr(0, start));
        } else {
            put(text.substr(done, start - done));
        }
        line_start_ = true;
        start_line();
        done = start;
    }
    if (done == 0) {
        token(text);
    } else {
        put(text.substr(done));
    }
}

void Writer::grow(std::size_t extra) {
    out_.resize(std::max(out_.size() * 2, size_ + extra));
}

} // namespace tolv::syntax
