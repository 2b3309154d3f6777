/*
 * Stores a touch's positions in view coordinates and converts them through the director at each
 * read. A new touch starts with its current, previous and start positions equal.
 */
#include "engine/Touch.h"

#include "engine/Director.h"

namespace engine {

Touch* Touch::create(int id, Vec2 viewLocation) {
    Touch* touch = makeAutoreleased<Touch>();
    touch->id_ = id;
    touch->view_ = touch->previous_ = touch->start_ = viewLocation;
    return touch;
}

Vec2 Touch::location() const { return Director::instance().convertToGL(view_); }
Vec2 Touch::previousLocation() const { return Director::instance().convertToGL(previous_); }

}  // namespace engine
