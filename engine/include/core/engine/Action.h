#pragma once
// The base of every action. An action runs on one target node; the action manager steps it once
// a frame while the node runs, and drops it once it is done.
#include <cstddef>
#include <memory_resource>

#include "engine/Object.h"

namespace engine {

class Node;

constexpr int kInvalidTag = -1;

class Action : public Object {
public:
    // Actions are made and dropped all the time (a pulse every few seconds, a sequence per tap):
    // their memory, and their parts' lists, come from a pool that recycles it. Engine thread.
    static std::pmr::memory_resource& memory();
    static void* operator new(std::size_t size) { return memory().allocate(size); }
    static void operator delete(void* p, std::size_t size) { memory().deallocate(p, size); }

    // Called once when the action starts on a node; captures the start values.
    virtual void startWithTarget(Node* target) {
        target_ = target;
        cancelled_ = false;
    }
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Called when the action is removed, finished or not.
    virtual void stop() { target_ = nullptr; }
    // Set by the action manager the moment it drops the action (stop() follows after the frame's
    // step); composites check it after each child so that nothing more runs once stopped.
    virtual void cancel() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }
    // A copy with fresh state (actions are values; the same one can be built twice).
    virtual Action* clone() const = 0;
    // The action played backwards, where defined; null otherwise.
    virtual Action* reverse() const { return nullptr; }

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    int tag_ = kInvalidTag;
    bool cancelled_ = false;
};

}  // namespace engine
