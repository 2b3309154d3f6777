#pragma once
// Call-backs as instant actions. The object that owns the member call-back (and the object
// argument of CallFuncO) is retained while the action lives, so it cannot vanish before the call.
#include <functional>
#include <type_traits>

#include "engine/Object.h"
#include "engine/actions/ActionInterval.h"

namespace engine {

class CallFunc : public ActionInstant {
    friend ObjectMaker;

public:
    using NodeCall = std::function<void(Node*)>;

    static CallFunc* create(std::function<void()> call);
    template <class T, class U>
    static CallFunc* create(T* target, void (U::*method)()) {
        static_assert(std::is_base_of_v<U, T> && std::is_base_of_v<Object, T>);
        return createKeeping(target, [target, method](Node*) { (target->*method)(); });
    }
    // For all the forms: `keep` is retained while the action lives.
    static CallFunc* createKeeping(Object* keep, NodeCall call, Object* argument = nullptr);

    void update(float t) override;
    CallFunc* clone() const override { return createKeeping(keep_.get(), call_, argument_.get()); }
    CallFunc* reverse() const override { return clone(); }

protected:
    CallFunc(Object* keep, NodeCall call, Object* argument)
        : call_(std::move(call)), keep_(keep), argument_(argument) {}

private:
    NodeCall call_;
    RefPtr<Object> keep_;
    RefPtr<Object> argument_;
};

// Calls back with the node that runs the action.
struct CallFuncN {
    static CallFunc* create(CallFunc::NodeCall call) {
        return CallFunc::createKeeping(nullptr, std::move(call));
    }
    template <class T, class U>
    static CallFunc* create(T* target, void (U::*method)(Node*)) {
        static_assert(std::is_base_of_v<U, T> && std::is_base_of_v<Object, T>);
        return CallFunc::createKeeping(target, [target, method](Node* n) { (target->*method)(n); });
    }
};

// Calls back with the node and a data pointer given at creation.
struct CallFuncND {
    template <class T, class U>
    static CallFunc* create(T* target, void (U::*method)(Node*, void*), void* data) {
        static_assert(std::is_base_of_v<U, T> && std::is_base_of_v<Object, T>);
        return CallFunc::createKeeping(
            target, [target, method, data](Node* n) { (target->*method)(n, data); });
    }
};

// Calls back with an object given at creation (retained too).
struct CallFuncO {
    template <class T, class U>
    static CallFunc* create(T* target, void (U::*method)(Object*), Object* object) {
        static_assert(std::is_base_of_v<U, T> && std::is_base_of_v<Object, T>);
        return CallFunc::createKeeping(
            target, [target, method, object](Node*) { (target->*method)(object); }, object);
    }
};

}  // namespace engine
