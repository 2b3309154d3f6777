#pragma once
// Named notifications: observers register a handler for a name; posting calls every handler of
// that name with the posted object. Observers may come and go during a post: one removed is not
// called any more, one added waits for the next post.
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

using NotificationHandler = std::function<void(Object* object)>;

class NotificationCenter {
public:
    static NotificationCenter& instance();

    void addObserver(const void* observer, const std::string& name, NotificationHandler handler);
    template <class T>
    void addObserver(T* observer, void (T::*method)(Object*), const std::string& name) {
        addObserver(static_cast<const void*>(observer), name,
                    [observer, method](Object* object) { (observer->*method)(object); });
    }
    void removeObserver(const void* observer, const std::string& name);
    void removeAllObservers(const void* observer);
    // Every observer of every name goes (tests and resets).
    void clear();

    void post(const std::string& name, Object* object = nullptr);
    std::size_t observerCount() const;

private:
    struct Entry {
        const void* observer;
        std::string name;
        NotificationHandler handler;
        bool removed = false;
    };
    void removeWhere(const std::function<bool(const Entry&)>& match);
    void compact();

    std::vector<Entry> entries_;
    int posting_ = 0;
};

}  // namespace engine
