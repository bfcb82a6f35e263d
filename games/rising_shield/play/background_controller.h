#pragma once

#include "engine/core/color.h"
#include "engine/core/node.h"

namespace rising_shield {

/// Scrolls the backdrop down with the stream of levels while a run is on.
class BackgroundController : public Component {
public:
    static constexpr float kTileHeight = 12;
    static constexpr float kFirstTile = 12.83f;
    static constexpr float kBelowSight = -20;

    static inline Ref<BackgroundController> instance;
    static inline float speed = 1.34f;

    Ref<Node> backgroundKastel;  // a backdrop tile
    Color bottom;
    Color top;
    int index = 0;

    void start() {}  // NOLINT(bugprone-virtual-near-miss): a run's start, called by the game controller
    void stop() {}
    /// Adds a tile above the last; nothing in a run calls it.
    void spawnBackground();

private:
    void Awake() override;
    void Update() override;
};

}  // namespace rising_shield
