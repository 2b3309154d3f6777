#pragma once
// Memory for actions and their parts' lists. Actions are made and dropped all the time (a pulse
// every few seconds, a sequence per tap), so their blocks are recycled through a free list per
// size class instead of going back to the heap. Engine thread only.
#include <cstddef>
#include <vector>

namespace engine {

class ActionPool {
public:
    // Never destroyed: actions held by the director's singletons may outlive any static.
    static ActionPool& instance();

    void* allocate(std::size_t bytes);
    void deallocate(void* block, std::size_t bytes) noexcept;

private:
    static constexpr std::size_t kGrain = 16;
    // Larger blocks (a long list of parts) are rare: they go straight to the heap.
    static constexpr std::size_t kLargest = 1024;
    static constexpr std::size_t kChunkBytes = std::size_t(64) * 1024;

    struct FreeBlock {
        FreeBlock* next;
    };

    static std::size_t classOf(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }
    void* carve(std::size_t blockBytes);

    FreeBlock* free_[kLargest / kGrain] = {};
    std::byte* chunkNext_ = nullptr;
    std::byte* chunkEnd_ = nullptr;
};

// A standard allocator over the pool, for the lists the actions keep.
template <class T>
struct ActionAllocator {
    // NOLINTNEXTLINE(readability-identifier-naming): the allocator requirements name it
    using value_type = T;
    ActionAllocator() = default;
    template <class U>
    ActionAllocator(const ActionAllocator<U>&) noexcept {}
    T* allocate(std::size_t count) {
        return static_cast<T*>(ActionPool::instance().allocate(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        ActionPool::instance().deallocate(block, count * sizeof(T));
    }
    friend bool operator==(const ActionAllocator&, const ActionAllocator&) { return true; }
};

template <class T>
using ActionVector = std::vector<T, ActionAllocator<T>>;

}  // namespace engine
