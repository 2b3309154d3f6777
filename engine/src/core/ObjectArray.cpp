#include "engine/ObjectArray.h"

namespace engine {

ObjectArray* ObjectArray::create() { return makeAutoreleased<ObjectArray>(); }

ObjectArray::~ObjectArray() { clear(); }

void ObjectArray::add(Object* object) {
    if (object) objects_.emplace_back(object);
}

void ObjectArray::removeAt(std::size_t index) {
    if (index >= objects_.size()) return;
    // Let go only once it has left: releasing may destroy objects that touch this array.
    const RefPtr<Object> leaving = std::move(objects_[index]);
    objects_.erase(objects_.begin() + std::ptrdiff_t(index));
}

void ObjectArray::clear() {
    // Releasing may destroy objects that touch this array; empty it first.
    std::vector<RefPtr<Object>> old;
    old.swap(objects_);
}

Object* ObjectArray::at(std::size_t index) const {
    return index < objects_.size() ? objects_[index].get() : nullptr;
}

}  // namespace engine
