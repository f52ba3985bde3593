#include <cstring>
#include <gtest/gtest.h>
#include <utility>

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

} // namespace
} // namespace tolv::syntax
