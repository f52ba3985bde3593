#include "syntax/arena.hpp"

#include <algorithm>

namespace tolv::syntax {

namespace {
constexpr std::size_t kMaxBlockSize = 1024 * 1024;
} // namespace

Arena::~Arena() {
    release_blocks();
}

void Arena::release_blocks() {
    for (Block& block : blocks_) {
        give_back_block(BlockUser::Arena, std::move(block));
    }
    blocks_.clear();
}

std::uintptr_t Arena::no_block() {
    alignas(std::max_align_t) static std::byte nothing[1];
    return reinterpret_cast<std::uintptr_t>(nothing);
}

void* Arena::allocate_slow(std::size_t size, std::size_t align) {
    const std::size_t rounded = (size + (kGrain - 1)) & ~(kGrain - 1);
    const std::size_t needed = rounded + align;
    const std::size_t block_size = std::max(next_block_size_, needed);
    Block block = take_block(BlockUser::Arena, block_size);
    reserved_ += block.size;
    next_block_size_ = std::min(next_block_size_ * 2, kMaxBlockSize);
    if (blocks_.empty()) {
        // Most arenas take a few blocks: the list is made once for them.
        blocks_.reserve(kExpectedBlocks);
    }
    cursor_ = reinterpret_cast<std::uintptr_t>(block.bytes.get());
    limit_ = cursor_ + block.size;
    blocks_.push_back(std::move(block));
    // A new block is aligned for any node, so the cursor stays at the grain.
    auto at = (cursor_ + (align - 1)) & ~(std::uintptr_t(align) - 1);
    cursor_ = at + rounded;
    return reinterpret_cast<void*>(at);
}

} // namespace tolv::syntax
