/*
 * Tuning sliders that write into the bottle's flight values, plus a text readout of its physics.
 * Each slider restores its stored number on start, and one handler then keeps, shows, stores and
 * raises each change. The panel subscribes to those events and copies the numbers to the bottle.
 * Opening the panel syncs the two sides as well, some values going to the bottle and others coming
 * from it.
 */
#include "games/bottle_flip/play/debug_tweaks.h"

#include <cmath>

#include "engine/services/store.h"
#include "games/bottle_flip/play/bottle_control.h"

namespace bottle_flip {

void TweakableFloat::Start() {
    // With nothing stored under the key, the tweak begins at minValue.
    const float stored = Saved().GetFloat("pp" + nameParam, minValue);
    if (slider) {
        slider->SetRange(minValue, maxValue);
        slider->SetValue(stored);
        slider->onChanged.Subscribe(*this, &TweakableFloat::OnSliderChange);
    }
    if (label) label->SetText(nameParam);
    // Called directly, so the value, the text and the listeners are set even with no slider
    // attached.
    OnSliderChange(stored);
}

void TweakableFloat::OnSliderChange(float v) {
    floatValue = v;
    // Cut to three decimals for display only: 0.12345 shows as 0.123, while the full value is
    // stored and raised.
    if (value) value->SetText(fmt::format("{}", std::floor(v * 1000) / 1000));
    Saved().SetFloat("pp" + nameParam, v);
    onFloatValue.Raise(v);
}

void BottleTweaks::Awake() {
    if (rootView) rootView->SetActive(false);
}

void BottleTweaks::Start() {
    if (gravity)
        gravity->onFloatValue.Subscribe(*this, [this](float v) {
            if (bottle) bottle->gravity = v;
        });
    // Shared by both speed sliders: a change to either rebuilds the whole vector, so nothing is
    // written unless both exist.
    auto kickFromSliders = [this](float) {
        if (bottle && horizontalSpeed && verticalSpeed)
            bottle->firstKickVector = {horizontalSpeed->FloatValue(), verticalSpeed->FloatValue(), 0};
    };
    if (horizontalSpeed) horizontalSpeed->onFloatValue.Subscribe(*this, kickFromSliders);
    if (verticalSpeed) verticalSpeed->onFloatValue.Subscribe(*this, kickFromSliders);
    if (speedFlip)
        speedFlip->onFloatValue.Subscribe(*this, [this](float v) {
            if (bottle) bottle->SetSpeedKoeff(v);
        });
    if (overshootKoeff)
        overshootKoeff->onFloatValue.Subscribe(*this, [this](float v) {
            if (bottle) bottle->SetOvershootKoeff(v);
        });
}

void BottleTweaks::Show() {
    if (rootView) rootView->SetActive(true);
    if (!bottle) return;
    bottle->firstKickPower = 1;
    if (gravity) bottle->gravity = gravity->FloatValue();
    if (horizontalSpeed && verticalSpeed)
        bottle->firstKickVector = {horizontalSpeed->FloatValue(), verticalSpeed->FloatValue(), 0};
    // These two go the other way, from bottle to slider, so the panel opens on the bottle's own
    // values.
    if (overshootKoeff && overshootKoeff->slider) overshootKoeff->slider->SetValue(bottle->overshootTimeKoeff);
    if (speedFlip && speedFlip->slider) speedFlip->slider->SetValue(bottle->SpeedKoeff());
}

void BottleTweaks::Hide() {
    if (rootView) rootView->SetActive(false);
}

void RigidBodyInfoUI::Update() {
    if (!label || !body || !body->body) return;
    label->SetText(fmt::format("avZ:{}\nnaZ:{}\nvY:{}", body->body->AngularVelocity().z, body->BodyTilt(),
                               body->body->Velocity().y));
}

}  // namespace bottle_flip
