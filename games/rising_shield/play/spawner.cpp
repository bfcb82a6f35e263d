/*
 * Feeds the endless stream of levels and colours the camera to match. Awake paints the templates,
 * start launches Stream, and Stream places a copy, marks it as done, draws the next index and
 * waits one period. The static indices and doneLevels carry the stream's state across reloads, and
 * the names that Place gives let PlayerController trace a death back to its level.
 */
#include "games/rising_shield/play/spawner.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "games/rising_shield/play/brenno_utils.h"
#include "games/rising_shield/play/obstacles.h"
#include "games/rising_shield/play/rise_game_controller.h"

namespace rising_shield {
namespace {

constexpr float kContinuedColorDelay = 12;  // seconds of game time

SpriteRenderer* SpriteAt(const Node& level, std::string_view path) {
    const Node* node = level.FindChild(path);
    return node ? node->Get<SpriteRenderer>() : nullptr;
}

}  // namespace

std::string Spawner::CounterText(int count) {
    return fmt::format("{} /25", count);
}

void Spawner::Awake() {
    instance = this;
    // The templates are painted, so every copy has these colours. Level 0 keeps its own.
    const int last = std::min(kPainted, static_cast<int>(levels.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        // The palette starts at 0 and the painted levels at 1, so level 1 takes colors[0] of
        // BrennoUtils.
        const Color color = BrennoUtils::HexToColor(BrennoUtils::colors[i - 1]);
        if (static_cast<int>(colors.size()) <= i) colors.resize(i + 1);
        colors[i] = {color, color};
        if (!levels[i]) continue;
        if (SpriteRenderer* back = SpriteAt(*levels[i], "LevelBack")) back->SetTint(colors[i][0]);
        if (Node* grad = levels[i]->FindChild("LevelBack/Grad")) {
            if (auto* sprite = grad->Get<SpriteRenderer>()) sprite->SetTint(colors[i][1]);
            // The gradient is hidden but keeps its tint, which GradientColorOf reads for the
            // camera.
            grad->SetActive(false);
        }
    }
}

void Spawner::start() {  // NOLINT(bugprone-virtual-near-miss)
    spawn = StartRoutine(Stream(), "spawn");
}

void Spawner::addIndex(int index) {
    // Duplicates must stay out: getNextIndex compares the list's size with the number of levels,
    // and a repeated entry would end a round early.
    if (std::find(doneLevels.begin(), doneLevels.end(), index) == doneLevels.end()) doneLevels.push_back(index);
}

int Spawner::getNextIndex() {
    if (levels.empty()) return 0;
    const int total = static_cast<int>(levels.size());
    while (true) {
        const int r = Random::Shared().Range(0, total);
        // With every level done the round starts over. For three levels, {0, 1, 2} is emptied and
        // any of them may come next, even the one just shown. Without this the draw would loop
        // forever.
        if (static_cast<int>(doneLevels.size()) >= total) {
            doneLevels = std::vector<int>();
            continue;
        }
        if (std::find(doneLevels.begin(), doneLevels.end(), r) == doneLevels.end()) return r;
    }
}

void Spawner::paintBackground() {
    SetCameraColor(getNextBackgroundColor());
}

Color Spawner::GradientColorOf(int index) const {
    return IsLevel(index) && levels[index] ? GradientColorOf(*levels[index]) : kWhite;
}

Color Spawner::GradientColorOf(const Node& level) {
    const SpriteRenderer* grad = SpriteAt(level, "LevelBack/Grad");
    return grad ? grad->Tint().WithAlpha(1) : kWhite;
}

void Spawner::SetCameraColor(Color color) const {
    if (Camera* camera = Camera::Main()) camera->background = color;
}

Node& Spawner::Place(int index) {
    // Falls back to level 0, so the caller must make sure that it exists, as Stream does before
    // its first call.
    if (!IsLevel(index) || !levels[index]) index = 0;
    Node& copy = levels[index]->Copy({.position = node().Position()});
    const std::string name = std::to_string(index);
    for (StartValues* values : copy.GetAllBelow<StartValues>()) values->setName(name);
    copy.SetName(name);
    return copy;
}

Routine Spawner::Stream() {
    if (levels.empty() || !levels[0]) {
        Log::Error("rising shield: the stream has no level 0 to begin with");
        co_return;
    }
    const int debugLevel = RiseGameController::level;
    addIndex(0);
    // In a new run lastIndex is 0; in a continued one it is the level of death, so the player
    // returns to the same place.
    Node& first = Place(lastIndex);
    SetCameraColor(GradientColorOf(first));
    if (debugLevel != -1) lastIndex = nextIndex = debugLevel;
    nextIndex = getNextIndex();
    if (RiseGameController::contiuned) {
        // A continued run keeps its first level's colour for a while. As 12 s is less than
        // kPeriod, nextIndex still means the level about to be placed when the call comes.
        CallAfter("paintBackground", kContinuedColorDelay, [this] { paintBackground(); });
    } else {
        paintBackground();
    }
    if (debugLevel != -1) lastIndex = nextIndex = debugLevel;
    co_await Seconds(kPeriod);

    while (true) {
        Place(nextIndex);
        // Marked before the next draw, so that the same level cannot follow itself within a round.
        addIndex(nextIndex);
        lastIndex = nextIndex;
        nextIndex = getNextIndex();
        if (RiseGameController::level != -1) nextIndex = RiseGameController::level;
        paintBackground();
        levelCount += 1;
        // Only the text is clamped; levelCount itself goes on growing past 55.
        if (levelText) levelText->SetText(CounterText(std::clamp(levelCount, 0, kCounterClamp)));
        co_await Seconds(kPeriod);
    }
}

}  // namespace rising_shield
