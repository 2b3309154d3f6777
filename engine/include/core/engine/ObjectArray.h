#pragma once
// A reference-counted list of objects; each object in it is retained until it leaves the list
// or the list dies.
#include <cstddef>
#include <vector>

#include "engine/Object.h"

namespace engine {

class ObjectArray : public Object {
    friend ObjectMaker;

public:
    static ObjectArray* create();
    ~ObjectArray() override;

    // Null is not stored.
    void add(Object* object);
    void removeAt(std::size_t index);
    void clear();
    std::size_t count() const { return objects_.size(); }
    // Null when the index is out of range.
    Object* at(std::size_t index) const;
    const std::vector<RefPtr<Object>>& objects() const { return objects_; }

protected:
    ObjectArray() = default;

private:
    std::vector<RefPtr<Object>> objects_;
};

}  // namespace engine
