// The exit watch over arbitrary byte streams cut into arbitrary reads: every byte up to the
// exit is delivered unchanged, and nothing is read after it.

#include <cstdint>
#include <string>
#include <string_view>

#include "../../compiler/fuzz/fuzz_support.hpp"
#include "exit.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte chooses how the rest is cut into reads.
    const std::size_t chunk = data[0] % 64 + 1;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    std::size_t at = 0;
    bool read_after_exit = false;
    tolv::lsp::ExitOnNotification* watch_ref = nullptr;
    tolv::lsp::ExitOnNotification watch([&](std::span<char> buffer) -> std::ptrdiff_t {
        read_after_exit = read_after_exit || watch_ref->exit_seen();
        const std::size_t n = std::min({chunk, buffer.size(), input.size() - at});
        input.copy(buffer.data(), n, at);
        at += n;
        return static_cast<std::ptrdiff_t>(n);
    });
    watch_ref = &watch;
    std::string delivered;
    char buffer[256];
    while (true) {
        const std::ptrdiff_t n = watch.read(buffer);
        if (n <= 0) {
            break;
        }
        delivered.append(buffer, static_cast<std::size_t>(n));
    }
    fuzz_support::check(!read_after_exit);
    fuzz_support::check(input.substr(0, delivered.size()) == delivered);
    fuzz_support::check(watch.exit_seen() || delivered.size() == input.size());
    return 0;
}
