/*
 * Changes a node's scale between start and end values held per axis. ScaleBy inherits update, so
 * its own start step must turn the factors into end scales: a node at 2 with factor 1.5 has to end
 * at 3.
 */
#pragma once
// Scale changes, uniform or per axis, from the scale captured at the start.
#include "engine/actions/ActionInterval.h"

namespace engine {

class ScaleTo : public ActionInterval {
    friend ObjectMaker;

public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override { return create(duration(), endX_, endY_); }
    ScaleTo* reverse() const override { return nullptr; }

protected:
    ScaleTo(float duration, float x, float y) : ActionInterval(duration), endX_(x), endY_(y) {}
    float startX_ = 1, startY_ = 1;
    float endX_, endY_;
};

class ScaleBy : public ScaleTo {
    friend ObjectMaker;

public:
    static ScaleBy* create(float duration, float factor) {
        return create(duration, factor, factor);
    }
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override { return create(duration(), factorX_, factorY_); }
    ScaleBy* reverse() const override;

private:
    ScaleBy(float duration, float x, float y) : ScaleTo(duration, x, y), factorX_(x), factorY_(y) {}
    // Separate from endX_ and endY_, which hold the factors only until the start replaces them
    // with absolute scales; clone reads these, so a copy made during a run still multiplies.
    float factorX_, factorY_;
};

}  // namespace engine
