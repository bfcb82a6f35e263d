#include <cmath>

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "games/rising_shield/play/rise_game_controller.h"
#include "games/rising_shield/play/touch_controller.h"
#include "tests/support/auto_player.h"

namespace {

using namespace rising_shield;

/// Grabs the shield and sweeps it from side to side above the lantern, four times a second, without looking at what
/// comes down. It starts every run and takes every continue that it is offered.
class RisingShieldPlayer final : public AutoPlayer {
public:
    void Step(Hand& hand) override {
        Camera* camera = Camera::Main();
        if (RiseGameController::running && TouchController::instance && camera) {
            if (!hand.IsDown()) {
                hand.Press(ScreenOf(*camera, TouchController::instance->node().Position()));
                sweepStart = Time::Real();
                return;
            }
            const float t = Time::Real() - sweepStart;
            hand.Move(ScreenOf(*camera, {kReach * std::sin(2 * kPi * kSweepsPerSecond * t), kHeight, 0}));
            return;
        }
        if (hand.IsDown()) {
            hand.Release();
        } else if (hand.TapAny({"rewardedClicked", "onStartClicked"})) {
            hand.Rest(kRestAfterTap);
        }
    }

private:
    static constexpr float kPi = 3.14159265f;
    static constexpr float kReach = 1.5f;    // world units either side of the middle
    static constexpr float kHeight = -1.5f;  // two units above the lantern
    static constexpr float kSweepsPerSecond = 4;
    static constexpr float kRestAfterTap = 0.5f;

    static Vec2 ScreenOf(const Camera& camera, Vec3 world) { return XY(camera.WorldToScreen(world)); }

    float sweepStart = 0;
};

const PlayerFor<RisingShieldPlayer> kEntry{"RiseGame"};

}  // namespace
