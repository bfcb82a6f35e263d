/*
 * Moves the obstacles and carriers of the rooms with tweens that begin on enabling or when the
 * bottle touches them. The sliding movers tween one local coordinate and move the body to it,
 * offset from the parent's position. The tipping shelf and the chair turn a body on contact, while
 * the skateboard and the car take the bottle as their child for the ride. Disabling kills the
 * tweens, and for the props set off by touch it also resets their flags, so they can play again
 * once enabled.
 */
#include "games/bottle_flip/props/moving_props.h"

#include "engine/audio/sound_groups.h"
#include "engine/core/random.h"
#include "games/bottle_flip/data/constants.h"
#include "games/bottle_flip/data/game_data.h"
#include "games/bottle_flip/play/bottle_control.h"

namespace bottle_flip {
namespace {

bool IsBottle(const Contact3D& contact) {
    return contact.node.Tag() == kPlayerTag;
}

Vec3 ParentPosition(const Node& node) {
    // A node with no parent counts its motion from the world origin.
    return node.Parent() ? node.Parent()->Position() : Vec3{};
}

}  // namespace

void CarryBottle(Node* carrier) {
    if (!BottleControl::Instance) return;
    // As a child the bottle moves along with its carrier, so a carrier must call this again with
    // null when the contact ends.
    BottleControl::Instance->node().SetParent(carrier);
}

// Sliders

void HorizontalMover::Init() {
    if (!body) body = node().Get<Body3D>();
    Run();
}

void HorizontalMover::OnEnabled() {
    Init();
    Run();
}

void HorizontalMover::Run() {
    // Init and OnEnabled both end up here, so the old tween must go first; otherwise two would
    // drive the same coordinate.
    mover.Kill();
    localX = minX;
    // Drawn once per run and used for each leg after it: a time of 3 with a bias of 1 gives 2 to 4
    // seconds. Keep the bias below timeAnim, or a leg could come out at zero or less.
    legSeconds = timeAnim + Random::Shared().Range(-timeAnimRndBias, timeAnimRndBias);
    mover = Tween::Value(
                *this, [this] { return localX; }, [this](float x) { localX = x; }, maxX, legSeconds)
                .SetEase(Ease::InOutSine)
                .Forever(Loop::Yoyo)
                .OnUpdate([this] {
                    // The parent's position is read afresh on each update, so the slide follows a
                    // parent that moves. Only x is offset; y and z are the parent's own.
                    if (body) body->MoveTo(ParentPosition(node()) + Vec3{localX, 0, 0});
                });
}

void VerticalMover::Init() {
    if (!body) body = node().Get<Body3D>();
    Run();
}

void VerticalMover::OnEnabled() {
    Init();
    Run();
}

void VerticalMover::Run() {
    mover.Kill();
    localY = minY;
    // The same draw as for the horizontal mover: a time of 3 with a bias of 0.5 gives legs of 2.5
    // to 3.5 seconds.
    const float seconds = timeAnim + Random::Shared().Range(-timeAnimRndBias, timeAnimRndBias);
    mover = Tween::Value(
                *this, [this] { return localY; }, [this](float y) { localY = y; }, maxY, seconds)
                .SetEase(Ease::InOutSine)
                .Forever(Loop::Yoyo)
                .OnUpdate([this] {
                    if (body) body->MoveTo(ParentPosition(node()) + Vec3{0, localY, 0});
                });
}

// The cleaner

void CleanerMover::Init() {
    if (!body) body = node().Get<Body3D>();
    UpdateHandSize();
    Run();
}

void CleanerMover::OnEnabled() {
    Init();
    Run();
}

void CleanerMover::UpdateHandSize() {
    if (!cleanerHand) return;
    const int level = GameData::Instance().CurrentLevel;
    Vec3 scale = cleanerHand->LocalScale();
    // Only x is changed: levels 40 to 59 get 1.5, levels from 60 on get 1, and below 40 the hand
    // keeps the scale it has.
    if (level >= 60) {
        scale.x = 1;
    } else if (level >= 40) {
        scale.x = 1.5f;
    } else {
        return;
    }
    cleanerHand->SetLocalScale(scale);
}

void CleanerMover::MoveBody() {
    if (body) body->MoveTo(ParentPosition(node()) + Vec3{localX, 0, 0});
}

void CleanerMover::Run() {
    mover.Kill();
    // Begins where the node stands, not at minX, so the first sweep sets off without a jump.
    localX = node().LocalPosition().x;
    mover = Tween::Value(
                *this, [this] { return localX; }, [this](float x) { localX = x; }, maxX, firstPathTime)
                .SetEase(Ease::InOutSine)
                .OnStart([this] { SoundGroups::PlayAt("vacuum_edited", node()); })
                .OnUpdate([this] { MoveBody(); })
                .OnComplete(*this, [this] {
                    // The endless part runs between the place where the first sweep left the node
                    // and minX.
                    localX = node().LocalPosition().x;
                    // Replaces the finished first sweep in the same handle, so OnDisabled kills
                    // whichever of the two is current.
                    mover = Tween::Value(
                                *this, [this] { return localX; }, [this](float x) { localX = x; }, minX, secondPathTime)
                                .SetEase(Ease::InOutSine)
                                .Forever(Loop::Yoyo)
                                .OnUpdate([this] { MoveBody(); });
                });
}

// The tipping shelf

void BreakRightMover::Init() {
    if (!body) body = node().Get<Body3D>();
    // Drops a tilt in progress; with the handle empty, IsTilting is false again.
    tweenRot.Kill();
    tweenRot = {};
}

void BreakRightMover::OnEnabled() {
    Init();
    if (body) body->SetRotation(kNoRotation);
}

void BreakRightMover::OnDisabled() {
    tweenRot.Kill();
    tweenRot = {};
    // Together with the level rotation below, this makes the shelf ready to tip again when it is
    // next enabled.
    triggered = false;
    if (body) body->SetRotation(kNoRotation);
}

void BreakRightMover::OnContactBegin3D(const Contact3D& contact) {
    // The live tween blocks a second touch during the tilt, and the flag blocks it afterwards,
    // until the shelf is disabled.
    if (!IsBottle(contact) || tweenRot.IsAlive() || triggered) return;
    MovePlatform();
}

void BreakRightMover::MovePlatform() {
    SoundGroups::Play("wood_shelf_02");
    angle = 0;
    tweenRot = Tween::Value(
                   *this, [this] { return angle; }, [this](float a) { angle = a; }, angleTurn, timeAnim)
                   .SetEase(Ease::OutSine)
                   .OnUpdate([this] {
                       if (body) body->TurnTo(FromEuler({0, 0, angle}));
                   })
                   .OnComplete(*this, [this] {
                       tweenRot = {};
                       triggered = true;
                   });
}

void ShelfObject::Start() {
    if (movers.empty()) return;
    // A single mover takes index 0 without a random draw. If the chosen slot is empty, nothing
    // starts and Chosen stays null.
    const size_t index =
        movers.size() < 2 ? 0 : static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(movers.size())));
    if (movers[index]) {
        chosen = movers[index];
        movers[index]->Init();
    }
}

