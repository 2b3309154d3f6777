/*
 * Drives a node's opacity or colour over the time of an interval action. The end value is fixed at
 * creation, while the start value is per-run state that clone does not carry over. The fade-in and
 * fade-out types add no update of their own: they are the general opacity fade with the end pinned
 * at 255 or 0.
 */
#pragma once
// Opacity (0–255) and tint changes of the node itself.
#include "engine/Geometry.h"
#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeTo : public ActionInterval {
    friend ObjectMaker;

public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override { return create(duration(), end_); }

protected:
    FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), end_(opacity) {}
    std::uint8_t start_ = 255;
    std::uint8_t end_;
};

class FadeIn : public FadeTo {
    friend ObjectMaker;

public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override { return create(duration()); }
    // Returns the base type and has its body elsewhere because FadeOut is declared further down; a
    // covariant FadeOut* would need the complete class here.
    FadeTo* reverse() const override;

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

class FadeOut : public FadeTo {
    friend ObjectMaker;

public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override { return create(duration()); }
    FadeTo* reverse() const override { return FadeIn::create(duration()); }

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

class TintTo : public ActionInterval {
    friend ObjectMaker;

public:
    static TintTo* create(float duration, Color3B color);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override { return create(duration(), end_); }

private:
    TintTo(float duration, Color3B color) : ActionInterval(duration), end_(color) {}
    Color3B start_;
    Color3B end_;
};

}  // namespace engine
