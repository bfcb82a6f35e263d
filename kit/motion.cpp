#include "kit/motion.h"

namespace kit {

void Pulse::Update() {
    age = Repeat(age + Time::UnscaledDelta(), period);
    node().SetLocalScale(1 + amount * std::sin(2 * kPi * age / period));
}

void PopIn::OnEnable() {
    age = 0;
    node().SetLocalScale(from);
}

void PopIn::Update() {
    if (age >= seconds) return;
    age += Time::UnscaledDelta();
    constexpr float kOvershoot = 2.2f;
    const float left = Clamp01(age / seconds) - 1;
    node().SetLocalScale(LerpUnclamped(from, 1.0f, 1 + left * left * ((kOvershoot + 1) * left + kOvershoot)));
}

}  // namespace kit
