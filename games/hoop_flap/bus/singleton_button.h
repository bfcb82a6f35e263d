#pragma once

#include "engine/ui/button.h"
#include "games/hoop_flap/bus/neuron.h"

namespace hoop_flap {

/// A singleton that answers the button on its own node.
template <class T>
class SingletonButton : public Singleton<T> {
public:
    Ref<ui::Button> button;

    virtual void OnClick() = 0;

protected:
    void Awake() override {
        Singleton<T>::Awake();
        button = this->node().template Get<ui::Button>();
        if (button) button->onClick.Subscribe(*this, [this] { OnClick(); });
    }
};

}  // namespace hoop_flap
