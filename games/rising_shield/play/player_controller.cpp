/*
 * Ends the run when the player touches an enemy. OnContactBegin lets the first such contact
 * through to Die, which stops and records the score, slows time, bursts the player into shards and
 * schedules the panel that follows. On the way FindLevelOfDeath stores the level in
 * Spawner::lastIndex, a static that survives the scene reload and tells a continued run where to
 * begin.
 */
#include "games/rising_shield/play/player_controller.h"

#include <charconv>

#include "engine/core/random.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "games/rising_shield/data/stashel_manager.h"
#include "games/rising_shield/play/brenno_utils.h"
#include "games/rising_shield/play/movements.h"
#include "games/rising_shield/play/rise_game_controller.h"
#include "games/rising_shield/play/score_controller.h"
#include "games/rising_shield/play/spawner.h"
#include "games/rising_shield/ui/game_ui_controller.h"
#include "shell/shell.h"

namespace rising_shield {
namespace {

constexpr const char* kEnemy = "Enemy";
constexpr float kShardForceMin = 100;
constexpr float kShardForceMax = 500;
constexpr float kShardSpin = 200;  // degrees per second

}  // namespace

std::optional<int> PlayerController::LevelNamed(std::string_view name) {
    int index = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name must be a number: "7" gives 7, while "7a" and an empty name give nothing.
    // "-1" parses but is turned down by IsLevel.
    if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    if (!Spawner::instance || !Spawner::instance->IsLevel(index)) return std::nullopt;
    return index;
}

void PlayerController::OnContactBegin(const Contact2D& hit) {
    const bool enemy = hit.node.Tag() == kEnemy || (hit.body && hit.body->node().Tag() == kEnemy);
    // Two enemies may touch in one step: the first ends the run.
    if (!enemy || dead) return;
    Die();
}

void PlayerController::Die() {
    // Set before anything else, because a second pass would multiply the fixed step by
    // kDeathTimeScale again.
    dead = true;
    RiseGameController::contiuned = false;
    FindLevelOfDeath();
    if (ScoreController::instance) ScoreController::instance->stopScore();
    // The record is the distance that the player saw, not one less.
    StashelManager::checkBest(ScoreController::Whole(ScoreController::score));

    // Components are switched off rather than the node, since the shards that Burst shows are its
    // children.
    if (auto* collider = node().Get<Collider2D>()) collider->SetEnabled(false);
    if (auto* sprite = node().Get<SpriteRenderer>()) sprite->SetEnabled(false);
    // Its light goes out with it.
    if (Node* glow = node().FindChild("Glow")) glow->SetActive(false);

    Time::SetScale(kDeathTimeScale);
    // The fixed step shrinks with the time scale, so physics keeps its rate of steps in real time
    // and the slow motion stays smooth. RiseGameController::Start restores both after the reload.
    Time::SetFixedStep(Time::FixedStep() * kDeathTimeScale);
    Burst();

    if (flash && Movements::instance) {
        flash->SetActive(true);
        Movements::instance->startFadeOut(*flash, kFlashTime, 0);
    }

    shell::AdsAll* ads = shell::AdsAll::Instance.Get();
    const bool videoReady = ads && ads->CheckVideoAvailable();
    Movements* movements = Movements::instance.Get();
    // The continue panel needs both a loaded video and an unused reward. This path returns early,
    // so the interstitial below belongs to deaths without a continue.
    if (videoReady && RiseGameController::rewarded) {
        if (movements) {
            movements->executeWithDelay(
                [] {
                    if (GameUIController::instance) GameUIController::instance->openContiune();
                },
                kPanelDelay);
        }
        return;
    }
    if (movements) {
        movements->executeWithDelay(
            [self = Ref<PlayerController>(*this)] {
                if (self) self->openMenu();
            },
            kPanelDelay);
    }
    if (ads) ads->ShowInterstitialNOWXXXXXXXXXXXXXXXXXXXXXXXXXX();
}

void PlayerController::FindLevelOfDeath() const {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 screen = camera->WorldToScreen(node().Position());
    // The levels are found through 3D colliders at the player's place on screen, apart from the 2D
    // physics of the contact. If the collider's parent is named "7", as Spawner::Place names its
    // copies, lastIndex becomes 7.
    const auto hit = Physics3D::Raycast(camera->ScreenRay(XY(screen)));
    if (!hit || !hit->collider) return;
    // Without a parent named by a level, the last level shown stays.
    const Node* parent = hit->collider->node().Parent();
    if (!parent) return;
    if (const auto index = LevelNamed(parent->Name())) Spawner::lastIndex = *index;
}

void PlayerController::Burst() {
    Node* shards = node().FindChild("Sharpnels");
    if (!shards) return;
    shards->SetActive(true);
    const Vec3 middle = shards->Position();
    for (Node* shard : shards->ChildrenSnapshot()) {
        auto* body = shard->Get<Body2D>();
        if (!body) continue;
        const Vec2 away = XY(shard->Position() - middle);
        // A shard exactly on the middle has no direction, and normalizing a zero vector would give
        // NaN; it goes straight up instead.
        const Vec2 direction = glm::length(away) > 0 ? glm::normalize(away) : Vec2{0, 1};
        body->AddForce(direction * Random::Shared().Range(kShardForceMin, kShardForceMax));
        body->SetAngularVelocity(Random::Shared().Range(-kShardSpin, kShardSpin));
    }
}

void PlayerController::openMenu() {
    // These flags are static and must be set before the scene opens, as the new scene's Start
    // reads fastStart to choose between waiting and running.
    RiseGameController::fastStart = false;
    GameUIController::restarted = true;
    RiseGameController::rewarded = true;
    BrennoUtils::openScene("Game");
}

}  // namespace rising_shield
