#pragma once

#include "engine/render/camera.h"
#include "games/rising_shield/play/rise_game_controller.h"
#include "games/rising_shield/play/touch_controller.h"
#include "tests/support/auto_player.h"

namespace rising_shield {

/// Holds the shield at one place of the playfield, wherever it was when the run began.
class Holder final : public AutoPlayer {
public:
    explicit Holder(Vec2 place) : place(place) {}

    void Step(Hand& hand) override {
        Camera* camera = Camera::Main();
        if (!RiseGameController::running || !TouchController::instance || !camera) {
            if (hand.IsDown()) hand.Release();
            return;
        }
        if (!hand.IsDown()) {
            hand.Press(XY(camera->WorldToScreen(TouchController::instance->node().Position())));
        } else {
            hand.Move(XY(camera->WorldToScreen(WithZ(place))));
        }
    }

private:
    Vec2 place;
};

/// Out of everything's way, in the bottom right corner: the lantern is undefended.
inline std::unique_ptr<AutoPlayer> Careless() {
    return std::make_unique<Holder>(Vec2{3.3f, -5});
}

/// Where the shield starts, over the lantern's head.
inline std::unique_ptr<AutoPlayer> Parked() {
    return std::make_unique<Holder>(Vec2{0, -0.5f});
}

}  // namespace rising_shield
