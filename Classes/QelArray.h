#pragma once
// The game's object array: the engine's array under the toolkit's names.
#include <concepts>
#include <vector>

#include "QelNullTerminated.h"
#include "engine/ObjectArray.h"

class QelArray : public engine::ObjectArray {
public:
    // A new array of the objects before the first null; null when the first one is null.
    template <std::convertible_to<engine::Object*>... More>
    static QelArray* setObjects(engine::Object* first, More... more) {
        return withObjects(QelNullTerminated::collect<engine::Object>(first, more...));
    }

    void setObject(engine::Object* object) { add(object); }
    unsigned fetchObjectCount() const { return unsigned(count()); }
    // Null when the index is out of range.
    engine::Object* fetchObject(unsigned index) const { return at(index); }

private:
    static QelArray* withObjects(const std::vector<engine::Object*>& objects);
};
