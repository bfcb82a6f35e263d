#pragma once

#include <functional>

#include "engine/core/node.h"
#include "engine/render/renderer.h"
#include "shell/widgets_fwd.h"

class SpriteRenderer;

namespace rising_shield {

/// The phase of a timed move.
enum class MoveState { START = 0, MOVE = 1, END = 2 };

/// The scene's runner of delayed calls, alpha fades and timed moves, all in game time. They end with the scene.
class Movements : public Component {
public:
    using Execute = std::function<void()>;
    /// One step of a timed move: `par` goes from 0 to 1.
    using MoveFunc = std::function<void(float par, MoveState state)>;

    static inline Ref<Movements> instance;

    void executeWithDelay(Execute func, float time);
    RoutineHandle move(MoveFunc func, float animTime);
    /// From `start` to `end` in the object's parent's space, ending exactly on `end`.
    RoutineHandle move(Node& obj, Vec3 start, Vec3 end, float animTime);

    /// From the current alpha to `max`. On the object's sprite, else its image, else its text; a handle that runs
    /// nothing when it has none of these.
    RoutineHandle startFadeIn(Node& obj, float time, float max);
    /// From the current alpha to `min`.
    RoutineHandle startFadeOut(Node& obj, float time, float min);
    RoutineHandle startFadeIn(SpriteRenderer& element, float time, float max);
    RoutineHandle startFadeIn(ui::Image& element, float time, float max);
    RoutineHandle startFadeIn(ui::Text& element, float time, float max);
    RoutineHandle startFadeOut(SpriteRenderer& element, float time, float min);
    RoutineHandle startFadeOut(ui::Image& element, float time, float min);
    RoutineHandle startFadeOut(ui::Text& element, float time, float min);

private:
    void Awake() override { instance = this; }

    /// The element that a fade of this object acts on, or null.
    static Renderer* FadedPart(Node& obj);
    RoutineHandle Fade(Renderer& element, float time, float minAlpha, float maxAlpha, bool in);

    static Routine Delay(Execute func, float time);
    static Routine Steps(MoveFunc func, float animTime);
    /// The fade ends early, and silently, once its element is gone.
    static Routine FadeSteps(Ref<Renderer> element, float animTime, float maxAlpha, float minAlpha, bool in);
};

}  // namespace rising_shield
