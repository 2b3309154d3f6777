#include "engine/ActionPool.h"

#include <new>

namespace engine {

ActionPool& ActionPool::instance() {
    static auto* pool = new ActionPool();
    return *pool;
}

void* ActionPool::allocate(std::size_t bytes) {
    if (bytes == 0) bytes = 1;
    if (bytes > kLargest) return ::operator new(bytes);
    const std::size_t size = classOf(bytes);
    if (FreeBlock* block = free_[size]) {
        free_[size] = block->next;
        return block;
    }
    return carve((size + 1) * kGrain);
}

void ActionPool::deallocate(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes == 0) bytes = 1;
    if (bytes > kLargest) {
        ::operator delete(block);
        return;
    }
    const std::size_t size = classOf(bytes);
    free_[size] = new (block) FreeBlock{free_[size]};
}

// Blocks are cut from large chunks that the pool keeps for the program's life; what is left at
// a chunk's end when a block no longer fits is not worth a free list.
void* ActionPool::carve(std::size_t blockBytes) {
    if (std::size_t(chunkEnd_ - chunkNext_) < blockBytes) {
        chunkNext_ = static_cast<std::byte*>(::operator new(kChunkBytes));
        chunkEnd_ = chunkNext_ + kChunkBytes;
    }
    void* block = chunkNext_;
    chunkNext_ += blockBytes;
    return block;
}

}  // namespace engine
