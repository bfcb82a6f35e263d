#pragma once

#include "engine/core/node.h"

namespace shell {

/// Keeps the root that it is placed on across scene loads.
class DontDestroyOnload : public Component {
    void Awake() override { node().KeepAcrossScenes(); }
};

/// Sends the app to the background when the back key is pressed.
class ApplicationQuitOnBackButton : public Component {
    void Update() override;
};

}  // namespace shell
