/*
 * Flies the bottle: Kick sets a velocity and plans a turn, FixedUpdate applies gravity and follows
 * that turn, and a contact from below ends the flight and gives the kicks back. The bottle starts
 * in the Undefined state, in which the updates do nothing, until a spawn or revive makes it
 * Grounded. Flight is tracked by the isInAir flag and not by the state machine. Death comes from
 * touching the ground layer or falling too low, and its effects run in Died_Enter.
 */
#include "games/bottle_flip/play/bottle_control.h"

#include <cmath>

#include "engine/animation/particles.h"
#include "engine/audio/sound_groups.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "games/bottle_flip/data/bottles_settings.h"
#include "games/bottle_flip/data/constants.h"

namespace bottle_flip {
namespace {

constexpr int kLandingFramesAfterKick = 3;
constexpr float kMinLandingAngle = 15;  // degrees of the contact normal above the horizontal
constexpr float kMaxLandingAngle = 165;
constexpr float kGroundedGravity = 9.8f;
constexpr float kDeathY = -1;
constexpr float kDeathSpin = 150;  // radians per second, at most, about each axis
constexpr float kSlowMotion = 0.01f;

// Alive, the bottle can turn only about z, the axis of its flip; dead, it tumbles freely but stays
// in the plane of play.
const AxisLocks kAliveLocks{.moveZ = true, .turnX = true, .turnY = true};
const AxisLocks kDeadLocks{.moveZ = true};

}  // namespace

void BottleControl::Awake() {
    Instance = *this;
    if (!bottlesSettings) bottlesSettings = &BottlesSettings::Default();
    fsm.OnEnter(State::Died, [this] { Died_Enter(); });
    fsm.ChangeState(State::Undefined);
    // The limit holds from the start, and tames the spin of a death too.
    if (body) body->SetMaxAngularSpeed(torqPower * kPi / 180);
    GameData::Instance().OnCurrentBottleChanged.Subscribe(*this, &BottleControl::UpdateModel);
}

void BottleControl::Start() {
    UpdateModel();
}

void BottleControl::OnDestroy() {
    // Another bottle may have claimed Instance since, and its claim must survive.
    if (Instance.Get() == this) Instance = {};
}

// Any number other than 1 takes the second kick's values.
Vec3 BottleControl::GetVelocity(int jumpNumber) const {
    return jumpNumber == 1 ? firstKickVector * firstKickPower : secondKickVector * secondKickPower;
}

float BottleControl::BodyTilt() const {
    const float z = body ? ToEuler(body->Rotation()).z : ToEuler(node().Rotation()).z;
    // The sign is flipped so that clockwise counts up: a z of -90 gives 90, and a z of 30 gives
    // 330.
    float tilt = std::fmod(-z, 360.0f);
    while (tilt < 0) tilt += 360;
    return tilt;
}

void BottleControl::Kick() {
    if (fsm.Is(State::Died) || jumps >= flips || !body) return;
    const Vec3 velocity = GetVelocity(jumps + 1);
    body->SetVelocity(velocity);
    body->SetMaxAngularSpeed(torqPower * kPi / 180);
    // With the default values, 11.138 / 25.082 is 0.444 s to the top of the flight, times 1.6 is
    // about 0.71 s for the whole turn.
    jumpHalfTime = std::abs(velocity.y / gravity) * overshootTimeKoeff;
    jumpTimer = 0;
    startAngle = BodyTilt();
    // The amount still to turn, chosen so that start plus finish is a multiple of 360, which is
    // upright. From 0 it is 360; from 300 the remaining 60 is too short and becomes 420; a second
    // kick at 180 gets 540. This must run before isInAir is set, or a first kick would get the
    // extra turn too.
    finishAngle = 360 - startAngle;
    if (finishAngle < 90 || isInAir) finishAngle += 360;
    isInAir = true;
    ++jumps;
    currentStatus.isLanded = false;
    lastKickFrame = Time::Frame();
    SoundGroups::Play("bottle_jump");
}

float BottleControl::PathAngle(float jumpTimer, float jumpHalfTime, float speedKoeff, float finishAngle) {
    // A turn without a length (a slider at zero) counts as done.
    if (!(jumpHalfTime > 0) || !std::isfinite(jumpHalfTime)) return finishAngle;
    // A larger speedKoeff turns faster at first and slower at the end: a quarter of the way
    // through, 1 gives a quarter of the angle and 2 gives half.
    const float t = std::pow(jumpTimer / jumpHalfTime, 1 / std::max(speedKoeff, 1.0f));
    return Lerp(0.0f, finishAngle, Clamp01(t));
}

void BottleControl::FixedUpdate() {
    if (fsm.Is(State::Undefined) || !body) return;
    if (isInAir) {
        body->AddAcceleration({0, -gravity, 0});
        Vec3 velocity = body->Velocity();
        // Keeps a push from a collision from throwing the bottle up faster than its latest kick
        // did.
        const float cap = GetVelocity(jumps).y;
        if (velocity.y > cap) {
            Log::Warning(fmt::format("Catched vy as {}", velocity.y));
            velocity.y = cap;
        }
        body->SetVelocity(velocity);
        FollowRotationPath();
    } else {
        body->AddAcceleration({0, -kGroundedGravity, 0});
    }
}

void BottleControl::FollowRotationPath() {
    if (speedKoeff <= 1) speedKoeff = 1;
    const float angle = PathAngle(jumpTimer, jumpHalfTime, speedKoeff, finishAngle);
    jumpTimer = std::min(jumpTimer + Time::Delta(), std::max(jumpHalfTime, 0.0f));
    body->TurnTo(FromEuler({0, 0, -(startAngle + angle)}));
}

void BottleControl::OnContactBegin3D(const Contact3D& contact) {
    // Comes before the filters below, so the ground kills at any angle and even right after a
    // kick.
    if (contact.node.Layer() == kGroundLayer) fsm.ChangeState(State::Died);
    // After a kick in frame 100, contacts up to frame 102 are ignored, so that the surface being
    // left does not count as a landing.
    if (std::abs(lastKickFrame - Time::Frame()) < kLandingFramesAfterKick) return;
    const float angle = std::atan2(contact.normal.y, contact.normal.x) * kRadToDeg;
    // A floor's normal is at 90 degrees and passes; walls at 0 or 180 and undersides at -90 do
    // not.
    if (!(angle > kMinLandingAngle && angle < kMaxLandingAngle)) return;
    // Several contacts in one frame count as one landing.
    if (lastCollideFrame == Time::Frame()) return;
    if (!body) return;
    Vec3 velocity = body->Velocity();
    velocity.x = 0;
    body->SetVelocity(velocity);
    body->SetAngularVelocity({});
    jumps = 0;
    isInAir = false;
    currentStatus.isLanded = true;
    ++totalLanded;
    // The spin was cleared just above, so a dead bottle gets a new, gentler one.
    if (fsm.Is(State::Died)) {
        Random& random = Random::Shared();
        body->SetAngularVelocity({random.Range(-9.0f, -4.0f), random.Range(4.0f, 9.0f), random.Range(-9.0f, -4.0f)});
    }
    lastCollideFrame = Time::Frame();
}

void BottleControl::SpawnAtPosition(Vec3 point) {
    // Only a spawn moves the origin of the distance; a revive further on still measures from the
    // spawn point. It is set first because the revive publishes the distance.
    startX = point.x;
    ReviveAtPosition(point);
}

void BottleControl::ReviveAtPosition(Vec3 point) {
    node().SetParent(nullptr);
    // The point is where the base stands, so the centre goes half the box's height above it.
    const float halfHeight = box ? box->Size().y * node().WorldScale().y * 0.5f : 0.5f;
    const Vec3 target = point + kUp * halfHeight;
    if (body) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->SetLocks(kAliveLocks);
        body->SetRotation(kNoRotation);
    }
    node().SetRotation(kNoRotation);
    Teleport(node(), target);
    jumps = 0;
    totalLanded = 0;
    isInAir = false;
    // The steam's trigger sends no exit when the attempt ends inside it.
    HideSteam();
    fsm.ChangeState(State::Grounded);
    // PublishStatus only ever raises this value, so it has to be cleared first.
    currentStatus.travelledDistance = 0;
    PublishStatus();
}

