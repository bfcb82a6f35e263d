#pragma once

#include <optional>
#include <string_view>

#include "engine/core/node.h"

namespace rising_shield {

/// The lantern. Whatever tagged "Enemy" touches it ends the run: it bursts in slow motion, and then the continue
/// panel or the restart panel follows.
class PlayerController : public Component {
public:
    static constexpr float kDeathTimeScale = 0.2f;
    static constexpr float kPanelDelay = 0.2f;  // game time, a second at the death's time scale
    static constexpr float kFlashTime = 0.21f;

    Ref<Node> flash;

    /// Ends the run without a continue: the scene comes back on the restart panel.
    void openMenu();

    /// The level index that a node's name gives, if it names one of the spawner's levels.
    static std::optional<int> LevelNamed(std::string_view name);

private:
    void OnContactBegin(const Contact2D& hit) override;
    void Die();
    void FindLevelOfDeath() const;
    void Burst();

    bool dead = false;
};

}  // namespace rising_shield
