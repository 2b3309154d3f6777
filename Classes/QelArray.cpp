/*
 * Fills a new autoreleased array in list order, or gives null for an empty list.
 */
#include "QelArray.h"

QelArray* QelArray::withObjects(const std::vector<engine::Object*>& objects) {
    if (objects.empty()) return nullptr;
    QelArray* array = engine::makeAutoreleased<QelArray>();
    for (engine::Object* object : objects) array->add(object);
    return array;
}
