#pragma once

#include "engine/core/curve.h"

enum class Ease {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    OutElastic
    // clang-format on
};

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1 on. The back and elastic eases leave that range in between.
float Eased(Ease ease, float t);

/// A named ease or a curve, which is stretched so that its last key falls on the end. A curve need not end at 1.
class Easing {
public:
    Easing(Ease ease) : ease(ease) {}
    Easing(Curve curve) : curve(std::move(curve)) {}

    float At(float t) const { return curve.keys.empty() ? Eased(ease, t) : curve.Evaluate(t * curve.Duration()); }

private:
    Ease ease = Ease::Linear;
    Curve curve;
};
