#pragma once

#include "engine/core/node.h"

namespace rising_shield {

/// Shrinks the UI on screens narrower than 9:16, and moves its top row down, clear of a notch.
class IphoneXScaler : public Component {
public:
    static constexpr float kWidestNarrow = 0.5622189f;  // width over height
    static constexpr float kTopShift = 70;              // canvas units

    static inline float scale = 1;

    Ref<Node> top;

    void scaleScreen();

private:
    void Awake() override { scaleScreen(); }
};

}  // namespace rising_shield
