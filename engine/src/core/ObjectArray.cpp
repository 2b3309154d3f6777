/*
 * A list that retains what it holds and releases it on removal or destruction.
 */
#include "engine/ObjectArray.h"

namespace engine {

ObjectArray* ObjectArray::create() { return makeAutoreleased<ObjectArray>(); }

ObjectArray::~ObjectArray() { clear(); }

void ObjectArray::add(Object* object) {
    if (!object) return;
    // An object added twice is retained twice, matching one release per entry.
    object->retain();
    objects_.push_back(object);
}

void ObjectArray::removeAt(std::size_t index) {
    if (index >= objects_.size()) return;
    Object* object = objects_[index];
    objects_.erase(objects_.begin() + std::ptrdiff_t(index));
    // Released after the erase, so a destructor that looks at this array no longer finds the
    // object.
    object->release();
}

void ObjectArray::clear() {
    // Releasing may destroy objects that touch this array; empty it first.
    std::vector<Object*> old;
    old.swap(objects_);
    for (Object* object : old) object->release();
}

Object* ObjectArray::at(std::size_t index) const {
    return index < objects_.size() ? objects_[index] : nullptr;
}

}  // namespace engine
