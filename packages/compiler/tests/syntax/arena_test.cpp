#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <thread>
#include <utility>
#include <vector>

#include "syntax/arena.hpp"

namespace tolv::syntax {
namespace {

TEST(Arena, MovedFromArenaNoLongerSharesTheDestinationsBlock) {
    Arena source;
    char* first = source.allocate_array<char>(8);
    Arena destination = std::move(source);

    char* from_destination = destination.allocate_array<char>(8);
    char* from_source = source.allocate_array<char>(8);
    std::memset(from_source, 'x', 8);
    std::memset(from_destination, 'y', 8);

    EXPECT_NE(from_source, from_destination);
    EXPECT_NE(from_source, first + 8);
    EXPECT_EQ(from_destination[0], 'y');
}

// A fresh or moved-from arena owns no block: an allocation of no bytes must still get an address
// (it may be passed to memcpy), and the first of some bytes must get a block, not that address.
TEST(Arena, AllocationsBeforeTheFirstBlock) {
    Arena fresh;
    Arena destination;
    Arena moved_from;
    moved_from.allocate_array<char>(8);
    destination = std::move(moved_from);
    for (Arena* arena : {&fresh, &moved_from}) {
        char* none = arena->allocate_array<char>(0);
        EXPECT_NE(none, nullptr);
        EXPECT_EQ(arena->reserved_bytes(), 0u);
        auto* some = arena->allocate_array<std::uint64_t>(2);
        EXPECT_NE(static_cast<void*>(some), static_cast<void*>(none));
        EXPECT_GT(arena->reserved_bytes(), 0u);
        some[0] = some[1] = ~std::uint64_t{0};
    }
}

// Texts of any length sit between nodes: what follows each must still be aligned, in a block and
// at the start of the next one.
TEST(Arena, AllocationsAfterOddSizesStayAligned) {
    Arena arena;
    for (std::size_t size = 0; size < 40000; size += 997) {
        char* text = arena.allocate_array<char>(size);
        std::memset(text, 'x', size);
        const auto node = reinterpret_cast<std::uintptr_t>(arena.allocate(24, alignof(void*)));
        const auto wide = reinterpret_cast<std::uintptr_t>(arena.allocate(16, 16));
        EXPECT_EQ(node % alignof(void*), 0u) << size;
        EXPECT_EQ(wide % 16, 0u) << size;
        arena.allocate_array<char>(1);
    }
}

// A finished arena's blocks serve the thread's next arena, and never one still alive. Run on a
// thread of its own, whose pool starts empty.
TEST(Arena, ANewArenaTakesTheBlocksOfAFinishedOne) {
    std::thread([] {
        void* first = nullptr;
        {
            Arena finished;
            first = finished.allocate(8, alignof(void*));
        }
        // Memory the allocator would hand out again first, had the arena freed its block.
        const std::vector<std::byte> between(16 * 1024);
        Arena next;
        void* reused = next.allocate(8, alignof(void*));
        EXPECT_EQ(reused, first);
        Arena alongside;
        void* own = alongside.allocate(8, alignof(void*));
        EXPECT_NE(own, reused);
        std::memset(reused, 'a', 8);
        std::memset(own, 'b', 8);
        EXPECT_EQ(static_cast<char*>(reused)[7], 'a');
    }).join();
}

} // namespace
} // namespace tolv::syntax
