#include "wire_json.hpp"

#include <tolv/json/json_writer.hpp>
#include <tolv/text/hex_digits.hpp>
#include <tolv/text/utf8.hpp>

namespace tolv::lsp {

namespace {

// The generalised form of a surrogate starts with this byte, as do some valid characters.
constexpr char kSurrogateLead = '\xED';
constexpr std::size_t kSurrogateBytes = 3;

// What `json::write_json_string` writes between its quotation marks.
void append_escaped(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    json::write_json_string(out, text);
    // Removes the opening quotation mark here and the closing one with `pop_back`, leaving only
    // the escaped contents.
    out.erase(start, 1);
    out.pop_back();
}

template <typename Value>
void write_value(std::string& out, const Value& value) {
    switch (value.type()) {
    case Value::value_t::string:
        write_wire_string(out, value.template get_ref<const std::string&>());
        return;
    case Value::value_t::array: {
        out += '[';
        bool first = true;
        for (const Value& element : value) {
            if (!std::exchange(first, false)) {
                out += ',';
            }
            write_value(out, element);
        }
        out += ']';
        return;
    }
    case Value::value_t::object: {
        out += '{';
        bool first = true;
        for (auto member = value.begin(); member != value.end(); ++member) {
            if (!std::exchange(first, false)) {
                out += ',';
            }
            write_wire_string(out, member.key());
            out += ':';
            write_value(out, member.value());
        }
        out += '}';
        return;
    }
    default:
        out += value.dump();
    }
}

} // namespace

void write_wire_string(std::string& out, std::string_view text) {
    std::size_t at = text.find(kSurrogateLead);
    // Without any 0xED byte there can be no surrogate, so the whole text goes through the normal
    // writer.
    if (at == std::string_view::npos) {
        json::write_json_string(out, text);
        return;
    }
    out += '"';
    std::size_t written = 0;
    for (; at != std::string_view::npos; at = text.find(kSurrogateLead, at + 1)) {
        const std::uint16_t unit = text::generalized_surrogate_at(text, at);
        // A zero unit means the bytes there are not a surrogate; they stay for the normal
        // escaping.
        if (unit == 0) {
            continue;
        }
        append_escaped(out, text.substr(written, at - written));
        out += "\\u";
        text::append_hex_byte(out, static_cast<unsigned char>(unit >> 8));
        text::append_hex_byte(out, static_cast<unsigned char>(unit & 0xFF));
        // The next search starts at at+1, inside the skipped bytes. Those bytes are continuation
        // bytes (10xxxxxx), so none of them can be 0xED.
        written = at + kSurrogateBytes;
    }
    append_escaped(out, text.substr(written));
    out += '"';
}

std::string to_json_text(const Json& value) {
    std::string out;
    write_value(out, value);
    return out;
}

std::string to_json_text(const OutJson& value) {
    std::string out;
    write_value(out, value);
    return out;
}

} // namespace tolv::lsp
