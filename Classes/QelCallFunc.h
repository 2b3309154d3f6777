#pragma once
// Call-backs into a screen's member functions, run when a sequence reaches them. The target is
// kept alive until the action is gone.
#include "engine/actions/CallFunc.h"

class QelCallFunc {
public:
    template <class T, class U>
    static engine::CallFunc* create(T* target, void (U::*callback)()) {
        return engine::CallFunc::create(target, callback);
    }
};

// The callback receives the node that runs the action.
class QelCallFuncN {
public:
    template <class T, class U>
    static engine::CallFunc* create(T* target, void (U::*callback)(engine::Node*)) {
        return engine::CallFuncN::create(target, callback);
    }
};

// The callback receives the node and the data pointer given here.
class QelCallFuncND {
public:
    template <class T, class U>
    static engine::CallFunc* create(T* target, void (U::*callback)(engine::Node*, void*),
                                    void* data) {
        return engine::CallFuncND::create(target, callback, data);
    }
};

// The callback receives the object given here (kept alive too).
class QelCallFuncO {
public:
    template <class T, class U>
    static engine::CallFunc* create(T* target, void (U::*callback)(engine::Object*),
                                    engine::Object* object) {
        return engine::CallFuncO::create(target, callback, object);
    }
};
