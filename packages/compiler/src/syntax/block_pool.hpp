#pragma once

// Memory blocks that a thread's finished arenas and printer writers give back, for its next ones.
// The transform takes about the same memory call after call; given back to the allocator at the
// end of each, it would be split and merged again in the next, or returned to the system and
// faulted in again page by page.

#include <cstddef>
#include <memory>

namespace tolv::syntax {

// A block of memory and its size. Its bytes are not initialised.
struct MemoryBlock {
    std::unique_ptr<std::byte[]> bytes;
    std::size_t size = 0;
};

// Who takes a block: each kind keeps its own, so that none takes another's larger ones.
enum class BlockUser { Arena, Writer, Memo };

// A block of at least `size` bytes: one the thread kept for `user` when it has one, a new one
// otherwise.
MemoryBlock take_block(BlockUser user, std::size_t size);

// Keeps the block for the thread's next taker of the same kind while the thread keeps few bytes
// for it; frees it otherwise.
void give_back_block(BlockUser user, MemoryBlock&& block);

} // namespace tolv::syntax