void BottleControl::PublishStatus() {
    currentStatus.travelledDistance = std::max(currentStatus.travelledDistance, node().Position().x - startX);
    currentStatus.isLanded = !isInAir;
    subjBottleStatus.OnNext(currentStatus);
}

void BottleControl::Update() {
    if (fsm.Is(State::Undefined)) return;
    PublishStatus();
    if (Input::KeyDown(Key::Shift)) Time::SetScale(kSlowMotion);
    if (Input::KeyUp(Key::Shift)) Time::SetScale(1);
    // A dead bottle still publishes its status, but can no longer kick.
    if (fsm.Is(State::Died)) return;
    if (keyKicks && Input::KeyDown(Key::Space)) Kick();
    if (node().Position().y < kDeathY) fsm.ChangeState(State::Died);
}

void BottleControl::Died_Enter() {
    Log::Info("Bottle died");
    // Listeners are called before the body is changed, and also when there is no body.
    OnBottleCrashed.Raise();
    if (!body) return;
    body->SetLocks(kDeadLocks);
    body->SetVelocity({});
    Random& random = Random::Shared();
    body->SetAngularVelocity({random.Range(-kDeathSpin, kDeathSpin), random.Range(-kDeathSpin, kDeathSpin),
                              random.Range(-kDeathSpin, kDeathSpin)});
}

void BottleControl::UpdateModel() {
    if (!modelRoot || !bottlesSettings) return;
    const BottleData* data = bottlesSettings->GetBottleData(GameData::Instance().CurrentBottle());
    if (!data || !Templates::Exists(data->bottleKastel)) return;
    // The old model goes only once the new template is known to exist, so an unknown bottle keeps
    // the present look.
    modelRoot->DestroyChildren();
    Templates::Instantiate(
        data->bottleKastel,
        {.parent = modelRoot.Get(), .position = modelRoot->Position(), .rotation = modelRoot->Rotation()});
}

void BottleControl::ShowSteam() {
    if (steam) steam->SetActive(true);
}

void BottleControl::HideSteam() {
    if (steam) steam->SetActive(false);
}

}  // namespace bottle_flip
