/*
 * Keeps a fixed-step timer beside stateless helpers for node transforms, cached number strings and
 * random ranges, plus the component that picks the first scene. The timer holds time owed between
 * calls and pays it off in whole steps. The transform setters read a full vector, change one axis
 * and write it back.
 */
#include "games/number_merge/Kvesta/spare.h"

#include <stdexcept>

#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/store.h"

CustomFixedUpdate::CustomFixedUpdate(float aTimeStep, Callback aCallback, float aMaxAllowedTimestep) {
    if (!aCallback) throw std::invalid_argument("CustomFixedUpdate needs a valid callback");
    // Written as a negated comparison so that NaN is rejected too.
    if (!(aTimeStep > 0)) throw std::invalid_argument("TimeStep needs to be greater than 0");
    m_FixedTimeStep = std::max(aTimeStep, kMinStep);
    m_Callback = std::move(aCallback);
    m_MaxAllowedTimeStep = aMaxAllowedTimestep;
}

void CustomFixedUpdate::Update(float aDeltaTime) {
    // Time owed is kept as a negative value. With a step of 0.01, a delta of 0.025 gives -0.025,
    // so three callbacks run and leave 0.005 paid ahead; a following delta of 0.004 then runs
    // none.
    m_Timer -= aDeltaTime;
    if (m_MaxAllowedTimeStep <= 0) {
        while (m_Timer < 0) {
            m_Callback(m_FixedTimeStep);
            m_Timer += m_FixedTimeStep;
        }
        return;
    }
    const double start = Time::Real();
    // The limit is tested between callbacks, so one slow callback can exceed it. Steps not reached
    // stay owed in m_Timer for the next call.
    while (m_Timer < 0 && Time::Real() - start < m_MaxAllowedTimeStep) {
        m_Callback(m_FixedTimeStep);
        m_Timer += m_FixedTimeStep;
    }
}

void CustomFixedUpdate::Update() {
    Update(Time::Delta());
}

void TransformHelper::SetX(Node& node, float value) {
    Vec3 position = node.Position();
    position.x = value;
    node.SetPosition(position);
}

void TransformHelper::SetY(Node& node, float value) {
    Vec3 position = node.Position();
    position.y = value;
    node.SetPosition(position);
}

void TransformHelper::SetZ(Node& node, float value) {
    Vec3 position = node.Position();
    position.z = value;
    node.SetPosition(position);
}

void TransformHelper::SetLocalX(Node& node, float value) {
    Vec3 position = node.LocalPosition();
    position.x = value;
    node.SetLocalPosition(position);
}

void TransformHelper::SetLocalY(Node& node, float value) {
    Vec3 position = node.LocalPosition();
    position.y = value;
    node.SetLocalPosition(position);
}

void TransformHelper::SetLocalZ(Node& node, float value) {
    Vec3 position = node.LocalPosition();
    position.z = value;
    node.SetLocalPosition(position);
}

void TransformHelper::SetRotateX(Node& node, float value) {
    Vec3 angles = node.Euler();
    angles.x = value;
    node.SetEuler(angles);
}

void TransformHelper::SetRotateY(Node& node, float value) {
    Vec3 angles = node.Euler();
    angles.y = value;
    node.SetEuler(angles);
}

void TransformHelper::SetRotateZ(Node& node, float angleZ) {
    constexpr float kDegreesPerSecond = 1500;
    const Quat target = FromEuler({0, 0, angleZ});
    const Quat now = node.Rotation();
    const float apart = glm::degrees(glm::angle(glm::normalize(glm::inverse(now) * target)));
    const float step = Time::Delta() * kDegreesPerSecond;
    if (apart <= step || apart <= 0) {
        node.SetRotation(target);
    } else {
        // Slerp takes a fraction of the way, not degrees: a 0.02 s frame allows 30 degrees, so a
        // gap of 90 moves by a third.
        node.SetRotation(glm::normalize(glm::slerp(now, target, step / apart)));
    }
}

Vec3 TransformHelper::GetSizeGridsFit(Vec2 gridSize, int width, int height, float space) {
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // The gap is a fraction of a cell and lies only between cells: three cells of 2 with space 0.1
    // give 2 * (3 + 0.2) = 6.4.
    return {gridSize.x * (w + (w - 1) * space), gridSize.y * (h + (h - 1) * space), 0};
}

Vec3 TransformHelper::GetScaleSpriteFit(const Sprite& sprite, Vec2 gridSize, int width, int height, float space,
                                        float angleZ) {
    Vec3 size = GetSizeGridsFit(gridSize, width, height, space);
    // A sprite on its side covers the height with its width. Only these exact angles swap.
    if (angleZ == 90 || angleZ == -90 || angleZ == 270) std::swap(size.x, size.y);
    const Vec2 bounds = sprite.Size() * SpriteRenderer::kUnitsPerSpriteUnit;
    return {size.x / bounds.x, size.y / bounds.y, 1};
}

std::map<int, std::string>& StringHelper::s_MapNumber() {
    static std::map<int, std::string> map;
    return map;
}

const std::string& StringHelper::GetNumber(int number) {
    auto& map = s_MapNumber();
    auto found = map.find(number);
    // Map entries stay in place when others are added, so references returned earlier remain
    // valid.
    if (found == map.end()) found = map.emplace(number, std::to_string(number)).first;
    return found->second;
}

int RandomHelper::Range(int min, int max) {
    return max <= min ? min : Random::Shared().Range(min, max);
}

float RandomHelper::Range(float min, float max) {
    return Random::Shared().Range(min, max);
}

void loading::Start() {
    Scenes::Load(Saved().GetInt("result_gdpr", 0) == 0 ? "GDPR" : "AppodealDemo");
}
