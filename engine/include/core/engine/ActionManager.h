/*
 * Bookkeeping for running actions: an entry ties one action to one target node with its own paused
 * and removed flags, and an updating flag tells changes asked for during a step from those made
 * between steps.
 */
#pragma once
// Runs actions on their nodes. Stopping actions from inside an action's own call-back is safe.
#include <cstddef>
#include <vector>

#include "engine/Action.h"
#include "engine/Object.h"

namespace engine {

class Node;

class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void add(Action* action, Node* target, bool paused);
    void remove(Action* action);
    void removeByTag(int tag, Node* target);
    void removeAllFor(Node* target);
    Action* findByTag(int tag, Node* target) const;
    std::size_t runningCount(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);
    void clear();
    std::size_t totalCount() const;

private:
    // Pausing is stored per entry, not per node, so two actions on one node carry separate flags.
    struct Entry {
        RefPtr<Action> action;
        RefPtr<Node> target;
        bool paused = false;
        bool removed = false;
    };
    void drop(Entry& entry);
    void compact();

    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    std::vector<Entry> finishedSpare_;
    bool updating_ = false;
};

}  // namespace engine
