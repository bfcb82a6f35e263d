#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace VornUI {

/// Hands the clicks of the UI button on its node to `OnClick`.
class MenuButton : public Component {
public:
    ui::Button* Button() const { return button.Get(); }

protected:
    virtual void OnClick() {}

private:
    void Awake() override {
        button = node().Get<ui::Button>();
        if (button) button->onClick.Subscribe(*this, [this] { OnClick(); });
    }
    void OnDestroy() override {
        if (button) button->onClick.Unsubscribe(*this);
    }

    Ref<ui::Button> button;
};

/// Hands the changes of the UI toggle on its node to `OnValueChange`.
class ToggleButton : public Component {
public:
    ui::Toggle* Button() const { return button.Get(); }

protected:
    virtual void OnValueChange(bool /*value*/) {}
    virtual void OnAwake() {}

private:
    void Awake() override {
        button = node().Get<ui::Toggle>();
        if (button) button->onChanged.Subscribe(*this, [this](bool value) { OnValueChange(value); });
        OnAwake();
    }
    void OnDestroy() override {
        if (button) button->onChanged.Unsubscribe(*this);
    }

    Ref<ui::Toggle> button;
};

/// Copies a master graphic's colour after every frame's updates.
class PaintrelSlave : public Component {
public:
    Ref<ui::Graphic> master;

private:
    void Awake() override { slave = node().Get<ui::Graphic>(); }
    void LateUpdate() override {
        if (master && slave) slave->SetTint(master->Tint());
    }

    Ref<ui::Graphic> slave;
};

}  // namespace VornUI
