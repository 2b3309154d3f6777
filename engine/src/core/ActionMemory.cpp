#include "engine/Action.h"

namespace engine {

std::pmr::memory_resource& Action::memory() {
    // Never destroyed: actions held by the director's singletons may outlive any static.
    static auto* pool = new std::pmr::unsynchronized_pool_resource();
    return *pool;
}

}  // namespace engine
