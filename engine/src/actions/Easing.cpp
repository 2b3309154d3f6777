/*
 * Maps linear progress to eased progress. ease picks the curve's function; only the rate and
 * elastic curves use the parameter, each through a helper that first deals with values of zero or
 * less. mirroredCurve picks the curve for an action run in reverse. Results may leave the range 0
 * to 1, as the back and elastic curves overshoot.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// With this value backIn dips to about -0.1 near t = 0.42 before it climbs to 1.
constexpr float kBackOvershoot = 1.70158f;

float backIn(float t) { return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t; }

// Equals 1 - backIn(1 - t), so the overshoot comes above 1 near the end.
float backOut(float t) {
    const float u = t - 1;
    return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
}

float backInOut(float t) {
    const float k = kBackOvershoot * 1.525f;
    const float u = 2 * t;
    // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
    if (u < 1) return 0.5f * u * u * ((k + 1) * u - k);
    const float v = u - 2;
    return 0.5f * (v * v * ((k + 1) * v + k) + 2);
}

float rateIn(float t, float rate) { return std::pow(t, rate); }
float rateOut(float t, float rate) { return std::pow(t, 1 / rate); }

float rateInOut(float t, float rate) {
    const float u = 2 * t;
    if (u < 1) return 0.5f * std::pow(u, rate);
    // The first half turned round: with rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return 1 - 0.5f * std::pow(2 - u, rate);
}

// The damped wave shared by the elastic curves.
float elasticWave(float u, float period) {
    // The quarter-period shift makes the wave -1 at u = 0, which is what brings elasticOut to 0 at
    // its start and elasticIn to 1 at its end.
    return std::sin((u - period / 4) * 2 * std::numbers::pi_v<float> / period);
}

float elasticIn(float t, float p) {
    const float u = t - 1;
    return -std::pow(2.0f, 10 * u) * elasticWave(u, p);
}

float elasticOut(float t, float p) { return 1 + std::pow(2.0f, -10 * t) * elasticWave(t, p); }

float elasticInOut(float t, float p) {
    const float u = 2 * t - 1;
    if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * elasticWave(u, p);
    return 0.5f * std::pow(2.0f, -10 * u) * elasticWave(u, p) + 1;
}

float bounceOut(float t) {
    // Four falls of a ball, each a parabola kScale * x * x over its part of the kSpan.
    constexpr float kScale = 7.5625f, kSpan = 2.75f;
    // kScale is kSpan squared, so neighbouring arcs meet at 1: at t = 2 / kSpan the second gives
    // 0.25 + 0.75 and the third 0.0625 + 0.9375.
    if (t < 1 / kSpan) return kScale * t * t;
    if (t < 2 / kSpan) return kScale * (t - 1.5f / kSpan) * (t - 1.5f / kSpan) + 0.75f;
    if (t < 2.5f / kSpan) return kScale * (t - 2.25f / kSpan) * (t - 2.25f / kSpan) + 0.9375f;
    return kScale * (t - 2.625f / kSpan) * (t - 2.625f / kSpan) + 0.984375f;
}

// The bounce run backwards and upside down, so the small hops come first.
float bounceIn(float t) { return 1 - bounceOut(1 - t); }

float bounceInOut(float t) {
    if (t < 0.5f) return (1 - bounceOut(1 - 2 * t)) / 2;
    return (1 + bounceOut(2 * t - 1)) / 2;
}

float elastic(EaseCurve curve, float t, float period) {
    // The wave never quite settles; pin the ends so the action ends exactly on its target.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // The wave divides by the period, so zero or less falls back to the default.
    if (period <= 0) period = kDefaultElasticPeriod;
    if (curve == EaseCurve::ElasticIn) return elasticIn(t, period);
    if (curve == EaseCurve::ElasticOut) return elasticOut(t, period);
    return elasticInOut(t, period);
}

float rated(EaseCurve curve, float t, float rate) {
    // Without a positive rate the progress stays linear; rateOut would divide by zero at rate 0.
    if (rate <= 0) return t;
    if (curve == EaseCurve::RateIn) return rateIn(t, rate);
    if (curve == EaseCurve::RateOut) return rateOut(t, rate);
    return rateInOut(t, rate);
}

}  // namespace

float ease(EaseCurve curve, float t, float parameter) {
    switch (curve) {
        case EaseCurve::Linear: return t;
        case EaseCurve::BackIn: return backIn(t);
        case EaseCurve::BackOut: return backOut(t);
        case EaseCurve::BackInOut: return backInOut(t);
        case EaseCurve::RateIn:
        case EaseCurve::RateOut:
        case EaseCurve::RateInOut: return rated(curve, t, parameter);
        case EaseCurve::ElasticIn:
        case EaseCurve::ElasticOut:
        case EaseCurve::ElasticInOut: return elastic(curve, t, parameter);
        case EaseCurve::BounceIn: return bounceIn(t);
        case EaseCurve::BounceOut: return bounceOut(t);
        case EaseCurve::BounceInOut: return bounceInOut(t);
    }
    // A value with no case above leaves the progress unchanged.
    return t;
}

EaseCurve mirroredCurve(EaseCurve curve) {
    switch (curve) {
        case EaseCurve::BackIn: return EaseCurve::BackOut;
        case EaseCurve::BackOut: return EaseCurve::BackIn;
        case EaseCurve::RateIn: return EaseCurve::RateOut;
        case EaseCurve::RateOut: return EaseCurve::RateIn;
        case EaseCurve::ElasticIn: return EaseCurve::ElasticOut;
        case EaseCurve::ElasticOut: return EaseCurve::ElasticIn;
        case EaseCurve::BounceIn: return EaseCurve::BounceOut;
        case EaseCurve::BounceOut: return EaseCurve::BounceIn;
        // Linear and the in-out curves look the same turned round, so each is its own mirror.
        default: return curve;
    }
}

}  // namespace engine