// The chair

void FaillingChair::Awake() {
    if (!rBody) rBody = node().GetAbove<Body3D>();
}

void FaillingChair::OnContactBegin3D(const Contact3D& contact) {
    if (!IsBottle(contact) || inRotate) return;
    DoRotation();
}

void FaillingChair::DoRotation() {
    // Cleared only by OnDisable, so the chair tips once each time it is enabled, however often the
    // bottle lands on it.
    inRotate = true;
    if (!rBody) return;
    const float from = 0;
    // The tween turns the body itself, from 0 to the set rotation: at 45 degrees, a progress of
    // 0.5 gives 22.5. Only on completion does the body become dynamic, so that physics takes over
    // and the chair falls.
    tweener = Tween::Progress(*this, time, [this, from](float t) {
                  if (rBody) rBody->TurnTo(FromEuler({0, 0, Lerp(from, rotation, t)}));
              }).OnComplete(*this, [this] {
        if (rBody) rBody->SetType(BodyType::Dynamic);
    });
}

void FaillingChair::OnDisable() {
    tweener.Kill();
    inRotate = false;
    // Undoes the switch to dynamic, so that the next tip is led by the tween again.
    if (rBody) rBody->SetType(BodyType::Kinematic);
}

// Carriers

void SkateboardMover::OnTriggerBegin3D(const Contact3D& contact) {
    if (!IsBottle(contact) || !thisTransform) return;
    // The drive starts once per enabling; a later touch skips this block but still takes the
    // bottle aboard.
    if (!moving && destination) {
        moving = true;
        tweener =
            Tween::MoveX(*thisTransform, destination->Position().x, duration).SetEase(Ease::InOutSine).OnComplete([] {
                SoundGroups::Stop("skateboard_rolling");
            });
    }
    CarryBottle(thisTransform.Get());
    SoundGroups::Play("skateboard_rolling");
}

void SkateboardMover::OnTriggerEnd3D(const Contact3D& contact) {
    if (IsBottle(contact)) CarryBottle(nullptr);
}

void SkateboardMover::OnDisable() {
    tweener.Kill();
    moving = false;
}

void MonsterCar::SetLight(bool on) {
    if (carLight) carLight->SetEnabled(on);
    if (lightHalo) lightHalo->SetActive(on);
}

void MonsterCar::OnContactBegin3D(const Contact3D& contact) {
    if (!IsBottle(contact) || !thisTransform) return;
    // The flag stays set after arrival, so touching the roof again does not start another drive;
    // OnDisable clears it.
    if (!moving) {
        SetLight(true);
        AnimateMove();
        AnimateWheels();
    }
    CarryBottle(thisTransform.Get());
}

void MonsterCar::OnContactEnd3D(const Contact3D& contact) {
    if (!IsBottle(contact)) return;
    CarryBottle(nullptr);
    SetLight(false);
}

void MonsterCar::AnimateMove() {
    moving = true;
    if (!thisTransform || !destination) return;
    moveTween = Tween::MoveX(*thisTransform, destination->Position().x, duration).SetEase(Ease::InOutSine);
}

void MonsterCar::AnimateWheels() {
    for (const Ref<Node>& wheel : wheels) {
        if (!wheel) continue;
        const Vec3 euler = wheel->Euler();
        // The z goal grows with the time: 1.5 seconds gives 540 degrees. Duration and easing match
        // those of the drive, so the wheels and the car start and stop together.
        rotateTweens.push_back(
            Tween::Rotate(*wheel, {euler.x, euler.y, 360 * duration}, duration, Turn::Whole).SetEase(Ease::InOutSine));
    }
}

void MonsterCar::OnDisable() {
    SetLight(false);
    moveTween.Kill();
    for (const Tween& spin : rotateTweens) spin.Kill();
    // Emptied after the kill, since AnimateWheels only appends: old handles would otherwise stay
    // in the SpinningWheels count.
    rotateTweens.clear();
    moving = false;
}

void PositionOffsetRandomizer::Awake() {
    Random& random = Random::Shared();
    // Each axis is drawn on its own between the two corners, and the result is added to the place
    // the node already has.
    node().Translate({random.Range(offsetFrom.x, offsetTo.x), random.Range(offsetFrom.y, offsetTo.y),
                      random.Range(offsetFrom.z, offsetTo.z)});
}

}  // namespace bottle_flip
