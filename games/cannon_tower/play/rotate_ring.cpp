/*
 * Picks a rotation pattern for a ring and keeps it running with tweens. StartRotatation chooses an
 * item and a direction, works out the duration and queues RunType. Simple types become one endless
 * tween; types 41 to 47 chain single turns, with RunType leading to Step2 and Step2 back to
 * RunType. Changes of speed alter the shared duration and enter RunType again.
 */
#include "games/cannon_tower/play/rotate_ring.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "games/cannon_tower/data/prefs.h"

namespace cannon_tower {
namespace {

// The tier arrays hold indexes into this table, not types: index 3 is type 31 with factor 0.81.
constexpr RotateRing_Editor::Item kItems[] = {{11, 1},     {21, 1.5f},  {22, 3.2f},  {31, 0.81f}, {32, 0.32f},
                                              {33, 0.64f}, {34, 1.22f}, {35, 2.25f}, {41, 0.7f},  {42, 0.64f},
                                              {43, 1.25f}, {44, 1.25f}, {45, 0.64f}, {46, 1.25f}, {47, 1.25f}};

}  // namespace

RotateRing_Editor::Item RotateRing_Editor::ItemOf(int item) {
    return kItems[std::clamp(item, 0, 14)];
}

void RotateRing_Editor::SetArrays() {
    intialArray = {0};
    EasyArray = {0, 1, 2, 3, 5, 6};
    MidiumArray = {0, 1, 2, 3, 5, 6, 7};
    HardArray = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    ExpertArray = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
}

// With _duration 400 and item 3, one turn of 270 degrees takes 400 * 0.81 * 0.01 = 3.24 seconds. A
// _type outside 0 to 4 falls back to item 0.
void RotateRing_Editor::StartRotatation(int _type, int _duration) {
    SetArrays();
    const std::vector<int>* tiers[] = {&intialArray, &EasyArray, &MidiumArray, &HardArray, &ExpertArray};
    int item = 0;
    if (_type >= 0 && _type <= 4) item = Random::Shared().Pick(*tiers[_type]);
    const int level = prefs::CurrentLevel();
    Item picked{11, 1};
    // Below level 2 the drawn item is ignored and the ring turns evenly; level 2 replaces the
    // tier's draw with one from the start of the table.
    if (level >= 2) {
        if (level == 2) item = Random::Shared().Range(0, 3);
        picked = ItemOf(item);
    }
    duration = static_cast<float>(_duration) * picked.factor;
    rotateDir = Random::Shared().Range(0, 2) != 0 ? -1 : 1;
    duration *= 0.01f;
    node().SetLocalEuler({});
    Tween::KillId(RotationId());
    const int type = picked.type;
    CallAfter("RotateType" + std::to_string(type), 0, [this, type] { RunType(type); });
    myRotationType = type;
    originalAssingedDuration = duration;
}

void RotateRing_Editor::Turn(float degrees, float seconds, Ease ease, std::function<void()> then) {
    // Before "::" the language looks up only types and namespaces, so Turn::Additive is not taken
    // for this method.
    Tween tween = Tween::LocalRotate(node(), {0, degrees * static_cast<float>(rotateDir), 0}, seconds, Turn::Additive)
                      .SetEase(ease)
                      .Id(RotationId());
    if (then) tween.OnComplete(*this, std::move(then));
}

void RotateRing_Editor::RunType(int type) {
    // Killing by id ends the old rotation and leaves the ring's rise, a tween on the same node,
    // alone.
    Tween::KillId(RotationId());
    CancelCall("RotateType" + std::to_string(type) + "_1");
    const float d = duration;
    const float dir = static_cast<float>(rotateDir);
    const auto loop = [&](float degrees, Ease ease, Loop mode) {
        Tween::LocalRotate(node(), {0, degrees * dir, 0}, d, Turn::Additive)
            .SetEase(ease)
            .Forever(mode)
            .Id(RotationId());
    };
    switch (type) {
        case 11: loop(360, Ease::Linear, Loop::Restart); break;
        case 21: loop(360, Ease::InOutSine, Loop::Yoyo); break;
        case 22: loop(720, Ease::InOutSine, Loop::Yoyo); break;
        case 31: loop(270, Ease::InOutSine, Loop::Incremental); break;
        case 32: loop(90, Ease::InOutSine, Loop::Incremental); break;
        case 33: loop(180, Ease::InOutSine, Loop::Incremental); break;
        case 34: loop(360, Ease::InOutSine, Loop::Incremental); break;
        case 35: loop(720, Ease::InOutSine, Loop::Incremental); break;
        // The turns from here on are first halves. Net angles per round, with Step2 added: 41 and
        // 45 make 180 - 90 = 90 degrees, 42 makes 90 - 90 + 180 = 180, 43 and 44 make 180, 46
        // makes 0, and 47 makes 360.
        case 41:
        case 45: Turn(180, d, Ease::InOutSine, [this, type] { Step2(type); }); break;
        case 42:
            Turn(90, d / 1.8f, Ease::InOutSine,
                 [this, type] { Turn(-90, duration / 1.8f, Ease::InOutSine, [this, type] { Step2(type); }); });
            break;
        case 43:
        case 44:
        case 46: Turn(360, d, Ease::InOutSine, [this, type] { Step2(type); }); break;
        case 47: Turn(-90, d / 1.8f, Ease::InOutSine, [this, type] { Step2(type); }); break;
        default: loop(360, Ease::Linear, Loop::Restart); break;
    }
}

void RotateRing_Editor::Step2(int type) {
    const float d = duration;
    const auto again = [this, type] { RunType(type); };
    switch (type) {
        case 41:
        case 45: Turn(-90, d / 1.8f, Ease::InOutSine, again); break;
        case 42: Turn(180, d, Ease::InOutSine, again); break;
        case 43:
        case 44: Turn(-180, d / 1.8f, Ease::InOutSine, again); break;
        case 46: Turn(-360, d, Ease::InOutSine, again); break;
        case 47: Turn(450, d, Ease::InOutSine, again); break;
        default: break;
    }
}

// The factor builds up: 3.24 seconds become 8.1, and a second call makes 20.25. RegularRotation
// goes back to the stored duration. Either way the pattern starts over from its first step at the
// ring's present angle, as the turns are additive.
void RotateRing_Editor::SlowRotation() {
    duration *= 2.5f;
    RunType(myRotationType);
}

void RotateRing_Editor::RegularRotation() {
    duration = originalAssingedDuration;
    RunType(myRotationType);
}

void RotateRing_Editor::PauseRotation() {
    Tween::PauseAll(node());
}

void RotateRing_Editor::UnpauseRotation() {
    Tween::ResumeAll(node());
}

// Unlike a pause this cannot be resumed, and it ends the ring's rise as well.
void RotateRing_Editor::StopRotation() {
    Tween::KillAll(node());
    CancelAllCalls();
}

}  // namespace cannon_tower
