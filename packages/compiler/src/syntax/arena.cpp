#include "syntax/arena.hpp"

#include <algorithm>
#include <sanitizer/asan_interface.h>

namespace tolv::syntax {

namespace {
constexpr std::size_t kMaxBlockSize = 1024 * 1024;
// What a thread keeps of the blocks its arenas gave back.
constexpr std::size_t kPoolBytes = 1024 * 1024;

// Whether this thread's pool is there to take blocks: false before it is made and once it is
// destroyed, as it is before objects of static duration that may own arenas.
thread_local bool pool_alive = false;

// The blocks of a thread's finished arenas, for its next ones. The transform takes about the same
// memory call after call; given back to the allocator at the end of each, it could be returned
// to the system and faulted in again, page by page, in the next call.
class BlockPool {
  public:
    BlockPool() { pool_alive = true; }
    ~BlockPool() { pool_alive = false; }
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    // A kept block of at least `size` bytes; an empty one when none is.
    Arena::Block take(std::size_t size) {
        for (auto block = blocks_.begin(); block != blocks_.end(); ++block) {
            if (block->size >= size) {
                Arena::Block taken = std::move(*block);
                blocks_.erase(block);
                bytes_ -= taken.size;
                ASAN_UNPOISON_MEMORY_REGION(taken.bytes.get(), taken.size);
                return taken;
            }
        }
        return {};
    }

    // Keeps the block while the pool has room; frees it otherwise.
    void keep(Arena::Block&& block) {
        if (bytes_ + block.size > kPoolBytes) {
            return;
        }
        // Memory of a finished arena must stay out of reach until an arena takes it again.
        ASAN_POISON_MEMORY_REGION(block.bytes.get(), block.size);
        bytes_ += block.size;
        blocks_.push_back(std::move(block));
    }

  private:
    std::vector<Arena::Block> blocks_;
    std::size_t bytes_ = 0;
};

thread_local BlockPool pool;
} // namespace

Arena::~Arena() {
    release_blocks();
}

void Arena::release_blocks() {
    if (pool_alive) {
        for (Block& block : blocks_) {
            pool.keep(std::move(block));
        }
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
    Block block = pool.take(block_size);
    if (!block.bytes) {
        // Not value-initialised: every node is constructed in place.
        block = Block{std::unique_ptr<std::byte[]>(new std::byte[block_size]), block_size};
    }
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
