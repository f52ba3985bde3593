#include "syntax/json_layout.hpp"

#include <cstring>

#include "syntax/printer_writer.hpp"

namespace tolv::syntax {

JsonLayout::JsonLayout(PrintScratch& scratch, std::string_view compact)
    : bytes_(scratch.layout_bytes), size_(scratch.layout_size), spare_(scratch.text),
      line_starts_(scratch.layout_line_starts),
      plain_strings_(compact.find('\\') == std::string_view::npos), deepest_(kValueDepth) {
    // Objects add a line break and indentation for each member, about as much as the compact
    // text itself; the slack takes the container's braces. A call's first room takes a few
    // payloads at once.
    constexpr std::size_t kSlack = 32;
    constexpr std::size_t kFirstRoom = 4096;
    const std::size_t room = 2 * compact.size() + kSlack;
    if (size_ < room) {
        size_ = std::max(room, kFirstRoom);
        bytes_ = std::make_unique_for_overwrite<char[]>(size_);
    }
    to_ = bytes_.get();
    end_ = to_ + size_;
    *to_++ = '{';
    // Grown as lines come, so that only the starts a print takes are ever cleared. The first room
    // already takes a large component's payloads, at four lines an entry, so most calls never
    // grow it.
    constexpr std::size_t kFirstLines = 256;
    if (line_starts_.empty()) {
        line_starts_.resize(kFirstLines);
    }
    line_starts_[0] = 0;
}

void JsonLayout::grow(std::size_t count) {
    const auto written = static_cast<std::size_t>(to_ - bytes_.get());
    const std::size_t size = std::max(2 * size_, written + count);
    std::unique_ptr<char[]> bytes = std::make_unique_for_overwrite<char[]>(size);
    std::memcpy(bytes.get(), bytes_.get(), written);
    bytes_ = std::move(bytes);
    size_ = size;
    to_ = bytes_.get() + written;
    end_ = bytes_.get() + size_;
}

void JsonLayout::grow_line_starts() {
    line_starts_.resize(2 * line_starts_.size());
}

void JsonLayout::open(bool object) {
    if (open_count_ < kMaxOpen) {
        open_[open_count_] = opened(object);
    }
    ++open_count_;
    *room(1) = object ? '{' : '[';
    ++to_;
}

bool JsonLayout::followed() {
    // A container past the ones followed may only be empty.
    too_deep_ = too_deep_ || open_count_ > kMaxOpen;
    return !too_deep_;
}

void JsonLayout::open_object() {
    open(true);
}

void JsonLayout::key(std::string_view key) {
    if (!followed()) {
        return;
    }
    Open& object = top();
    char* at = room(1 + line_room(object.level + 1) + key.size() + 4);
    if (object.empty) {
        object.empty = false;
        note(object.depth + 2);
    } else {
        *at++ = ',';
    }
    at = line(at, object.level + 1);
    *at++ = '"';
    Writer::copy_bytes(at, key.data(), key.size());
    at += key.size();
    std::memcpy(at, "\": ", 3);
    to_ = at + 3;
}

void JsonLayout::close_object() {
    if (open_count_ <= kMaxOpen && !top().empty) {
        const int level = top().level;
        to_ = line(room(line_room(level)), level);
    }
    *room(1) = '}';
    ++to_;
    --open_count_;
}

void JsonLayout::open_array() {
    open(false);
}

void JsonLayout::item() {
    if (!followed()) {
        return;
    }
    Open& array = top();
    if (array.empty) {
        array.empty = false;
        note(array.depth + 1);
    } else {
        std::memcpy(room(2), ", ", 2);
        to_ += 2;
    }
}

void JsonLayout::close_array() {
    *room(1) = ']';
    ++to_;
    --open_count_;
}

void JsonLayout::scalar(std::string_view json) {
    // A minus before a number is a unary operator around it.
    if (!json.empty() && json[0] == '-') {
        note(value_depth() + 1);
    }
    std::memcpy(room(json.size()), json.data(), json.size());
    to_ += json.size();
}

void JsonLayout::quoted(std::string_view text) {
    char* at = room(text.size() + 2);
    *at++ = '"';
    Writer::copy_bytes(at, text.data(), text.size());
    at += text.size();
    *at++ = '"';
    to_ = at;
}

JsxVerbatim* JsonLayout::finish(Arena& arena) {
    if (too_deep_) {
        return nullptr;
    }
    *room(1) = '}';
    ++to_;
    const auto size = static_cast<std::size_t>(to_ - bytes_.get());
    return make_verbatim(arena, std::string_view(bytes_.get(), size),
                         std::span(line_starts_).first(line_count_), deepest_);
}

} // namespace tolv::syntax
