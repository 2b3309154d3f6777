/*
 * Calls handlers registered under a name, at once and in order of registration. Removal only flags
 * an entry, and flagged entries are erased when no post is running, so handlers may add, remove or
 * post from inside a call.
 */
#include "engine/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void* observer, const std::string& name,
                                     NotificationHandler handler) {
    // Duplicates are not checked: registering twice means being called twice per post.
    entries_.push_back({observer, name, std::move(handler)});
}

void NotificationCenter::removeWhere(const std::function<bool(const Entry&)>& match) {
    for (Entry& entry : entries_)
        if (match(entry)) entry.removed = true;
    // While a post runs the list must keep its shape; it is compacted when the post ends.
    if (posting_ == 0) compact();
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name) {
    removeWhere([&](const Entry& e) { return e.observer == observer && e.name == name; });
}

void NotificationCenter::removeAllObservers(const void* observer) {
    removeWhere([&](const Entry& e) { return e.observer == observer; });
}

void NotificationCenter::clear() {
    removeWhere([](const Entry&) { return true; });
}

void NotificationCenter::compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

void NotificationCenter::post(const std::string& name, Object* object) {
    // Holds the object through the whole post, even if a handler drops the last other reference.
    RefPtr<Object> keep(object);
    ++posting_;
    // Only those registered before the post hear it.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The flag is read just before each call, so an observer removed by an earlier handler is
        // no longer called.
        if (entries_[i].removed || entries_[i].name != name) continue;
        NotificationHandler handler = entries_[i].handler;  // entries_ may grow during the call
        handler(object);
    }
    // Only the outermost post compacts; doing so in a nested one would shift the entries under the
    // outer loop's index.
    if (--posting_ == 0) compact();
}

std::size_t NotificationCenter::observerCount() const {
    return std::size_t(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

}  // namespace engine
