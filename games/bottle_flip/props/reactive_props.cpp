/*
 * Room props react here to physics callbacks: a contact or trigger event comes in, is usually
 * filtered by IsBottle, and then drives particles, tweens, materials, sounds or animator triggers.
 * References to scene objects may be unset, so handlers test them before use. The fan and the
 * toaster spread their work over later frames, while the other props act within the callback or
 * leave a tween or timer running. Several OnDisable handlers return a prop to its idle state, so
 * that a room can be enabled again.
 */
#include "games/bottle_flip/props/reactive_props.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_groups.h"
#include "games/bottle_flip/data/constants.h"
#include "games/bottle_flip/play/bottle_control.h"
#include "games/bottle_flip/play/game_manager.h"
#include "games/bottle_flip/props/moving_props.h"

namespace bottle_flip {
namespace {

bool IsBottle(const Contact3D& contact) {
    return contact.node.Tag() == kPlayerTag;
}

// An empty name turns a single reaction off, so a prop can use just some of the trigger names that
// the animator components offer.
void Trigger(const Ref<Animator>& animator, const std::string& name) {
    if (animator && !name.empty()) animator->SetTrigger(name);
}

}  // namespace

// The fan

void DeskFanBlow::Start() {
    SoundGroups::PlayAt("ventilator", node());
}

void DeskFanBlow::OnEnable() {
    if (windBlowParticles) windBlowParticles->Play();
}

void DeskFanBlow::OnDisable() {
    SoundGroups::StopAt(node());
    if (windBlowParticles) windBlowParticles->Stop();
}

// The push falls off in a straight line: with maxDistance 2 it is 1 at the fan, 0.5 at distance 1,
// 0 at distance 2 and -0.5 at distance 3. A maxDistance of zero or less returns -1, which
// FixedUpdate reads as out of reach, and avoids a division by zero.
float DeskFanBlow::PowerAt(float distance) const {
    if (!(maxDistance > 0)) return -1;
    return 1 - distance / maxDistance;
}

// This only starts the tracking. There is no matching end handler: FixedUpdate lets the bottle go
// by distance.
void DeskFanBlow::OnTriggerBegin3D(const Contact3D& contact) {
    Log::Info(fmt::format("Enter tro trigger: {}", contact.node.Name()));
    if (!IsBottle(contact)) return;
    Log::Info("Fan catched player bottle...");
    trackingBottle = contact.node;
    bodyBottle = contact.node.GetAbove<Body3D>();
}

void DeskFanBlow::FixedUpdate() {
    if (!trackingBottle) return;
    const float power = PowerAt(trackingBottle->Position().x - node().Position().x);
    if (power >= 0) {
        // Only the distance along x counts. With blowPower 10, a bottle 1 unit to the right is
        // accelerated by 5 in each physics step.
        if (bodyBottle) bodyBottle->AddAcceleration({blowPower * power, 0, 0});
    } else {
        Log::Info(fmt::format("Lost tracking bottle for power {}", power));
        // Once cleared, the bottle is pushed again only after it enters the trigger anew.
        trackingBottle = {};
    }
}

// The toaster

void RoomToaster::OnTriggerBegin3D(const Contact3D& contact) {
    if (IsBottle(contact)) TriggerToasts();
}

void RoomToaster::TriggerToasts() {
    StartRoutine(ToastRoutine());
}

// The body type must change first, because a kinematic body does not respond to impulses. The
// layer changes one frame later, so the toasts are already under way when they leave the layer
// that OnDisable gave them.
Routine RoomToaster::ToastRoutine() {
    for (const Ref<Body3D>& toast : {firstToast, secondToast}) {
        if (!toast) continue;
        toast->SetType(BodyType::Dynamic);
        toast->AddImpulse({0, 5, 0});
        toast->AddAngularImpulse({-0.01f, 0, 0});
    }
    co_await NextFrame{};
    for (const Ref<Body3D>& toast : {firstToast, secondToast}) {
        if (toast) toast->node().SetLayerOfTree(kDefaultLayer);
    }
}

void RoomToaster::OnDisable() {
    for (const Ref<Body3D>& toast : {firstToast, secondToast}) {
        if (!toast) continue;
        toast->SetType(BodyType::Kinematic);
        toast->node().SetLayerOfTree(kIgnoreCollisionLayer);
    }
}

void ToasterKick::OnTriggerBegin3D(const Contact3D& contact) {
    if (contact.node.Tag() != kToasterTag || !bottle) return;
    // The jumps are reset before the kick, so that Kick runs with the count already cleared.
    bottle->ResetJumps();
    bottle->Kick();
}

void RoomLoudspeaker::OnContactBegin3D(const Contact3D& contact) {
    if (!IsBottle(contact)) return;
    Trigger(thisAnimator, "Loudspeaker");
    if (BootleGameManager* manager = BootleGameManager::Instance()) manager->PlayLoudspeaker();
}

// The stove

void KitchenStove::OnContactBegin3D(const Contact3D& contact) {
    if (!IsBottle(contact)) return;
    AnimateDoor();
    AnimateBurner();
    if (smoke) smoke->SetActive(true);
}

// The target angle is absolute, so a second touch turns the door to the same 90 degrees instead of
// further. The y and z angles keep their current values.
void KitchenStove::AnimateDoor() {
    if (!door) return;
    const Vec3 euler = door->Euler();
    Tween::Rotate(*door, {90, euler.y, euler.z}, duration).SetEase(Ease::InOutSine);
}

void KitchenStove::AnimateBurner() {
    if (stoveBurner) Tween::Tint(*stoveBurner, activeBurner, 1.5f);
}

// Steam follows the trigger volume, while the door, burner and smoke follow solid contact, so the
// two can happen independently.
void KitchenStove::OnTriggerBegin3D(const Contact3D& contact) {
    if (IsBottle(contact) && BottleControl::Instance) BottleControl::Instance->ShowSteam();
}

void KitchenStove::OnTriggerEnd3D(const Contact3D& contact) {
    if (IsBottle(contact) && BottleControl::Instance) BottleControl::Instance->HideSteam();
}

// Switches

void RoomMicrowave::OnContactBegin3D(const Contact3D& contact) {
    if (IsBottle(contact) && microwaveMesh) microwaveMesh->SetMaterial(microwaveOnMat);
}

void RoomMicrowave::OnContactEnd3D(const Contact3D& contact) {
    if (IsBottle(contact) && microwaveMesh) microwaveMesh->SetMaterial(microwaveOffMat);
}

void RoomMicrowave::OnDisable() {
    if (microwaveMesh) microwaveMesh->SetMaterial(microwaveOffMat);
}

void RoomLamp::SwitchOff() {
    if (lampLight) lampLight->SetEnabled(false);
    if (lampMesh) lampMesh->SetMaterial(lampOffMat);
}

void RoomLamp::OnEnable() {
    SwitchOff();
    if (BootleGameManager* manager = BootleGameManager::Instance()) manager->WarmUpLightShaderVariants();
}

void RoomLamp::OnDisable() {
    SwitchOff();
}

void RoomLamp::OnContactBegin3D(const Contact3D& contact) {
    // The light's enabled state doubles as the latch: later touches return here and do not replay
    // the sound. SwitchOff, run on enable and on disable, rearms it.
    if (!IsBottle(contact) || !lampLight || lampLight->Enabled()) return;
    lampLight->SetEnabled(true);
    if (lampMesh) lampMesh->SetMaterial(lampOnMat);
    SoundGroups::Play("light_on");
}

void WashingMachine::OnContactBegin3D(const Contact3D& contact) {
    if (!IsBottle(contact) || !thisTransform) return;
    // The shake runs forever, so the previous one must be killed before its handle is overwritten;
    // otherwise nothing could stop it.
    shakeTween.Kill();
    shakeTween = Tween::Shake(*thisTransform, {0.1f, 0, 0}, 0.1f, 10).Forever();
    if (thisRenderer) thisRenderer->SetMaterial(wachingOn);
    CarryBottle(thisTransform.Get());
}

void WashingMachine::OnContactEnd3D(const Contact3D& contact) {
    if (!IsBottle(contact)) return;
    shakeTween.Kill();
    if (thisRenderer) thisRenderer->SetMaterial(wachingOff);
    CarryBottle(nullptr);
}

void WaterCooler::OnEnable() {
    if (particles) particles->Stop();
}

void WaterCooler::OnContactBegin3D(const Contact3D& contact) {
    if (IsBottle(contact) && particles) particles->Play();
}

void WaterCooler::OnContactEnd3D(const Contact3D& contact) {
    if (IsBottle(contact) && particles) particles->Stop();
}

// The cast comes before the division, so 2500 ms becomes 2.5 s and not 2. The counter gives each
// timer its own name. With 5000 ms, touches at 0 s and 3 s stop the emitter at 5 s and again at 8
// s.
void CandyMachine::OnContactBegin3D(const Contact3D&) {
    Log::Info("Candy collider....");
    if (emitter) emitter->Play();
    // Each touch runs a timer of its own, so the first one of a series ends the candy.
    CallAfter(fmt::format("CandyOff{}", timers++), static_cast<float>(timeToTurnOn) / 1000, [this] {
        if (emitter) emitter->Stop();
    });
}

// Generic reactors

void ColliderAnimator::OnContactBegin3D(const Contact3D& contact) {
    if (IsBottle(contact)) Trigger(animator, animTrigOnCollide);
}

void ColliderAnimator::OnContactEnd3D(const Contact3D& contact) {
    if (IsBottle(contact)) Trigger(animator, animTrigOnLeave);
}

void ColliderAnimator::OnDisable() {
    Trigger(animator, animTrigOnDisable);
}

void TriggerAnimator::OnTriggerBegin3D(const Contact3D&) {
    Trigger(animator, animTrigOnCollide);
}

void TriggerAnimator::OnTriggerEnd3D(const Contact3D&) {
    Trigger(animator, animTrigOnLeave);
}

void TriggerAnimator::OnDisable() {
    Trigger(animator, animTrigOnDisable);
}

void ColliderSound::OnContactBegin3D(const Contact3D& contact) {
    if (IsBottle(contact)) SoundGroups::Play(soundOnCollide);
}

void TriggerSound::OnTriggerBegin3D(const Contact3D& contact) {
    if (IsBottle(contact)) SoundGroups::Play(soundOnTrigger);
}

void GroundCollisionSound::OnContactBegin3D(const Contact3D& contact) {
    // The flag limits the sound to one per enabled period, since OnDisable clears it. Contacts
    // with other layers do not use it up.
    if (collided || contact.node.Layer() != kGroundLayer) return;
    SoundGroups::PlayAt(soundName, node());
    collided = true;
}

// The pose is stored in local space, so it stays right when the parent room is placed elsewhere.
void RoomObjectResetter::Awake() {
    initialPosition = node().LocalPosition();
    initialRotation = node().LocalRotation();
    if (!thisRigidbody) thisRigidbody = node().Get<Body3D>();
}

void RoomObjectResetter::OnDisable() {
    if (resetPosition) node().SetLocalPosition(initialPosition);
    if (resetRotation) node().SetLocalRotation(initialRotation);
    if (resetRigidbody && thisRigidbody) thisRigidbody->SetVelocity({});
}

}  // namespace bottle_flip
