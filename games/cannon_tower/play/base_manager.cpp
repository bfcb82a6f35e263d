/*
 * Lays out the platforms of a level, puts a reward on each, and plays what follows when a reward
 * is shot until its hits run out. SetAllBase places each platform from the one before it and
 * GenerateGem appends its reward, so BaseArray and GemList are both read with LevelManager's
 * currentPatternNo. A gem's last hit ends the sub-level at once; a chest's starts a chain of
 * tweens and delayed calls that ends it later. The boss label is posed by StandBossLabel, kept on
 * the screen by LateUpdate and laid flat by DropBossLabel.
 */
#include "games/cannon_tower/play/base_manager.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "games/cannon_tower/data/audio.h"
#include "games/cannon_tower/data/prefs.h"
#include "games/cannon_tower/look/effects.h"
#include "games/cannon_tower/look/models.h"
#include "games/cannon_tower/look/theme.h"
#include "games/cannon_tower/play/balls_manager.h"
#include "games/cannon_tower/play/camera_manager.h"
#include "games/cannon_tower/play/game_manager.h"
#include "games/cannon_tower/play/level_manager.h"
#include "games/cannon_tower/play/stack_manager.h"
#include "games/cannon_tower/ui/hud.h"

namespace cannon_tower {
namespace {

// Tags the chest's spin alone, so StartRotating can end an earlier spin by id; the lift and the
// fall carry no id.
constexpr int kChestTweenId = 50;
// World height of each base after the first; the first one keeps the place it already has.
constexpr float kBaseHeight = -2.5f;
// Measured from the tower place of one base to the origin of the next.
constexpr float kBaseSpacing = 4.8f;
constexpr Color kGemCyan = Color::Hex(0x38E1F2);
// The label turns about the bottom edge of its letters: upright, and lying on the platform.
constexpr Vec3 kLabelUpright{0, 0, 0};
constexpr Vec3 kLabelLying{90, 0, 0};
constexpr float kLabelDropSeconds = 0.5f;
// The label lands a third larger than it rests, and settles as it lands, like a stamp.
constexpr float kLabelDropGrowth = 1.35f;
// A standing label keeps this share of the screen's width clear at either side.
constexpr float kLabelScreenMargin = 0.03f;

}  // namespace

void Base::ChangeColorOfArrow(bool _isBase) {
    // Stored ahead of the null check, so ArrowsLit answers even on a base that has no arrows.
    arrowsLit = _isBase;
    if (!ArrowsImage) return;
    for (auto* renderer : ArrowsImage->GetAllBelow<Renderer>(Search::All)) {
        renderer->SetTint(_isBase ? Arrow_HighlightColor : Arrow_DullColor);
    }
}

void Base::StandBossLabel() {
    if (!BossLevelText) return;
    // A drop still in progress would go on turning and scaling the label after it had been stood
    // up.
    Tween::KillAll(*BossLevelText);
    // A zero scale means it has not been recorded yet. Scale and place are taken once only,
    // because on a later level the label may still be where a drop or a slide left it.
    if (bossLabelScale == Vec3{0}) bossLabelScale = BossLevelText->LocalScale();
    if (!bossLabelPlaced) bossLabelRest = BossLevelText->LocalPosition();
    bossLabelPlaced = true;
    bossLabelStanding = true;
    BossLevelText->SetLocalEuler(kLabelUpright).SetLocalScale(bossLabelScale).SetLocalPosition(bossLabelRest);
}

// Works out the slide afresh from the rest place on each frame instead of adding to the last one,
// so the label returns to its place as soon as the view has room for it.
void Base::LateUpdate() {
    if (!bossLabelStanding || !BossLevelText || !BossLevelText->ActiveInTree() || !CameraManager::instance) return;
    const Camera* camera = CameraManager::instance->GameCamera();
    Node* letters = BossLevelText->FindChild("Text");
    const auto* text = letters ? letters->Get<ui::Text>() : nullptr;
    if (!camera || !text) return;
    // The letters' ends, with the label that far along the base from its place.
    const Vec3 right = node().Right();
    // The slide already applied, as a world offset. Taking it off in `ends` measures from the rest
    // place; otherwise last frame's slide would count twice.
    const Vec3 away = right * (BossLevelText->LocalPosition().x - bossLabelRest.x);
    const float half = text->PreferredSize().x / 2;
    const auto ends = [&](float along) {
        const Vec3 by = right * along - away;
        return std::pair{camera->WorldToViewport(letters->ToWorld({-half, 0, 0}) + by),
                         camera->WorldToViewport(letters->ToWorld({half, 0, 0}) + by)};
    };
    // A base off to one side slides its label along the platform towards the middle of the screen, as far as keeps
    // the whole label on it. The view narrows with distance, so the slide is found in two steps.
    float along = 0;
    // With the left end at -0.02 of the screen and 0.1 of the screen per unit, the first step
    // slides by (0.03 + 0.02) / 0.1 = 0.5. The second measures again from there and corrects what
    // perspective changed.
    for (int step = 0; step < 2; ++step) {
        const auto [left, end] = ends(along);
        const float perUnit =
            camera->WorldToViewport(letters->ToWorld({-half, 0, 0}) + right * (along + 1) - away).x - left.x;
        // An end behind the camera has no usable screen place, and a unit that hardly shows on the
        // screen would make the divisions below explode. The label then stays where the last frame
        // left it.
        if (left.z <= 0 || end.z <= 0 || std::abs(perUnit) < 1e-4f) return;
        // Seen from behind, the left end lies on the right of the screen. Sorting the ends handles
        // that, and perUnit is then negative, so the corrections still push the right way.
        const float low = std::min(left.x, end.x);
        const float high = std::max(left.x, end.x);
        if (low < kLabelScreenMargin) along += (kLabelScreenMargin - low) / perUnit;
        // When the label sticks out at both sides, both corrections apply and add up to (1 - low -
        // high) / perUnit, which centres it.
        if (high > 1 - kLabelScreenMargin) along += (1 - kLabelScreenMargin - high) / perUnit;
    }
    BossLevelText->SetLocalPosition(bossLabelRest + Vec3{along, 0, 0});
}

void Base::DropBossLabel() {
    if (!BossLevelText) return;
    Tween::KillAll(*BossLevelText);
    if (bossLabelScale == Vec3{0}) bossLabelScale = BossLevelText->LocalScale();
    // Cleared so that LateUpdate stops writing the position, which the move tween below now
    // drives.
    bossLabelStanding = false;
    BossLevelText->SetLocalScale(bossLabelScale * kLabelDropGrowth);
    if (bossLabelPlaced) Tween::LocalMove(*BossLevelText, bossLabelRest, kLabelDropSeconds).SetEase(Ease::OutSine);
    Tween::LocalRotate(*BossLevelText, kLabelLying, kLabelDropSeconds).SetEase(Ease::OutBounce);
    Tween::Scale(*BossLevelText, bossLabelScale, kLabelDropSeconds).SetEase(Ease::OutBounce);
}

void Gem::Start() {
    SetAnimPos();
    if (!isGem && ColorManager::instance) {
        // A copy, so the softer alpha stays out of the shared scheme. StartNewLevel sets the
        // colours before it builds the rewards, so these belong to the level being built.
        particleColorArray = ColorManager::instance->CurrentColorObj.StackArray;
        for (Color& color : particleColorArray) color.a = 200.0f / 255;
    }
}

// Has to run again whenever the reward changes parent or place, because StartPosAnim jumps to
// defaultPos and bobs from there.
void Gem::SetAnimPos() {
    defaultPos = node().LocalPosition();
    UpperPos = defaultPos + Vec3{0, 0.5f, 0};
}

void Gem::StartPosAnim() {
    node().SetLocalPosition(defaultPos);
    Tween::LocalMove(node(), UpperPos, 1).SetEase(Ease::InOutSine).Forever(Loop::Yoyo);
}

void Gem::AssignMat(const std::vector<std::shared_ptr<Material>>& materials) {
    if (materials.empty()) return;
    const auto& frame = materials[0];
    // A single material serves for the frame and the inside alike; an empty list leaves the parts
    // as they are.
    const auto& inner = materials.size() > 1 ? materials[1] : materials[0];
    for (const auto& [part, material] : {std::pair{DoorSkeleton, frame},
                                         {BodySkeleton, frame},
                                         {DoorMiddle, inner},
                                         {DoorInside, inner},
                                         {BodyMiddle, inner}}) {
        if (!part) continue;
        if (auto* renderer = part->Get<MeshRenderer>()) renderer->SetMaterial(material);
    }
}

// Each counted hit shows a burst, the last one included, but only the hit that brings the count to
// zero ends the reward.
void Gem::Hit() {
    // A spent reward takes no more hits.
    if (hitCount <= 0) return;
    --hitCount;
    if (Particles_Manager::instance) {
        if (isGem) {
            Particles_Manager::instance->Play_RightHit_Particle(burstMesh, kGemCyan, node().Euler().y,
                                                                node().Position(), node().WorldScale());
        } else {
            const Color color = particleColorArray.empty() ? kWhite : particleColorArray[colorCounter];
            const Vec3 at = node().Position();
            Particles_Manager::instance->Play_RightHit_Particle(Particles_Manager::instance->CubeMesh(), color,
                                                                node().Euler().y, {at.x, -1.2f, at.z}, Vec3{2.1f});
            // With three colours the bursts go 0, 1, 2, 0. The check keeps an empty list from
            // dividing by zero.
            if (!particleColorArray.empty()) colorCounter = (colorCounter + 1) % std::ssize(particleColorArray);
        }
    }
    if (hitCount > 0) return;
    if (StackManager::instance) StackManager::instance->StopRotation();
    const bool feverKind = Flags().FeverKind();
    if (isGem) {
        prefs::AddInt(prefs::kGem, 1);
        if (HUD_Manager::instance) HUD_Manager::instance->UpdateGemText();
        // Nothing after this line reads the gem's own fields; keep it so, as its node is on the
        // way out.
        node().Destroy();
        SentForLevelClear();
        if (feverKind && BallsManager::instance) BallsManager::instance->ActivateFireBtn(false, true);
    } else {
        // The chest reaches SubLevelClear only after its animation, so input is stopped here
        // already; for a gem, SubLevelClear does it at once.
        StartRotating();
        if (BallsManager::instance) {
            BallsManager::instance->StopInput();
            BallsManager::instance->ActivateFireBtn(false, true);
        }
    }
}

void Gem::SentForLevelClear() {
    if (FireBallGameManager::instance) FireBallGameManager::instance->SubLevelClear();
}

// The fast times are 0.67 of the slow ones. Fast, the lift takes 0.9849 s, the fall 0.0335 s, the
// wait for the gems 0.3 s and the wait for the clear 1 s, about 2.32 s from the last hit.
void Gem::StartRotating() {
    const bool fast = Flags().isV110_MovementFaster;
    Tween::KillId(kChestTweenId);
    node().SetLocalEuler({});
    // Starting from zero, 1695 degrees is four turns and 255 more, so the chest stops at the same
    // local angle however it stood before.
    Tween::LocalRotate(node(), {0, 1695, 0}, fast ? 1.005f : 1.5f, Turn::Whole).SetEase(Ease::InSine).Id(kChestTweenId);
    Tween::LocalMoveY(node(), node().LocalPosition().y + 2.5f, fast ? 0.9849f : 1.47f)
        .SetEase(Ease::InSine)
        .OnComplete(*this, &Gem::BackToNormalPos);
}

void Gem::BackToNormalPos() {
    // Undoes the 2.5 of the lift from wherever the chest is now, so the two distances must stay
    // equal.
    Tween::LocalMoveY(node(), node().LocalPosition().y - 2.5f, Flags().isV110_MovementFaster ? 0.0335f : 0.05f)
        .SetEase(Ease::InSine)
        .OnComplete(*this, &Gem::OpenDoor);
}

void Gem::OpenDoor() {
    CustomHaptic::instance().Trigger_Heavy();
    if (CameraManager::instance) CameraManager::instance->Shake().EnableLiteShake();
    if (DoorSkeleton) {
        Tween::LocalRotate(*DoorSkeleton, {0, 0, 240}, Flags().isV110_MovementFaster ? 0.335f : 0.5f)
            .SetEase(Ease::OutSine);
    }
    // Comes before the door has finished its swing of 0.335 or 0.5 s.
    CallAfter("StartGemAnim", 0.3f, [this] { StartGemAnim(); });
}

void Gem::StartGemAnim() {
    // Hiding the parent of the first gem hides everything else under that parent too.
    if (!GemsForAnimArray.empty() && GemsForAnimArray[0] && GemsForAnimArray[0]->Parent()) {
        GemsForAnimArray[0]->Parent()->SetActive(false);
    }
    prefs::AddInt(prefs::kGem, Random::Shared().Range(5, 10));
    if (HUD_Manager::instance) HUD_Manager::instance->UpdateGemText();
    CallAfter("SentForLevelClear", 1, [this] { SentForLevelClear(); });
    // The chest stays in place for another second before the sub-level clears, and nothing should
    // collide with it in that time.
    for (auto* collider : node().GetAllBelow<Collider3D>(Search::All)) collider->SetEnabled(false);
    if (Particles_Manager::instance) {
        Particles_Manager::instance->Play_DiamondCollect(node().Position() + Vec3{0, 1, 0});
        if (Base* base = BaseManager::instance ? BaseManager::instance->Current() : nullptr) {
            std::vector<Vec3> points;
            for (const auto& point : base->ConfettiParticlePos) {
                if (point) points.push_back(point->Position());
            }
            Particles_Manager::instance->Play_ConfettiParticles(points);
        }
    }
    if (AudioManager::instance) AudioManager::instance->PlayLevelClearSound();
}

void BaseManager::Start() {
    if (!instance) instance = this;
}

Base* BaseManager::Current() const {
    if (!LevelManager::instance) return nullptr;
    const int i = LevelManager::instance->currentPatternNo;
    return i >= 0 && i < std::ssize(BaseArray) ? BaseArray[i].Get() : nullptr;
}

// Nothing here is random: the caller picks the angle. Zero points along +z and 90 along +x, so
// radius 4.8 at 30 degrees adds 2.4 to x and about 4.16 to z.
Vec3 BaseManager::RandomCircle(Vec3 center, float radius, float angle) {
    const float a = angle * kDegToRad;
    return {center.x + std::sin(a) * radius, center.y, center.z + std::cos(a) * radius};
}

void BaseManager::ClearAllGems() {
    for (auto& gem : GemList) {
        // A gem that was shot down has destroyed its own node, but its empty entry stays in the
        // list so that later rewards keep their index.
        if (gem) gem->node().Destroy();
    }
    GemList.clear();
}

// Goes upwards through the bases because each is placed from the tower place of the one before,
// which must already have moved. Without a LevelManager the count is zero and the bases are
// hidden.
void BaseManager::SetAllBase() {
    ClearAllGems();
    const int count = LevelManager::instance ? LevelManager::instance->subLevelCount : 0;
    for (int k = 0; k < std::ssize(BaseArray); ++k) {
        Base* base = BaseArray[k].Get();
        // A gap among the shown bases would add no reward and shift the later ones in GemList, so
        // shown bases must be set without gaps.
        if (!base) continue;
        const bool shown = k < count;
        base->node().SetActive(shown);
        if (!shown) continue;
        if (base->BossLevelText) base->BossLevelText->SetActive(k == count - 1);
        base->StandBossLabel();
        if (k >= 1 && BaseArray[k - 1] && BaseArray[k - 1]->StackPos) {
            const int a = Random::Shared().Range(10, 40);
            // Odd bases swing to -x and even ones to +x. The angle is measured from world +z, not
            // from the last base's facing, so the row keeps moving ahead: at 25 degrees, base 1
            // lies 2.03 to the side and 4.35 further on.
            const float angle = static_cast<float>(k % 2 == 1 ? -a : a);
            Vec3 previous = BaseArray[k - 1]->StackPos->Position();
            previous.y = kBaseHeight;
            Vec3 place = RandomCircle(previous, kBaseSpacing, angle);
            place.y = kBaseHeight;
            base->node().SetPosition(place);
            base->node().SetRotation(LookRotation(place - previous, kUp));
        }
        // Follows the placing, since the reward takes its position from the base's StackPos.
        GenerateGem(k);
    }
}

void BaseManager::SetStaticCollider() {
    Base* current = Current();
    for (auto& base : BaseArray) {
        if (base && base->StaticCollider) base->StaticCollider->SetActive(base.Get() == current);
    }
}

void BaseManager::GenerateGem(int _index) {
    const auto* levels = LevelManager::instance.Get();
    const bool last = levels && _index == levels->subLevelCount - 1;
    Node& reward = (last ? ChestKastel : GemKastel)(node());
    if (BaseArray[_index] && BaseArray[_index]->StackPos) reward.SetPosition(BaseArray[_index]->StackPos->Position());
    Gem& gem = reward.Need<Gem>();
    // The chest waits on the far base in the colours its tower will have, rather than changing when reached.
    if (!gem.isGem && StackManager::instance) gem.AssignMat(StackManager::instance->SchemeMaterials());
    // A level with no hit value for this base gives a reward that falls to one hit.
    gem.hitCount =
        levels && _index < std::ssize(levels->RewardHitValuesArray) ? levels->RewardHitValuesArray[_index] : 1;
    GemList.push_back(gem);
}

void BaseManager::AssignParent(Node& _parent) {
    if (!LevelManager::instance) return;
    const int i = LevelManager::instance->currentPatternNo;
    if (i < 0 || i >= std::ssize(GemList) || !GemList[i]) return;
    Gem& gem = *GemList[i];
    gem.node().SetParent(&_parent);
    gem.node().SetSiblingIndex(0);
    gem.node().SetLocalPosition(gem.node().LocalPosition() - Vec3{0, 0.55f, 0});
    // Parent and height have just changed, so the ends of the bob are recorded again.
    gem.SetAnimPos();
    if (!gem.isGem && StackManager::instance) gem.AssignMat(StackManager::instance->StackMaterials);
}

void BaseManager::DetachCurrentReward() {
    if (!LevelManager::instance || !StackManager::instance) return;
    const int i = LevelManager::instance->currentPatternNo;
    if (i < 0 || i >= std::ssize(GemList) || !GemList[i]) return;
    Node& reward = GemList[i]->node();
    // A reward that does not hang on the tower is left alone, so calling this twice does no harm.
    if (reward.Parent() != &StackManager::instance->node()) return;
    // Tweens set up in the tower's space would otherwise drag the reward off after its parent
    // changes.
    Tween::KillAll(reward);
    reward.SetParent(&node());
    reward.SetLocalEuler({});
    if (i < std::ssize(BaseArray) && BaseArray[i] && BaseArray[i]->StackPos) {
        reward.SetPosition(BaseArray[i]->StackPos->Position());
    }
}

}  // namespace cannon_tower
