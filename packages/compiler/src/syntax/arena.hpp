#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "syntax/block_pool.hpp"

namespace tolv::syntax {

// Bump allocator that owns every node, list and string of one syntax tree. Nothing allocated
// here is ever destroyed individually: node types are trivially destructible and the memory is
// released when the arena goes away.
class Arena {
  public:
    using Block = MemoryBlock;

    Arena() : cursor_(no_block()), limit_(no_block()) {}
    // Its blocks go to the thread's pool, for the next arena.
    ~Arena();
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    // A moved-from arena must not keep handing out the tail of a block it no longer owns.
    Arena(Arena&& other) noexcept
        : blocks_(std::move(other.blocks_)), cursor_(std::exchange(other.cursor_, no_block())),
          limit_(std::exchange(other.limit_, no_block())), next_block_size_(other.next_block_size_),
          reserved_(std::exchange(other.reserved_, 0)) {}
    Arena& operator=(Arena&& other) noexcept {
        release_blocks();
        blocks_ = std::move(other.blocks_);
        other.blocks_.clear();
        cursor_ = std::exchange(other.cursor_, no_block());
        limit_ = std::exchange(other.limit_, no_block());
        next_block_size_ = other.next_block_size_;
        reserved_ = std::exchange(other.reserved_, 0);
        return *this;
    }

    // Sizes are rounded up to the grain, which keeps the cursor aligned for every node: with the
    // size and alignment known where it inlines, an allocation is an add and a compare.
    void* allocate(std::size_t size, std::size_t align) {
        std::uintptr_t at = cursor_;
        if (align > kGrain) {
            at = (at + (align - 1)) & ~(std::uintptr_t(align) - 1);
        }
        const std::size_t rounded = (size + (kGrain - 1)) & ~(kGrain - 1);
        if (at + rounded > limit_) {
            return allocate_slow(size, align);
        }
        cursor_ = at + rounded;
        return reinterpret_cast<void*>(at);
    }

    template <class T>
    T* allocate_array(std::size_t count) {
        return static_cast<T*>(allocate(sizeof(T) * count, alignof(T)));
    }

    // Copies the bytes into the arena; the view stays valid as long as the arena lives. Inline:
    // the transform copies hundreds of short names and values a module.
    std::string_view copy(std::string_view text) {
        if (text.empty()) {
            return {};
        }
        char* bytes = allocate_array<char>(text.size());
        std::memcpy(bytes, text.data(), text.size());
        return {bytes, text.size()};
    }

    // Bytes reserved from the system so far (for statistics and tests).
    std::size_t reserved_bytes() const { return reserved_; }

  private:
    static constexpr std::size_t kGrain = alignof(void*);
    static constexpr std::size_t kExpectedBlocks = 4;

    void* allocate_slow(std::size_t size, std::size_t align);
    void release_blocks();
    // Where an arena without a block of its own points: the first allocation of any bytes
    // passes its end, and one of none gets an address that is not null.
    static std::uintptr_t no_block();

    std::vector<Block> blocks_;
    std::uintptr_t cursor_;
    std::uintptr_t limit_;
    // The first block holds the tree of a typical component module and the nodes its rewrite
    // builds, so that most arenas take one block.
    std::size_t next_block_size_ = 64 * 1024;
    std::size_t reserved_ = 0;
};

} // namespace tolv::syntax
