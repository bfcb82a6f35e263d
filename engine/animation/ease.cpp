/*
 * Maps progress from 0 to 1 onto eased progress. `Out` and `InOut` derive their forms from one
 * "in" function, and `Eased` picks the combination and pins both ends.
 */
#include "engine/animation/ease.h"

namespace {

constexpr float kOvershoot = 1.70158f;  // takes a back ease a tenth past its end
// `InOut` halves the dip, so this larger constant dips by about 0.2 to end up at a tenth again.
constexpr float kInOutOvershoot = kOvershoot * 1.525f;

// Each family is written once, as its "in" form.

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float BackBy(float overshoot, float t) {
    return t * t * ((overshoot + 1) * t - overshoot);
}
float Back(float t) {
    return BackBy(kOvershoot, t);
}
float HalfBack(float t) {
    return BackBy(kInOutOvershoot, t);
}
float Elastic(float t) {
    // At 0 this is about -0.0005 and not 0, which `Eased` hides by pinning the ends.
    return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * kPi / 0.3f);
}

/// Arcs under one gravity, each twice as long as the one before; the last ends at its top.
float Bounce(float t) {
    float time = t * 2.75f;
    float halfArc = 0.125f;
    // The arcs are 0.25, 0.5 and 1 wide and the last half arc is 1, which makes 2.75. At t = 0.5,
    // 1.375 loses 0.25 and 0.5, and 0.625 * (1 - 0.625) gives about 0.23.
    while (halfArc < 1 && time > 2 * halfArc) {
        time -= 2 * halfArc;
        halfArc *= 2;
    }
    return time * (2 * halfArc - time);
}

float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}
float InOut(float (*in)(float), float t) {
    // With `Quad`, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(HalfBack, t);
        case Ease::InBounce: return Bounce(t);
        case Ease::OutBounce: return Out(Bounce, t);
        case Ease::InOutBounce: return InOut(Bounce, t);
        case Ease::OutElastic: return Out(Elastic, t);
    }
    return t;
}
