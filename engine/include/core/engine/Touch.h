#pragma once
// One finger on the screen. Locations arrive in view pixels (origin top left); location()
// converts them to window points (origin bottom left) through the director.
#include <vector>

#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {

class Touch : public Object {
    friend ObjectMaker;

public:
    static Touch* create(int id, Vec2 viewLocation);
    int id() const { return id_; }
    Vec2 locationInView() const { return view_; }
    Vec2 previousLocationInView() const { return previous_; }
    Vec2 startLocationInView() const { return start_; }
    Vec2 location() const;
    Vec2 previousLocation() const;
    void moveTo(Vec2 viewLocation) {
        previous_ = view_;
        view_ = viewLocation;
    }

protected:
    Touch() = default;

private:
    int id_ = 0;
    Vec2 view_, previous_, start_;
};

using TouchSet = std::vector<Touch*>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// What the host queues for the engine thread.
struct InputEvent {
    enum class Kind { Touch, BackKey } kind = Kind::Touch;
    TouchPhase phase = TouchPhase::Began;
    int id = 0;
    Vec2 view;  // pixels, origin top left
};

}  // namespace engine
