/*
 * Moves a node along a line, in hops or along a curve. The relative types hold an offset and can
 * be reversed by negating or retracing it. The absolute types derive from them, store the
 * destination apart from the working offset and return null from reverse, because the way back
 * depends on a start that is unknown until they run.
 */
#pragma once
// Position changes: straight moves, jumps and cubic Bézier paths. Each sets the position from
// the start position it captured, so two moves at once fight and the later one wins.
#include "engine/Geometry.h"
#include "engine/actions/ActionInterval.h"

namespace engine {

class MoveBy : public ActionInterval {
    friend ObjectMaker;

public:
    static MoveBy* create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override { return create(duration(), delta_); }
    // Negates the offset, so (30, -10) becomes (-30, 10); the result moves back from wherever the
    // node is when it starts, not from a remembered point.
    MoveBy* reverse() const override { return create(duration(), delta_ * -1); }

protected:
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}
    Vec2 start_;
    Vec2 delta_;
};

class MoveTo : public MoveBy {
    friend ObjectMaker;

public:
    static MoveTo* create(float duration, Vec2 destination);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override { return create(duration(), destination_); }
    MoveTo* reverse() const override { return nullptr; }

private:
    // The base offset starts out empty; the requested point lives in destination_, which is also
    // what clone reads.
    MoveTo(float duration, Vec2 destination) : MoveBy(duration, {}), destination_(destination) {}
    Vec2 destination_;
};

class JumpBy : public ActionInterval {
    friend ObjectMaker;

public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override { return create(duration(), delta_, height_, jumps_); }
    // Only the offset changes sign: 100 to the right at height 40 in 2 jumps becomes 100 to the
    // left, still 40 high and in 2 jumps.
    JumpBy* reverse() const override { return create(duration(), delta_ * -1, height_, jumps_); }

protected:
    JumpBy(float duration, Vec2 delta, float height, int jumps)
        : ActionInterval(duration), delta_(delta), height_(height), jumps_(jumps) {}
    Vec2 start_;
    Vec2 delta_;
    float height_;
    int jumps_;
};

class JumpTo : public JumpBy {
    friend ObjectMaker;

public:
    static JumpTo* create(float duration, Vec2 destination, float height, int jumps);
    // update is inherited from JumpBy, which works from delta_, so the offset to destination_ has
    // to be set here, before the first update.
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override { return create(duration(), destination_, height_, jumps_); }
    JumpTo* reverse() const override { return nullptr; }

private:
    JumpTo(float duration, Vec2 destination, float height, int jumps)
        : JumpBy(duration, {}, height, jumps), destination_(destination) {}
    Vec2 destination_;
};

// Two control points and an end point; for BezierBy all three are relative to the start.
struct BezierPath {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};

class BezierBy : public ActionInterval {
    friend ObjectMaker;

public:
    static BezierBy* create(float duration, const BezierPath& path);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierBy* clone() const override { return create(duration(), path_); }
    // Back along the same curve to where it started.
    BezierBy* reverse() const override;

protected:
    BezierBy(float duration, const BezierPath& path) : ActionInterval(duration), path_(path) {}
    Vec2 start_;
    BezierPath path_;  // relative to start_ while running
};

class BezierTo : public BezierBy {
    friend ObjectMaker;

public:
    static BezierTo* create(float duration, const BezierPath& path);
    void startWithTarget(Node* target) override;
    BezierTo* clone() const override { return create(duration(), absolute_); }
    BezierTo* reverse() const override { return nullptr; }

private:
    BezierTo(float duration, const BezierPath& path) : BezierBy(duration, path), absolute_(path) {}
    // Keeps the points as given, since path_ holds offsets during a run; clone reads this copy, so
    // an action cloned halfway still aims at the same place.
    BezierPath absolute_;
};

}  // namespace engine
