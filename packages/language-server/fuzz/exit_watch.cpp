// The exit watch over arbitrary byte streams cut into arbitrary reads: every byte up to the exit
// is delivered unchanged, nothing is read after it, and the watch agrees with the message reader
// that reads through it: the input ends right after the reader's first exit message, unless a
// header that the reader could not follow came before it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "../../compiler/fuzz/fuzz_support.hpp"
#include "exit.hpp"
#include "transport.hpp"

namespace {

using namespace tolv::lsp;

// A frame as the reader gave it, with what the watch makes of a body.
struct Seen {
    std::string text;
    bool exit = false;
    bool error = false;
};

// Every frame until the end of the input.
std::vector<Seen> frames_of(MessageReader& reader) {
    std::vector<Seen> frames;
    while (true) {
        const Frame frame = reader.next();
        if (const auto* body = std::get_if<std::string>(&frame)) {
            frames.push_back({*body, is_exit_message(*body), false});
        } else if (const auto* error = std::get_if<FrameError>(&frame)) {
            frames.push_back({error->message, false, true});
        } else {
            return frames;
        }
    }
}

bool same(const Seen& a, const Seen& b) {
    return a.text == b.text && a.error == b.error;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Far below the body sizes that the reader and the watch pass over unread, where the two
    // part ways by design: the watch inspects bodies of up to a megabyte.
    if (size == 0 || size > 64 * 1024) {
        return 0;
    }
    // The first byte chooses how the rest is cut into reads.
    const std::size_t chunk = data[0] % 64 + 1;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto cut = [&](std::size_t& at) {
        return [&, chunk](std::span<char> buffer) -> std::ptrdiff_t {
            const std::size_t n = std::min({chunk, buffer.size(), input.size() - at});
            input.copy(buffer.data(), n, at);
            at += n;
            return static_cast<std::ptrdiff_t>(n);
        };
    };

    std::size_t plain_at = 0;
    MessageReader plain(cut(plain_at));
    const std::vector<Seen> all = frames_of(plain);

    std::size_t at = 0;
    bool read_after_exit = false;
    ExitOnNotification* watch_ref = nullptr;
    ExitOnNotification watch([&, inner = cut(at)](std::span<char> buffer) {
        read_after_exit = read_after_exit || watch_ref->exit_seen();
        return inner(buffer);
    });
    watch_ref = &watch;
    std::string delivered;
    MessageReader reader([&](std::span<char> buffer) {
        const std::ptrdiff_t n = watch.read(buffer);
        delivered.append(buffer.data(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(n, 0)));
        return n;
    });
    const std::vector<Seen> frames = frames_of(reader);

    fuzz_support::check(!read_after_exit);
    fuzz_support::check(input.substr(0, delivered.size()) == delivered);
    fuzz_support::check(watch.exit_seen() || delivered.size() == input.size());
    fuzz_support::check(frames.size() <= all.size() &&
                        std::equal(frames.begin(), frames.end(), all.begin(), same));

    std::size_t first_exit = all.size();
    for (std::size_t i = 0; i < all.size() && !all[i].error; ++i) {
        if (all[i].exit) {
            first_exit = i;
            break;
        }
    }
    fuzz_support::check(watch.exit_seen() == (first_exit < all.size()));
    fuzz_support::check(!watch.exit_seen() || frames.size() > first_exit);
    return 0;
}
