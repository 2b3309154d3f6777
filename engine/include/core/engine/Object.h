#pragma once
// Reference-counted objects with an autorelease pool drained once a frame.
//
// Factories return autoreleased objects; whoever keeps one retains it: a member that keeps one
// is a RefPtr, and the node tree retains its children (adding a child does).
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void retain() { ++references_; }
    void release();
    // Hands one reference to the pool; it is released when the pool drains.
    Object* autorelease();
    int referenceCount() const { return references_; }

    // Objects alive right now, for leak checks in tests.
    static int liveCount();

private:
    int references_ = 1;
};

// Builds objects for makeAutoreleased. A class that keeps its constructors to its own factories
// (so that none is made on the stack or without the pool) names it a friend.
class ObjectMaker {
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);

    template <class T, class... Args>
    static T* construct(Args&&... args) {
        return new T(std::forward<Args>(args)...);
    }
};

// Creates a T, hands it to the pool and returns it: the one way factories make engine objects,
// nodes and actions alike.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
    T* object = ObjectMaker::construct<T>(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

class AutoreleasePool {
public:
    static void add(Object* object);
    // Releases every object handed in since the last drain (objects added meanwhile included).
    static void drain();
    static std::size_t pending();
};

// Owning pointer that retains what it holds.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() { reset(); }
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    void reset() {
        if (p_) std::exchange(p_, nullptr)->release();
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const RefPtr& o) const { return p_ == o.p_; }

private:
    T* p_ = nullptr;
};

}  // namespace engine
