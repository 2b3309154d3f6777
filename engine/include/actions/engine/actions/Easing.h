#pragma once
// Easing curves: time in 0–1 in, eased time out (back and elastic overshoot the range).
namespace engine {

enum class EaseCurve {
    Linear,
    BackIn,
    BackOut,
    BackInOut,
    RateIn,
    RateOut,
    RateInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

constexpr float kDefaultElasticPeriod = 0.3f;

// `parameter` is the rate of the rate curves and the period of the elastic ones.
float ease(EaseCurve curve, float t, float parameter = 0);

// The curve that plays this one backwards in time (in ↔ out; in-out stays).
EaseCurve mirroredCurve(EaseCurve curve);

}  // namespace engine
