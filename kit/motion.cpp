#include "kit/motion.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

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

void DimIn::OnEnable() {
    age = 0;
    ui::Image& dim = node().Need<ui::Image>();
    full = dim.Tint().a;
    dim.SetTint(dim.Tint().WithAlpha(0));
}

void DimIn::OnDisable() {
    // Hidden mid-way, it keeps its whole dim for the next showing to read.
    ui::Image& dim = node().Need<ui::Image>();
    dim.SetTint(dim.Tint().WithAlpha(full));
}

void DimIn::Update() {
    if (age >= seconds) return;
    age += Time::UnscaledDelta();
    ui::Image& dim = node().Need<ui::Image>();
    dim.SetTint(dim.Tint().WithAlpha(full * Clamp01(seconds > 0 ? age / seconds : 1)));
}

void FadeIn::OnEnable() {
    age = 0;
    in = false;
    ui::Group& group = node().GetOrAdd<ui::Group>();
    group.SetAlpha(0);
    group.interactable = false;
}

void FadeIn::Update() {
    // By its own mark rather than by its age, so that a fade of no length comes in at its first frame.
    if (in) return;
    age += Time::UnscaledDelta();
    if (age >= seconds) {
        Finish();
    } else {
        node().GetOrAdd<ui::Group>().SetAlpha(age / seconds);
    }
}

void FadeIn::Finish() {
    age = seconds;
    in = true;
    ui::Group& group = node().GetOrAdd<ui::Group>();
    group.SetAlpha(1);
    group.interactable = true;
}

float FadeIn::Alpha() const {
    const ui::Group* group = node().Get<ui::Group>();
    return group ? group->Alpha() : 1;
}

}  // namespace kit
