#pragma once

#include "engine/ui/button.h"
#include "engine/ui/pointer.h"

namespace bottle_flip {

/// Applies the record's sound switch to the game's sounds.
class MuteController final : public Component {
protected:
    void Awake() override;
    void Start() override { Apply(); }

private:
    void Apply();
};

/// The transparent layer under every window that turns a tap into a start or a kick.
class Backdrop final : public ui::Target, public ui::PointerHandler {
public:
    void OnPointerDown(const ui::Pointer& pointer) override;
};

/// Shows the way back to the hub except in the shop and while a result is being given.
class BackButtonShield final : public Component {
public:
    Ref<Node> backButton;

private:
    void Update() override;
};

}  // namespace bottle_flip
