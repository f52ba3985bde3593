#include "syntax/printer_writer.hpp"

#include <algorithm>

namespace tolv::syntax {

void Writer::start_line() {
    const std::size_t width = static_cast<std::size_t>(level_) * 4;
    if (out_.size() - size_ < width) {
        grow(width);
    }
    std::memset(out_.data() + size_, ' ', width);
    size_ += width;
    line_start_ = false;
}

void Writer::grow(std::size_t extra) {
    out_.resize(std::max(out_.size() * 2, size_ + extra));
}

} // namespace tolv::syntax
