#pragma once

#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace VornApplication {

/// Whether the device counts as low end; nothing sets it, so the app is always high end.
struct Quality {
    static inline bool lowEndOverride = false;

    static bool LowEnd() { return lowEndOverride; }
    static void SetLowEnd(bool value) { lowEndOverride = value; }
    static bool HighEnd() { return !lowEndOverride; }
    static void SetHighEnd(bool value) { lowEndOverride = !value; }
};

class DestroyOnLowEnd : public Component {
private:
    void Awake() override {
        if (Quality::LowEnd()) node().Destroy();
    }
};

/// The frame rate that the device's class asks for; the loop holds 60 a second whatever is asked.
class SetApplicationTargetFramerate : public Component {
public:
    int highEndTargetFramerate = 60;
    int lowEndTargetFramerate = 60;

    static inline int targetFrameRate = 60;

private:
    void Awake() override { targetFrameRate = Quality::LowEnd() ? lowEndTargetFramerate : highEndTargetFramerate; }
};

/// Scales the screen resolution down by a share when it wakes. The frame here keeps its size, so the request is only
/// recorded; no scene places this component.
class SetScreenResolution : public Component {
public:
    float percent = 0.75f;
    float appleTvPercent = 1;  // not read

    static inline Ref<SetScreenResolution> instance;
    /// The last request, in pixels.
    static inline Vec2i requestedResolution{};
    /// Where the platform's resolution comes from; the frame's size unless a test sets it.
    static inline std::function<Vec2i()> currentResolution;

    static SetScreenResolution* Instance() { return instance.Get(); }
    float Percent() const { return percent; }
    float EffectiveScreenScaleDown() const;

private:
    void Awake() override;
    void OnDestroy() override;

    float oldScreenHeight = 0;
    bool screenResolutionChanged = false;
};

/// Puts its renderer on a sorting layer by name and order.
class SortingLayer : public Component {
public:
    std::string sortingLayerName = "Default";
    int orderInLayer = 0;

    /// The layers that a name may stand for, by number.
    static int LayerNamed(const std::string& name);

private:
    void Awake() override;
};

/// Orders sprites by depth: nearer the camera draws on top; children sort from their sorting parent.
class SpriteDepthSorting : public Component {
public:
    static constexpr int depthPrecision = 100;

    int sortingDepthOffset = 0;
    bool useLocalZPosition = true;

    int SortingDepth() const;
    void NotifyUpdateParent() { FindParent(); }
    void ForceSetParent(SpriteDepthSorting* parent);
    SpriteDepthSorting* Parent() const { return spriteDepthSortingParent.Get(); }

private:
    void Awake() override { FindParent(); }
    void LateUpdate() override;
    void FindParent();

    Ref<SpriteDepthSorting> spriteDepthSortingParent;
};

/// Keeps a renderer's material in one render queue.
class RenderQueueOverride : public Component {
public:
    int renderQueue = 3000;
    bool useSharedMaterial = true;

private:
    void LateUpdate() override;
};

class RenderQueueOverride_Material : public Component {
public:
    int renderQueue = 3000;
    std::shared_ptr<Material> material;

private:
    void LateUpdate() override;
};

}  // namespace VornApplication
