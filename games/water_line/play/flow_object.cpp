/*
 * Holds the state change shared by both kinds of particle, and the life of a poured drop.
 * `FlowEmissionInfo::Tick` creates drops in batches, launches them along the tap's angle and sets
 * their state. From then on a drop counts its touching neighbours to choose its size, and reports
 * to `FlowObjectGenerator` when it crosses a cup's area.
 */
#include "games/water_line/play/flow_object.h"

#include "engine/core/random.h"
#include "engine/physics2d/physics2d.h"
#include "games/water_line/base/game_configs.h"
#include "games/water_line/base/resource_manager.h"
#include "games/water_line/play/flow_object_generator.h"

namespace water_line {
namespace {

// Has to match the name that instances of `kParticleTemplate` carry, or drops stop counting each
// other and keep their lone size.
constexpr auto kInstanceName = "FlowObj(Clone)";
constexpr float kLavaGravity = 0.3f;
constexpr float kTopGasSpeed = 50;
constexpr float kLaunchSpread = 0.1f;
constexpr float kLoneScale = 0.75f;
constexpr float kSwellTime = 0.5f;

}  // namespace

// NONE returns before `currentState` is written. The other states index `particleImages` by enum
// value, so the list needs water, gas and lava in that order; `at` throws if one is lacking. A
// real change also zeroes the velocity, so a speed set beforehand is lost.
bool Liquid::EnterState(Node& particle, STATES newState, float waterGravity) {
    if (newState == currentState) return false;
    auto& body = particle.Need<Body2D>();
    switch (newState) {
        case STATES::WATER: body.SetGravityScale(waterGravity); break;
        case STATES::GAS:
            body.SetGravityScale(0);
            particle.SetLayer(kGasLayer);
            break;
        case STATES::LAVA: body.SetGravityScale(kLavaGravity); break;
        case STATES::NONE: particle.Destroy(); return false;
    }
    currentState = newState;
    body.SetVelocity({});
    if (currentImage) currentImage->SetActive(false);
    currentImage = particleImages.at(static_cast<size_t>(newState));
    currentImage->SetActive(true);
    return true;
}

void Liquid::Float(Body2D& body) const {
    // Gas has no gravity to slow it, so the lift stops once it rises at 50.
    if (body.Velocity().y < kTopGasSpeed) body.AddForce({0, GAS_FLOATABILITY});
}

void FlowObject::Register() {
    onStartBody = true;
    enterFlowObj = 0;
    ObsRigidbody::Register();
    if (currentState == STATES::NONE) SetState(STATES::WATER);
}

void FlowObject::Init(const Payload& emitter) {
    const Node* aim = std::any_cast<const FlowEmissionInfo&>(emitter).emissPoint->Parent();
    if (!aim) return;
    // Brings the angle into one turn, so that -90 counts as 270. The comparisons below are exact:
    // a tap at 89 pours downwards.
    const float angle = Repeat(aim->LocalEuler().z, 360);
    // A small random sideways speed keeps drops from all following the same path.
    const float across = Random::Shared().Range(-kLaunchSpread, kLaunchSpread);
    if (angle == 90) {
        mbody2D->SetVelocity({Sign(aim->LocalRotation().z) * speed_x, across});
    } else if (angle == 270) {
        mbody2D->SetVelocity({-speed_x, across});
    } else {
        mbody2D->SetVelocity({across, -speed_y});
    }
}

void FlowObject::EndLife() {
    ObsBase::EndLife();
    SetRigidbodyState(false);
    node().Destroy();
}

float FlowObject::ScaleP() const {
    // With the default 0.3, a lone drop is 0.225.
    return enterFlowObj != 0 ? scaleP : kLoneScale * scaleP;
}

void FlowObject::Update() {
    if (currentState == STATES::GAS) {
        Float(*mbody2D);
    } else {
        MovementAnimation();
    }
}

void FlowObject::MovementAnimation() {
    const float base = ScaleP();
    // A new tween starts only when the drop gains its first neighbour or loses its last, and uses
    // the speed of that moment. `curScaleP` starts at 0, so the first pass runs too.
    if (base == curScaleP) return;
    curScaleP = base;
    swell.Kill();
    swell = Tween::Scale(*currentImage, Vec3(base) + WithZ(Stretch(mbody2D->Velocity())), kSwellTime);
}

void FlowObject::OnContactBegin(const Contact2D& hit) {
    // A count, not a flag: when one of two neighbours leaves, the drop still touches the other.
    if (hit.node.Name() == kInstanceName) ++enterFlowObj;
}

void FlowObject::OnContactEnd(const Contact2D& hit) {
    if (hit.node.Name() == kInstanceName) --enterFlowObj;
}

void FlowObject::OnTriggerBegin(const Contact2D& hit) {
    if (hit.node.Name() == kCupAreaName)
        FlowObjectGenerator::Instance()->ChangeFlowState(*this, LIFESTATE::ENTER, hit.collider);
}

void FlowObject::OnTriggerEnd(const Contact2D& hit) {
    if (hit.node.Name() == kCupAreaName)
        FlowObjectGenerator::Instance()->ChangeFlowState(*this, LIFESTATE::OUT, hit.collider);
}

bool FlowEmissionInfo::Tick(Node* parent, std::vector<Ref<FlowObject>>& emitted) {
    if (IsDone() || Time::Now() <= lastSpawnTime + spawn_interval) return false;
    // The last batch is cut to what remains: with 49 of 50 out, a batch of 3 becomes 1.
    const int count = std::min(Random::Shared().Range(minNumPer, maxNumPer + 1), spawnNum - spawnedNum);
    const auto particle = ResourceManager::Load<ObjectTemplate>(kParticleTemplate);
    for (int i = 0; i < count; ++i) {
        auto& flow =
            particle.Instantiate({.parent = parent, .position = emissPoint->Position(), .rotation = kNoRotation})
                .Need<FlowObject>();
        flow.Init(*this);
        flow.SetState(particlesState);
        emitted.emplace_back(flow);
        ++spawnedNum;
        lastSpawnTime = Time::Now();
    }
    return count > 0;
}

void ClearFlows(std::vector<Ref<FlowObject>>& flows) {
    for (const auto& flow : flows) {
        if (flow) flow->Clear();
    }
    flows.clear();
}

}  // namespace water_line
