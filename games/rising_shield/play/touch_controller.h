#pragma once

#include "engine/core/node.h"

namespace rising_shield {

/// Moves the shield by as much as the finger moves, wherever the finger goes down, but never out of view. The shield
/// is a body, so it bats obstacles away by collision.
class TouchController : public Component {
public:
    static constexpr float kCatchUp = 0.8f;  // the share of the way to the target that the shield covers in a frame

    static inline Ref<TouchController> instance;

    Vec3 lastpos;
    Vec3 newpos;
    Vec3 offset;  // from the finger to the shield; z is 0

    void start() {}  // NOLINT(bugprone-virtual-near-miss): a run's start, called by the game controller
    void calculateTouch();
    /// Puts the shield at this place and keeps it there until the finger moves: the tap that started the run may have
    /// been anywhere, on the lantern too.
    void placeAt(Vec2 place);
    /// The nearest point to this where the whole shield shows, clear of the banner.
    static Vec3 InView(Vec3 point);

private:
    void Awake() override;
    void Update() override;

    /// Screen pixels: where the finger was last held down.
    Vec2 lastTouch;
};

}  // namespace rising_shield
