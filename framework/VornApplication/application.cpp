/*
 * Applies screen and draw-order settings from components on scene nodes. The requested resolution
 * and the sorting layer are worked out once at wake, while depth order and render queues are
 * checked or written in each LateUpdate, so a value changed elsewhere is put back. A sprite's
 * depth is summed through its chain of sorting parents, so that chain must not loop.
 */
#include "framework/VornApplication/application.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/screen.h"
#include "engine/render/material.h"
#include "framework/GameFramework/singleton.h"
#include "framework/VornTime/vorn_time.h"

namespace VornApplication {

namespace {

Vec2i CurrentResolution() {
    return SetScreenResolution::currentResolution ? SetScreenResolution::currentResolution()
                                                  : Vec2i{Screen::Width(), Screen::Height()};
}

}  // namespace

void SetScreenResolution::Awake() {
    if (!GameFramework::TakeSingletonSlot(instance, *this)) return;
    const Vec2i current = CurrentResolution();
    oldScreenHeight = static_cast<float>(current.y);
    // Fractions of a pixel are cut off by the casts: 1920 x 1080 at 0.75 requests 1440 x 810.
    screenResolutionChanged = true;
    requestedResolution = {static_cast<int>(static_cast<float>(current.x) * percent),
                           static_cast<int>(static_cast<float>(current.y) * percent)};
}

void SetScreenResolution::OnDestroy() {
    GameFramework::ReleaseSingletonSlot(instance, *this);
}

float SetScreenResolution::EffectiveScreenScaleDown() const {
    // The share is 1 until Awake has recorded a height, which also keeps a zero height out of the
    // division.
    if (!screenResolutionChanged || oldScreenHeight <= 0) return 1;
    return static_cast<float>(CurrentResolution().y) / oldScreenHeight;
}

int SortingLayer::LayerNamed(const std::string& name) {
    static const std::vector<std::string> names{"Default", "Background", "Foreground", "UI"};
    const auto found = std::ranges::find(names, name);
    // An unknown name falls back to 0, the same number as "Default".
    return found == names.end() ? 0 : static_cast<int>(found - names.begin());
}

void SortingLayer::Awake() {
    if (VornTime::VornTime::Paused()) return;
    Renderer* renderer = node().Get<Renderer>();
    if (!renderer) return;
    renderer->sortingLayer = LayerNamed(sortingLayerName);
    renderer->sortingOrder = orderInLayer;
}

void SpriteDepthSorting::FindParent() {
    spriteDepthSortingParent = nullptr;
    for (const Node* above = node().Parent(); above; above = above->Parent()) {
        // Sorters on inactive ancestors are passed over, so NotifyUpdateParent has to be called
        // when an ancestor's active state changes.
        if (!above->ActiveInTree()) continue;
        if (auto* sorter = above->Get<SpriteDepthSorting>()) {
            spriteDepthSortingParent = sorter;
            return;
        }
    }
}

void SpriteDepthSorting::ForceSetParent(SpriteDepthSorting* parent) {
    // A parent that sorts from this one, however far up, would make the depth endless.
    for (const SpriteDepthSorting* step = parent; step; step = step->spriteDepthSortingParent.Get()) {
        // A refused parent leaves the current one in place; null skips the loop and clears it.
        if (step == this) return;
    }
    spriteDepthSortingParent = parent;
}

int SpriteDepthSorting::SortingDepth() const {
    int depth = 0;
    if (const SpriteDepthSorting* parent = spriteDepthSortingParent.Get()) {
        depth = parent->SortingDepth();
        if (useLocalZPosition) {
            // The sign is turned so that a lower z gives a higher order. With a parent depth of
            // 200, a local z of -0.25 and an offset of 3, the result is 200 + 25 + 3 = 228.
            depth += static_cast<int>(std::nearbyint(-node().LocalPosition().z * depthPrecision));
        }
    } else {
        depth = static_cast<int>(std::nearbyint(-node().Position().z * depthPrecision));
    }
    return depth + sortingDepthOffset;
}

void SpriteDepthSorting::LateUpdate() {
    if (Renderer* renderer = node().Get<Renderer>()) renderer->sortingOrder = SortingDepth();
}

void RenderQueueOverride::LateUpdate() {
    Renderer* renderer = node().Get<Renderer>();
    if (!renderer) return;
    if (useSharedMaterial) {
        const std::shared_ptr<Material>& shared = renderer->SharedMaterial();
        if (shared && shared->queue != renderQueue) shared->queue = renderQueue;
        return;
    }
    Material& own = renderer->OwnMaterial();
    if (own.queue != renderQueue) own.queue = renderQueue;
}

void RenderQueueOverride_Material::LateUpdate() {
    if (material && material->queue != renderQueue) material->queue = renderQueue;
}

}  // namespace VornApplication
