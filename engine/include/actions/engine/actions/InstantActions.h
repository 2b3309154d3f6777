/*
 * The work sits in update, and no member records what the node was like before. Hide therefore
 * reverses into a plain Show rather than into the node's earlier visibility, and Place declares no
 * reverse of its own.
 */
#pragma once
// Show, hide and place: one change, in the frame the action is reached.
#include "engine/Geometry.h"
#include "engine/actions/ActionInterval.h"

namespace engine {

class Show : public ActionInstant {
    friend ObjectMaker;

public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override { return create(); }
    // Typed as the base because Hide is not yet declared at this point.
    ActionInstant* reverse() const override;

private:
    Show() = default;
};

class Hide : public ActionInstant {
    friend ObjectMaker;

public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override { return Show::create(); }

private:
    Hide() = default;
};

class Place : public ActionInstant {
    friend ObjectMaker;

public:
    static Place* create(Vec2 position);
    void update(float t) override;
    Place* clone() const override { return create(position_); }

private:
    explicit Place(Vec2 position) : position_(position) {}
    Vec2 position_;
};

}  // namespace engine
