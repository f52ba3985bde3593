#include "syntax/block_pool.hpp"

#include <array>
#include <sanitizer/asan_interface.h>
#include <vector>

namespace tolv::syntax {
namespace {

// What a thread keeps of the blocks of each kind.
constexpr std::size_t kPoolBytes = 1024 * 1024;

// Whether this thread's pool is there to take blocks: false before it is made and once it is
// destroyed, as it is before objects of static duration that may own arenas.
thread_local bool pool_alive = false;

class BlockPool {
  public:
    BlockPool() { pool_alive = true; }
    ~BlockPool() { pool_alive = false; }
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    // A kept block of at least `size` bytes; an empty one when none is.
    MemoryBlock take(BlockUser user, std::size_t size) {
        Kept& kept = kept_[static_cast<std::size_t>(user)];
        for (auto block = kept.blocks.begin(); block != kept.blocks.end(); ++block) {
            if (block->size >= size) {
                MemoryBlock taken = std::move(*block);
                kept.blocks.erase(block);
                kept.bytes -= taken.size;
                ASAN_UNPOISON_MEMORY_REGION(taken.bytes.get(), taken.size);
                return taken;
            }
        }
        return {};
    }

    // Keeps the block while the pool has room; frees it otherwise.
    void keep(BlockUser user, MemoryBlock&& block) {
        Kept& kept = kept_[static_cast<std::size_t>(user)];
        if (kept.bytes + block.size > kPoolBytes) {
            return;
        }
        // Memory given back must stay out of reach until it is taken again.
        ASAN_POISON_MEMORY_REGION(block.bytes.get(), block.size);
        kept.bytes += block.size;
        kept.blocks.push_back(std::move(block));
    }

  private:
    struct Kept {
        std::vector<MemoryBlock> blocks;
        std::size_t bytes = 0;
    };
    std::array<Kept, 3> kept_;
};

thread_local BlockPool pool;

} // namespace

MemoryBlock take_block(BlockUser user, std::size_t size) {
    if (MemoryBlock kept = pool.take(user, size); kept.bytes) {
        return kept;
    }
    // Not value-initialised: every byte is written before it is read.
    return {std::unique_ptr<std::byte[]>(new std::byte[size]), size};
}

void give_back_block(BlockUser user, MemoryBlock&& block) {
    if (pool_alive && block.bytes) {
        pool.keep(user, std::move(block));
    }
}

} // namespace tolv::syntax
