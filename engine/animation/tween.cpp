/*
 * Gives out handles to tween states that the world's `TweenSystem` holds in its list. A new tween
 * adds its state there, and each option or control goes through `State()`, which is null for an
 * empty handle or a dead tween, so such a call changes nothing. The calls for a whole target or id
 * walk the list instead. A sequence is a tween without a motion that takes other tweens as steps.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_state.h"

using detail::TweenState;
using detail::TweenSystem;

namespace {

template <class Visit>
void ForEachTween(Visit visit) {
    TweenSystem* system = World::Find<TweenSystem>();
    if (!system) return;
    for (const auto& tween : system->tweens) visit(*tween);
}

template <class Visit>
void ForEachTweenOf(const Object& target, Visit visit) {
    ForEachTween([&](TweenState& tween) {
        if (tween.target == &target) visit(tween);
    });
}

template <class Stored, class Id>
void KillWithId(Id id) {
    ForEachTween([id](TweenState& tween) {
        // An id of the other type gives null here, so killing 3 leaves a tween named "3" alone.
        const Stored* own = std::get_if<Stored>(&tween.id);
        if (own && *own == id) tween.Kill();
    });
}

}  // namespace

Tween::Tween(const Tween& other) {
    // Outside a subtree copy the new handle shares the tween. Chaining needs that, since each
    // option returns its handle by value.
    if (!detail::copyingSubtree) state = other.state;
}

Tween::Tween(const Object& target, std::unique_ptr<detail::Motion> motion, float seconds) {
    // The list holds pointers, so this reference outlasts its growth.
    TweenState& made = *World::Use<TweenSystem>().tweens.emplace_back(std::make_unique<TweenState>());
    made.target = target;
    made.motion = std::move(motion);
    made.timeline.duration = std::max(seconds, 0.0f);
    state = made;
}

TweenState* Tween::State() const {
    return state && state->IsAlive() ? state.Get() : nullptr;
}

Tween Tween::SetEase(Easing easing) const {
    if (TweenState* tween = State()) tween->easing = std::move(easing);
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (TweenState* tween = State()) tween->timeline.delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::Loops(int passes, Loop loop) const {
    if (TweenState* tween = State()) {
        Require(tween->motion || loop != Loop::Incremental, "a sequence cannot loop incrementally: loop its tweens");
        // Any negative count and the largest int run for ever; 0 is raised to 1 pass.
        const bool endless = passes < 0 || passes == std::numeric_limits<int>::max();
        tween->timeline.passes = endless ? kEndless : std::max(passes, 1);
        tween->timeline.loop = loop;
    }
    return *this;
}

Tween Tween::SpeedBased() const {
    if (TweenState* tween = State()) tween->speedBased = true;
    return *this;
}

Tween Tween::Unscaled() const {
    if (TweenState* tween = State()) tween->unscaled = true;
    return *this;
}

Tween Tween::Id(std::string_view id) const {
    if (TweenState* tween = State()) tween->id = std::string(id);
    return *this;
}

Tween Tween::Id(int id) const {
    if (TweenState* tween = State()) tween->id = id;
    return *this;
}

Tween Tween::OnStart(Callback callback) const {
    if (TweenState* tween = State()) tween->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
    if (TweenState* tween = State()) tween->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (TweenState* tween = State()) tween->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsAlive() const {
    return State() != nullptr;
}

bool Tween::IsPlaying() const {
    return state && state->IsPlaying();
}

Tween Tween::Pause() const {
    if (TweenState* tween = State()) tween->paused = true;
    return *this;
}

Tween Tween::Resume() const {
    if (TweenState* tween = State()) tween->paused = false;
    return *this;
}

void Tween::Restart() const {
    // Unpauses first, or a paused tween would be rewound and then stand still.
    if (TweenState* tween = Resume().State()) tween->Rewind();
}

void Tween::Kill() const {
    if (TweenState* tween = State()) tween->Kill();
}

void Tween::KillAll(const Object& target) {
    ForEachTweenOf(target, [](TweenState& tween) { tween.Kill(); });
}

void Tween::PauseAll(const Object& target) {
    ForEachTweenOf(target, [](TweenState& tween) { tween.paused = true; });
}

void Tween::ResumeAll(const Object& target) {
    ForEachTweenOf(target, [](TweenState& tween) { tween.paused = false; });
}

void Tween::KillId(std::string_view id) {
    KillWithId<std::string>(id);
}

void Tween::KillId(int id) {
    KillWithId<int>(id);
}

Sequence::Sequence(const Object& owner) : Tween(owner, nullptr, 0) {
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const {
    // The duration so far is where the new step begins. After one step of 2 seconds the mark
    // becomes 2, and a following `Join` starts at 2 as well. The mark moves even if `tween` is
    // dead and nothing is inserted.
    if (TweenState* sequence = State()) sequence->lastAppendedAt = sequence->timeline.duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Insert(State() ? state->lastAppendedAt : 0, tween);
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (State() && tween.State()) state->AddStep(atSeconds, *tween.state);
    return *this;
}

Sequence Sequence::Wait(float seconds) const {
    // Fills the time with a tween that changes nothing. `State()` is checked first because the
    // target is reached through the handle.
    return State() ? Append(Progress(*state->target, seconds, [](float) {})) : *this;
}

Sequence Sequence::Call(Callback callback) const {
    // A step of no length whose completion runs the callback. It is appended, so a later `Join`
    // begins together with it.
    return State() ? Append(Progress(*state->target, 0, [](float) {}).OnComplete(std::move(callback))) : *this;
}
