#pragma once

#include "engine/core/node.h"

namespace Coilrun {

/// The game's one scene.
void BuildScene();

/// Builds the screens on a new canvas; they find the game's managers through their instances.
void BuildScreens();

/// Flips the game's sounds and keeps the choice.
class SoundSwitch : public Component {
public:
    static constexpr const char* kMuteKey = "Mute";

    static bool SoundOn();
    static void SetSoundOn(bool on);

private:
    void Start() override;
};

}  // namespace Coilrun
