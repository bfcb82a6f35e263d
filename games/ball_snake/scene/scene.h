#pragma once

#include "engine/core/node.h"
#include "engine/ui/button.h"

namespace Coilrun {

/// The game's one scene.
void BuildScene();

/// Builds the screens on a new canvas; they find the game's managers through their instances.
void BuildScreens();

/// Binds the sound toggle of the options to the mute, which the game's sound bank follows too.
class SoundSwitch : public Component {
public:
    Ref<ui::Toggle> toggle;

    static void Apply(bool on);

private:
    void Start() override;
};

}  // namespace Coilrun
