/*
 * Turns delayed calls, timed moves and alpha fades into routines timed in game time. Both forms of
 * move end in Steps, and the fades pass through Fade into FadeSteps, so the timing rules live in
 * those two loops. Routine parameters are taken by value because they must outlive the call that
 * starts the routine; scene objects are held as Ref and tested again before use.
 */
#include "games/rising_shield/play/movements.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"

namespace rising_shield {

void Movements::executeWithDelay(Execute func, float time) {
    StartRoutine(Delay(std::move(func), time));
}

RoutineHandle Movements::move(MoveFunc func, float animTime) {
    return StartRoutine(Steps(std::move(func), animTime));
}

RoutineHandle Movements::move(Node& obj, Vec3 start, Vec3 end, float animTime) {
    return move(
        [target = Ref<Node>(obj), start, end](float par, MoveState) {
            if (target) target->SetLocalPosition(start + (end - start) * par);
        },
        animTime);
}

Renderer* Movements::FadedPart(Node& obj) {
    if (auto* sprite = obj.Get<SpriteRenderer>()) return sprite;
    if (auto* image = obj.Get<ui::Image>()) return image;
    return obj.Get<ui::Text>();
}

RoutineHandle Movements::startFadeIn(Node& obj, float time, float max) {
    Renderer* part = FadedPart(obj);
    // The current alpha serves as the lower bound here and as the upper bound in a fade out, so a
    // fade begun halfway through another starts without a jump.
    return part ? Fade(*part, time, part->Alpha(), max, true) : RoutineHandle();
}

RoutineHandle Movements::startFadeOut(Node& obj, float time, float min) {
    Renderer* part = FadedPart(obj);
    return part ? Fade(*part, time, min, part->Alpha(), false) : RoutineHandle();
}

RoutineHandle Movements::startFadeIn(SpriteRenderer& element, float time, float max) {
    return Fade(element, time, element.Alpha(), max, true);
}
RoutineHandle Movements::startFadeIn(ui::Image& element, float time, float max) {
    return Fade(element, time, element.Alpha(), max, true);
}
RoutineHandle Movements::startFadeIn(ui::Text& element, float time, float max) {
    return Fade(element, time, element.Alpha(), max, true);
}
RoutineHandle Movements::startFadeOut(SpriteRenderer& element, float time, float min) {
    return Fade(element, time, min, element.Alpha(), false);
}
RoutineHandle Movements::startFadeOut(ui::Image& element, float time, float min) {
    return Fade(element, time, min, element.Alpha(), false);
}
RoutineHandle Movements::startFadeOut(ui::Text& element, float time, float min) {
    return Fade(element, time, min, element.Alpha(), false);
}

RoutineHandle Movements::Fade(Renderer& element, float time, float minAlpha, float maxAlpha, bool in) {
    // The order changes here: FadeSteps takes the maximum before the minimum, and as both are
    // floats a swap would compile unnoticed.
    return StartRoutine(FadeSteps(Ref<Renderer>(element), time, maxAlpha, minAlpha, in));
}

Routine Movements::Delay(Execute func, float time) {
    co_await Seconds(time);
    func();
}

Routine Movements::Steps(MoveFunc func, float animTime) {
    func(0, MoveState::START);
    // With no time to take, the move goes straight to its end.
    if (animTime > 0) {
        float elapsed = 0;
        while (elapsed <= animTime) {
            // The first MOVE repeats the 0 of START. For 0.2 s in frames of 0.08 s, MOVE gets 0,
            // 0.4 and 0.8; the next sum, 0.24, leaves the loop and END gives exactly 1.
            func(elapsed / animTime, MoveState::MOVE);
            co_await NextFrame{};
            elapsed += Time::Delta();
        }
    }
    func(1, MoveState::END);
}

Routine Movements::FadeSteps(Ref<Renderer> element, float animTime, float maxAlpha, float minAlpha, bool in) {
    if (animTime > 0) {
        float elapsed = 0;
        while (elapsed <= animTime) {
            if (!element) co_return;
            // A fade out runs the share backwards: from 1 to 0.2, a quarter of the way through,
            // the share is 0.75 and the alpha 0.2 + 0.75 * 0.8 = 0.8.
            const float share = in ? elapsed / animTime : 1 - elapsed / animTime;
            element->SetAlpha(minAlpha + share * (maxAlpha - minAlpha));
            co_await NextFrame{};
            elapsed += Time::Delta();
        }
    }
    if (element) element->SetAlpha(in ? maxAlpha : minAlpha);
}

}  // namespace rising_shield
