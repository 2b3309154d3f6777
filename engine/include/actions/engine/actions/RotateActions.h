/*
 * Turns a node by an angle or to an angle. The absolute type reuses the relative one's storage but
 * replaces both its start and its update.
 */
#pragma once
// Rotation in degrees, clockwise.
#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateBy : public ActionInterval {
    friend ObjectMaker;

public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override { return create(duration(), degrees_); }
    RotateBy* reverse() const override { return create(duration(), -degrees_); }

protected:
    RotateBy(float duration, float degrees) : ActionInterval(duration), degrees_(degrees) {}
    float start_ = 0;
    float degrees_;
};

// Turns the shorter way round and ends on exactly the requested angle.
class RotateTo : public RotateBy {
    friend ObjectMaker;

public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override { return create(duration(), destination_); }
    // Null, as the angle to return to is not known before the action has started; callers must
    // check for it.
    RotateTo* reverse() const override { return nullptr; }

private:
    RotateTo(float duration, float degrees) : RotateBy(duration, 0), destination_(degrees) {}
    // Kept apart from degrees_, which begins at 0 here, so clone passes on the requested angle.
    float destination_;
};

}  // namespace engine
