/*
 * Steps actions on their target nodes, one pass over the entries for each update. While a pass is
 * under way, new entries wait in added_ and stopped ones are only marked removed, so the list
 * neither grows nor shrinks under the loop. compact() then takes the marked entries out, merges
 * the waiting ones and stops the actions that left. Outside an update the removing calls compact
 * at once.
 */
#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Node.h"

namespace engine {

void ActionManager::add(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry entry;
    entry.action = action;
    entry.target = target;
    entry.paused = paused;
    action->startWithTarget(target);
    (updating_ ? added_ : entries_).push_back(std::move(entry));
}

void ActionManager::drop(Entry& entry) {
    // The mark makes a second drop harmless: cancel() runs once per entry, while stop() waits for
    // compact().
    if (entry.removed) return;
    entry.removed = true;
    entry.action->cancel();
}

void ActionManager::remove(Action* action) {
    for (auto* list : {&entries_, &added_})
        for (Entry& e : *list)
            if (e.action.get() == action) drop(e);
    if (!updating_) compact();
}

void ActionManager::removeByTag(int tag, Node* target) {
    for (auto* list : {&entries_, &added_})
        for (Entry& e : *list)
            if (!e.removed && e.target.get() == target && e.action->tag() == tag) {
                drop(e);
                break;
            }
    if (!updating_) compact();
}

void ActionManager::removeAllFor(Node* target) {
    for (auto* list : {&entries_, &added_})
        for (Entry& e : *list)
            if (e.target.get() == target) drop(e);
    if (!updating_) compact();
}

Action* ActionManager::findByTag(int tag, Node* target) const {
    for (const auto* list : {&entries_, &added_})
        for (const Entry& e : *list)
            if (!e.removed && e.target.get() == target && e.action->tag() == tag)
                return e.action.get();
    return nullptr;
}

std::size_t ActionManager::runningCount(const Node* target) const {
    std::size_t n = 0;
    for (const auto* list : {&entries_, &added_})
        for (const Entry& e : *list) n += !e.removed && e.target.get() == target;
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    // Paused entries keep their place in the list and are skipped by update(), so the action goes
    // on from the same point after resumeTarget().
    for (auto* list : {&entries_, &added_})
        for (Entry& e : *list)
            if (e.target.get() == target) e.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    for (auto* list : {&entries_, &added_})
        for (Entry& e : *list)
            if (e.target.get() == target) e.paused = false;
}

void ActionManager::update(float dt) {
    updating_ = true;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.paused || e.removed) continue;
        // Keep the action alive through its own step even if a call-back stops it.
        RefPtr<Action> action = e.action;
        action->step(dt);
        // The step may have removed its own entry, and drop() has then cancelled it already. The
        // entry is read from the list again for its present state.
        if (!entries_[i].removed && action->isDone()) drop(entries_[i]);
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    // Stopping may run code that adds or removes actions; collect first, then stop.
    const auto isRemoved = [](const Entry& e) { return e.removed; };
    // Most frames end here, with nothing waiting and nothing marked.
    if (added_.empty() && std::none_of(entries_.begin(), entries_.end(), isRemoved)) return;
    // The list of finished entries is kept for the next time (a stop that compacts again while
    // this one runs starts a list of its own).
    std::vector<Entry> finished = std::move(finishedSpare_);
    finished.clear();
    finished.reserve(entries_.size() + added_.size());
    auto split = [&](std::vector<Entry>& list) {
        // Kept entries slide down over the gaps in their old order. With A, B (removed) and C the
        // list becomes A, C and kept ends at 2; the resize then cuts off the moved-from tail.
        std::size_t kept = 0;
        for (Entry& e : list) {
            if (e.removed)
                finished.push_back(std::move(e));
            else
                list[kept++] = std::move(e);
        }
        list.resize(kept);
    };
    split(entries_);
    split(added_);
    // New entries go behind the old ones and get their first step in the next update.
    for (Entry& e : added_) entries_.push_back(std::move(e));
    added_.clear();
    // Both lists are in order again by now, so a stop() may add or remove through the manager.
    // Each action and target is let go right after its own stop.
    for (Entry& e : finished) {
        e.action->stop();
        e.action.reset();
        e.target.reset();
    }
    finished.clear();
    // A nested compact may have left a spare meanwhile; the one with more room is kept.
    if (finished.capacity() > finishedSpare_.capacity()) finishedSpare_ = std::move(finished);
}

void ActionManager::clear() {
    for (auto* list : {&entries_, &added_})
        for (Entry& e : *list) drop(e);
    if (!updating_) compact();
}

std::size_t ActionManager::totalCount() const {
    std::size_t n = 0;
    // Entries marked during an update are still in the lists but no longer count.
    for (const auto* list : {&entries_, &added_})
        for (const Entry& e : *list) n += !e.removed;
    return n;
}

}  // namespace engine
