/*
 * Turns an automatic player's actions into input for finger 0, and finds the player that belongs
 * to a scene. A press or release that changes the finger adds a busy frame; BeginStep counts these
 * and the rest time down and lets the player act once both are used up.
 */
#include "tests/support/auto_player.h"

#include <utility>

#include "engine/core/input.h"

namespace {

std::vector<const PlayerEntry*>& Entries() {
    // Entries are globals in several source files, whose order of construction is not fixed. A
    // static inside the function exists from the first call on, whichever entry comes first.
    static std::vector<const PlayerEntry*> entries;
    return entries;
}

}  // namespace

void Hand::Press(Vec2 point) {
    if (down) return Move(point);
    down = true;
    position = point;
    Input::FeedPress(0, point);
    ++busyFrames;
}

void Hand::Move(Vec2 point) {
    if (!down) return;
    position = point;
    Input::FeedMove(0, point);
}

void Hand::Release() {
    if (!std::exchange(down, false)) return;
    Input::FeedRelease(0);
    ++busyFrames;
}

// From a raised finger this makes two busy frames: the next BeginStep leaves one and refuses, the
// one after leaves none and allows a step.
void Hand::Tap(Vec2 point) {
    Release();
    Press(point);
    Release();
}

bool Hand::Tap(std::string_view target) {
    const auto button = sight::FindButton(target);
    if (!button || !button->obstacle.empty()) return false;
    Tap(button->center);
    return true;
}

bool Hand::TapAny(std::initializer_list<std::string_view> targets) {
    return std::ranges::any_of(targets, [this](std::string_view target) { return Tap(target); });
}

bool Hand::BeginStep(float frameLength) {
    busyFrames = std::max(0, busyFrames - 1);
    restLeft = std::max(0.0f, restLeft - frameLength);
    if (busyFrames > 0 || restLeft > 0) return false;
    down = sight::IsFingerDown();  // the test may have used the finger meanwhile
    return true;
}

PlayerEntry::PlayerEntry(std::vector<std::string> scenes, Maker make) : scenes(std::move(scenes)), make(make) {
    Entries().push_back(this);
}

const PlayerEntry* PlayerEntry::For(std::string_view scene) {
    for (const PlayerEntry* entry : Entries()) {
        if (std::ranges::count(entry->scenes, scene) > 0) return entry;
    }
    return nullptr;
}
