/*
 * Counts references and deletes an object when the last is released; the autorelease pool puts one
 * release off until drain.
 */
#include "engine/Object.h"

#include <cassert>

namespace engine {

namespace {
int gLive = 0;
std::vector<Object*>& pool() {
    static std::vector<Object*> objects;
    return objects;
}
}  // namespace

Object::Object() { ++gLive; }
Object::~Object() { --gLive; }

void Object::release() {
    assert(references_ > 0);
    if (--references_ == 0) delete this;
}

Object* Object::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

int Object::liveCount() { return gLive; }

// The pool takes no reference of its own, so an object added twice is released twice.
void AutoreleasePool::add(Object* object) { pool().push_back(object); }

void AutoreleasePool::drain() {
    // Releasing may free objects whose destructors autorelease more; take them too.
    std::vector<Object*>& objects = pool();
    // Indexing stays valid when a destructor's autorelease makes the vector grow.
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->release();
    objects.clear();
}

std::size_t AutoreleasePool::pending() { return pool().size(); }

}  // namespace engine
