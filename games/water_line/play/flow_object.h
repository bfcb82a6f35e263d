#pragma once

#include <vector>

#include "games/water_line/level/obstacles.h"

namespace water_line {

inline constexpr auto kParticleTag = "DynamicParticle";
inline constexpr auto kParticleTemplate = "Kastels/Flow/FlowObj";
/// The name of the trigger inside a cup.
inline constexpr auto kCupAreaName = "area";

/// What both kinds of particle share: a state with its picture, its weight and, for gas, its lift.
struct Liquid {
    enum class STATES { WATER, GAS, LAVA, NONE };

    STATES currentState = STATES::NONE;
    Ref<Node> currentImage;
    std::vector<Ref<Node>> particleImages;  // by state
    float GAS_FLOATABILITY = 7;

protected:
    /// Says whether the particle is in a new state, and at rest. NONE destroys it.
    bool EnterState(Node& particle, STATES newState, float waterGravity);
    void Float(Body2D& body) const;
    /// How much a picture is drawn out at that velocity.
    static Vec2 Stretch(Vec2 velocity) { return glm::abs(velocity) / 30.0f; }
};

struct FlowEmissionInfo;

/// A drop of water, which tells the generator when it enters or leaves a cup.
class FlowObject final : public ObsRigidbody, public Liquid {
public:
    /// Its place in a cup.
    enum class LIFESTATE { GOING, ENTER, OUT };

    LIFESTATE life = LIFESTATE::GOING;
    float scaleP = 0.3f;
    float gravity = 1;
    // Launch speeds from a sideways and from an upright tap.
    float speed_x = 0.8f;
    float speed_y = 1.5f;

    void Register() override;
    /// Launches it from a `FlowEmissionInfo`.
    void Init(const Payload& emitter) override;
    void EndLife() override;
    void SetState(STATES newState) { EnterState(node(), newState, gravity); }
    /// Its picture swells while it touches other drops.
    float ScaleP() const;
    void Clear() { node().Destroy(); }

    void OnContactBegin(const Contact2D& hit) override;
    void OnContactEnd(const Contact2D& hit) override;
    void OnTriggerBegin(const Contact2D& hit) override;
    void OnTriggerEnd(const Contact2D& hit) override;

private:
    void Update() override;
    void MovementAnimation();

    int enterFlowObj = 0;
    float curScaleP = 0;
    Tween swell;
};

/// One tap's settings, and how far it has got.
struct FlowEmissionInfo {
    int waitTime = 10;  // seconds of the countdown after the last drop
    int spawnNum = 50;
    int minNumPer = 1;
    int maxNumPer = 1;
    float spawn_interval = 0.015f;
    float lastSpawnTime = std::numeric_limits<float>::lowest();
    FlowObject::STATES particlesState = FlowObject::STATES::WATER;
    /// Where the drops appear. Its parent's angle aims them: 90 is to the right, 270 to the left, any other down.
    Ref<Node> emissPoint;
    int spawnedNum = 0;

    void Init() { spawnedNum = 0; }
    bool IsDone() const { return spawnedNum >= spawnNum; }
    /// Emits the drops that are due below `parent`, adds them to the list, and says whether there were any.
    bool Tick(Node* parent, std::vector<Ref<FlowObject>>& emitted);
};

/// Removes those that still exist, and empties the list.
void ClearFlows(std::vector<Ref<FlowObject>>& flows);

}  // namespace water_line
