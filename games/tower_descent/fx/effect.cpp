/*
 * Runs queued, timed changes on a node, one step a frame. UpdateEffects starts an effect when its
 * walk first reaches it, so its clock runs from there and not from when it was added. Each step
 * then finds its object with GetTargetObj and blends its start and end values by GetCoeff. An
 * effect is dropped only after a step, so even one whose time has already run out gets its final
 * step.
 */
#include "games/tower_descent/fx/effect.h"

#include "engine/physics3d/physics3d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace tower_descent {

float Effect::GetLifeTime() const {
    return start ? Time::Now() - timeStart : 0;
}

float Effect::GetCoeff() const {
    // This has to come before the next test, which would also catch -1 and give 1.
    if (effectTime == -1) return 0;
    if (effectTime <= 0) return 1;
    // At half the time this gives sin(45 degrees), about 0.71, so 71% of the change is already
    // done.
    return std::sin(Clamp01(GetLifeTime() / effectTime) * kPi / 2);
}

void Effect::Start() {
    start = true;
    timeStart = Time::Now();
    onStart();
}

Node* Effect::GetTargetObj() {
    if (targetObjName.empty() || !target) return target.Get();
    // The child found is kept for later steps; if it goes, the handle is empty and the search runs
    // again.
    if (subTarget) return subTarget.Get();
    for (Node* child : target->Children()) {
        if (child->Name() == targetObjName) {
            subTarget = *child;
            return child;
        }
    }
    return nullptr;
}

void EffectProc::Append(std::shared_ptr<Effect> fx) {
    // This overwrites an earlier target, so an effect meant for another node needs SetTargetObj
    // after it was added.
    fx->target = node();
    listEffects->push_back(std::move(fx));
}

void EffectProc::UpdateEffects() {
    size_t index = 0;
    while (index < listEffects->size()) {
        // Held by the walk, so that a step may clear the queue.
        const std::shared_ptr<Effect> fx = (*listEffects)[index];
        if (!fx->start) fx->Start();
        fx->Update();
        // The step may have cleared or changed the queue, and then the index no longer points at
        // this effect, so the walk ends for this frame.
        if (index >= listEffects->size() || (*listEffects)[index] != fx) return;
        // Erasing keeps the index, which now names the effect behind, so that one starts in the
        // same frame. With A marked next for 1 s, B for 0.5 s and then C, A and B run together and
        // C starts once B is done.
        if (Time::Now() - fx->timeStart >= fx->effectTime) {
            listEffects->erase(listEffects->begin() + static_cast<std::ptrdiff_t>(index));
        } else if (!fx->next) {
            return;
        } else {
            ++index;
        }
    }
}

void FxRotate::Update() {
    Node* object = GetTargetObj();
    if (!object) return;
    // The end value is set directly, since a one-step effect has a coefficient of 0 and would
    // otherwise stay at its start.
    const float value = IsEnd() ? _to : _from + (_to - _from) * GetCoeff();
    Vec3 euler = object->LocalEuler();
    euler[axis] = value;
    object->SetLocalEuler(euler);
}

void FxScale::Update() {
    if (Node* object = GetTargetObj()) object->SetLocalScale(_from + (_to - _from) * GetCoeff());
}

void FxScore::Update() {
    Node* object = GetTargetObj();
    auto* text = object ? object->Get<ui::Text>() : nullptr;
    if (!text) return;
    // The fraction is cut off: from 0 to 10, half the time shows 7.
    text->SetNumber(_from + static_cast<long long>(GetCoeff() * static_cast<float>(_to - _from)));
}

void FxTurnActive::Update() {
    Node* object = GetTargetObj();
    if (object && IsEnd()) object->SetActive(_activate);
}

FxChangeTexture::FxChangeTexture(SpriteRenderer& renderer, std::shared_ptr<Texture> texture, float time, bool next)
    : Effect(time, next), _texture(std::move(texture)), _renderer(renderer) {}

void FxChangeTexture::Update() {
    if (!IsEnd() || !_renderer || !_texture) return;
    // The old picture's place is kept through the renderer's size.
    if (_renderer->size == Vec2{}) _renderer->size = _renderer->LocalRect().Size();
    _renderer->sprite = Sprite::FromTexture(_texture);
    _renderer->pivot = {0.5f, 0.5f};
}

void FxGravity::Update() {
    Node* object = GetTargetObj();
    if (!object || GetLifeTime() >= kTime) return;
    // The pull takes 0.5 off the velocity each second, so the default throw of 0.2 stops rising
    // after 0.4 s.
    mVelocity += kPull * Time::Delta();
    object->SetPosition(object->Position() + mVelocity);
}

void FxMove::Update() {
    Node* object = GetTargetObj();
    if (!object) return;
    if (first) {
        // Read at the first step and not when queued, so a move waiting behind another starts from
        // where that one ended.
        fromPos = object->LocalPosition();
        first = false;
    }
    object->SetLocalPosition(fromPos + offset * GetCoeff());
}

void FxMoveTo::Update() {
    Node* object = GetTargetObj();
    if (!object) return;
    if (first) {
        fromPos = local ? object->LocalPosition() : object->Position();
        first = false;
    }
    const Vec3 at = fromPos + (toPos - fromPos) * GetCoeff();
    if (local) {
        object->SetLocalPosition(at);
    } else {
        object->SetPosition(at);
    }
}

void FxMoveRigidTo::Update() {
    Node* object = GetTargetObj();
    auto* body = object ? object->Get<Body3D>() : nullptr;
    if (!body) return;
    if (first) {
        fromPos = body->Position();
        first = false;
    }
    body->MoveTo(fromPos + (toPos - fromPos) * GetCoeff());
}

void FxOpacity::onStart() {
    Node* object = GetTargetObj();
    if (auto* image = object ? object->Get<ui::Image>() : nullptr) image->SetAlpha(alphaFrom);
}

void FxOpacity::Update() {
    Node* object = GetTargetObj();
    if (auto* image = object ? object->Get<ui::Image>() : nullptr)
        image->SetAlpha(alphaFrom + (alphaTo - alphaFrom) * GetCoeff());
}

}  // namespace tower_descent
