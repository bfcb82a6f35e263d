/*
 * Counts the distance of a run and shows it. enableScore fades the counters in, startScore sets
 * their texts and starts the count, and Update adds to it until stopScore. The score is static, so
 * a continued run picks it up after the reload.
 */
#include "games/rising_shield/play/score_controller.h"

#include <cmath>

#include "engine/ui/graphic.h"
#include "games/rising_shield/play/movements.h"
#include "games/rising_shield/play/rise_game_controller.h"
#include "games/rising_shield/play/spawner.h"

namespace rising_shield {
namespace {

constexpr float kFadeTime = 0.2f;
constexpr float kLesserAlpha = 150 / 255.0f;

}  // namespace

std::string ScoreController::F0(float value) {
    // std::round takes 2.5 to 3; Whole rounds the same way, so that the saved record matches the
    // text.
    return fmt::format("{}", static_cast<long long>(std::round(value)));
}

int ScoreController::Whole(float value) {
    return TruncateToInt(std::round(value));
}

void ScoreController::Awake() {
    instance = this;
    // Only a root outlives a load, and the display is a child of the canvas: this keeps nothing.
    if (scoreObject) {
        scoreObject->KeepAcrossScenes();
        if (Node* found = scoreObject->FindChild("Score")) scoreText = found->Get<ui::Text>();
    }
}

void ScoreController::enableScore() {
    // The lambda below uses the instance without a test of its own.
    if (!Movements::instance) return;
    const auto fade = [](const Ref<Node>& group, const char* child, float alpha) {
        if (!group) return;
        if (Node* part = group->FindChild(child)) Movements::instance->startFadeIn(*part, kFadeTime, alpha);
    };
    fade(levelObject, "LVL", 1);
    fade(levelObject, "Line", kLesserAlpha);
    fade(levelObject, "LevelShade", 1);
    fade(levelObject, "Level", kLesserAlpha);
    fade(scoreObject, "Score", 1);
    fade(scoreObject, "Line", kLesserAlpha);
    fade(scoreObject, "DistanceShade", 1);
    fade(scoreObject, "Distance", kLesserAlpha);
}

void ScoreController::startScore() {
    // A continue keeps the distance, the level count and the levels already seen; a new run clears
    // them together.
    if (!RiseGameController::contiuned) {
        score = 0;
        Spawner::levelCount = 0;
        Spawner::lastIndex = 0;
        Spawner::doneLevels = std::vector<int>();
    }
    if (levelText) levelText->SetText(Spawner::CounterText(std::clamp(Spawner::levelCount, 0, Spawner::kCounterClamp)));
    if (scoreText) scoreText->SetText(F0(score));
    running = true;
}

void ScoreController::Update() {
    if (!running) return;
    // Delta is game time: at the play scale of 1.2, a speed of 0.75 gives 0.9 units per real
    // second.
    score += speed * Time::Delta();
    if (scoreText) scoreText->SetText(F0(score));
}

}  // namespace rising_shield
