#include "syntax/arena.hpp"

#include <algorithm>

namespace tolv::syntax {

namespace {
constexpr std::size_t kMaxBlockSize = 1024 * 1024;
}

std::uintptr_t Arena::no_block() {
    alignas(std::max_align_t) static std::byte nothing[1];
    return reinterpret_cast<std::uintptr_t>(nothing);
}

void* Arena::allocate_slow(std::size_t size, std::size_t align) {
    const std::size_t rounded = (size + (kGrain - 1)) & ~(kGrain - 1);
    const std::size_t needed = rounded + align;
    const std::size_t block_size = std::max(next_block_size_, needed);
    // Not value-initialised: every node is constructed in place.
    blocks_.push_back(std::unique_ptr<std::byte[]>(new std::byte[block_size]));
    reserved_ += block_size;
    next_block_size_ = std::min(next_block_size_ * 2, kMaxBlockSize);
    cursor_ = reinterpret_cast<std::uintptr_t>(blocks_.back().get());
    limit_ = cursor_ + block_size;
    // A new block is aligned for any node, so the cursor stays at the grain.
    auto at = (cursor_ + (align - 1)) & ~(std::uintptr_t(align) - 1);
    cursor_ = at + rounded;
    return reinterpret_cast<void*>(at);
}

} // namespace tolv::syntax
