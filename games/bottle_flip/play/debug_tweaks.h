#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "games/bottle_flip/base/subject.h"

namespace bottle_flip {

class BottleControl;

/// A slider for one tuning value, remembered in the store under "pp" and its name.
class TweakableFloat final : public Component {
public:
    Ref<ui::Slider> slider;
    Ref<ui::Text> label;
    Ref<ui::Text> value;
    float minValue = 0;
    float maxValue = 1;
    float stepValue = 0.1f;
    std::string nameParam;
    /// The present value; raised at each change.
    float FloatValue() const { return floatValue; }
    Event<float> onFloatValue;

    void OnSliderChange(float v);

protected:
    void Start() override;

private:
    float floatValue = 0;
};

/// A panel of sliders that tune the bottle's flight while playing.
class BottleTweaks final : public Component {
public:
    Ref<TweakableFloat> gravity;
    Ref<TweakableFloat> horizontalSpeed;
    Ref<TweakableFloat> verticalSpeed;
    Ref<TweakableFloat> speedFlip;
    Ref<TweakableFloat> overshootKoeff;
    Ref<BottleControl> bottle;
    Ref<Node> rootView;

    void Show();
    void Hide();

protected:
    void Awake() override;
    void Start() override;
};

/// Shows the bottle's spin, tilt and climb.
class RigidBodyInfoUI final : public Component {
public:
    Ref<ui::Text> label;
    Ref<BottleControl> body;

private:
    void Update() override;
};

}  // namespace bottle_flip
