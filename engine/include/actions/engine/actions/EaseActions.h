/*
 * Wraps one interval action in another that has the same length, plus a curve and a number that
 * shapes it. The small structs are only factories: each fixes the curve and forwards to
 * EaseAction::create, so what they return is a plain EaseAction. Time is counted by the inherited
 * ActionInterval step, as the wrapper does not override it.
 */
#pragma once
// An interval action played through an easing curve.
#include "engine/Object.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Easing.h"

namespace engine {

class EaseAction : public ActionInterval {
    friend ObjectMaker;

public:
    // Null when `action` is null.
    static EaseAction* create(ActionInterval* action, EaseCurve curve, float parameter = 0);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    void cancel() override;
    EaseAction* clone() const override;
    EaseAction* reverse() const override;
    EaseCurve curve() const { return curve_; }
    ActionInterval* inner() const { return action_.get(); }

private:
    // Reads the length from `action` without a null check, so null has to be turned away before
    // construction, as create() does.
    EaseAction(ActionInterval* action, EaseCurve curve, float parameter)
        : ActionInterval(action->duration()),
          action_(action),
          curve_(curve),
          parameter_(parameter) {}

    // Holds a reference, so the inner action lives at least as long as the wrapper.
    RefPtr<ActionInterval> action_;
    EaseCurve curve_;
    // Its meaning depends on the curve: a rate for the Rate curves, a period for the elastic ones.
    // The back and bounce factories leave it at 0.
    float parameter_;
};

// Named factories, one per curve.
struct EaseBackIn {
    static EaseAction* create(ActionInterval* a) {
        return EaseAction::create(a, EaseCurve::BackIn);
    }
};
struct EaseBackOut {
    static EaseAction* create(ActionInterval* a) {
        return EaseAction::create(a, EaseCurve::BackOut);
    }
};
struct EaseBackInOut {
    static EaseAction* create(ActionInterval* a) {
        return EaseAction::create(a, EaseCurve::BackInOut);
    }
};
struct EaseIn {
    // The rate has no default here, unlike the elastic period, so each caller must choose one.
    static EaseAction* create(ActionInterval* a, float rate) {
        return EaseAction::create(a, EaseCurve::RateIn, rate);
    }
};
struct EaseOut {
    static EaseAction* create(ActionInterval* a, float rate) {
        return EaseAction::create(a, EaseCurve::RateOut, rate);
    }
};
struct EaseInOut {
    static EaseAction* create(ActionInterval* a, float rate) {
        return EaseAction::create(a, EaseCurve::RateInOut, rate);
    }
};
struct EaseElasticIn {
    static EaseAction* create(ActionInterval* a, float period = kDefaultElasticPeriod) {
        return EaseAction::create(a, EaseCurve::ElasticIn, period);
    }
};
struct EaseElasticOut {
    static EaseAction* create(ActionInterval* a, float period = kDefaultElasticPeriod) {
        return EaseAction::create(a, EaseCurve::ElasticOut, period);
    }
};
struct EaseElasticInOut {
    static EaseAction* create(ActionInterval* a, float period = kDefaultElasticPeriod) {
        return EaseAction::create(a, EaseCurve::ElasticInOut, period);
    }
};
// The plain bounce wrapper passes time through unchanged.
struct EaseBounce {
    static EaseAction* create(ActionInterval* a) {
        return EaseAction::create(a, EaseCurve::Linear);
    }
};
struct EaseBounceIn {
    static EaseAction* create(ActionInterval* a) {
        return EaseAction::create(a, EaseCurve::BounceIn);
    }
};
struct EaseBounceOut {
    static EaseAction* create(ActionInterval* a) {
        return EaseAction::create(a, EaseCurve::BounceOut);
    }
};
struct EaseBounceInOut {
    static EaseAction* create(ActionInterval* a) {
        return EaseAction::create(a, EaseCurve::BounceInOut);
    }
};

}  // namespace engine
