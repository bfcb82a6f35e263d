#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/render/renderer.h"

/// A ribbon that faces the viewer. Its width is in world units, whatever the node's scale.
class Ribbon : public Renderer {
public:
    float width = 0.1f;
    /// Along the ribbon, 0..1; both multiply, and have no effect while empty.
    Curve widthCurve;
    Gradient gradient;
    /// Its x runs along the ribbon: once over all of it, or once for each segment.
    Sprite sprite;
    bool repeatPerSegment = false;
    /// Rounds the ends and sharp corners of a ribbon that has no sprite.
    bool rounded = true;

protected:
    void DrawThrough(DrawList& list, std::span<const Vec3> worldPoints) const;
};

class LineRenderer final : public Ribbon {
public:
    std::vector<Vec3> points;
    bool worldSpace = false;

    void Draw(DrawList& list) override;

private:
    std::vector<Vec3> worldPoints;
};

/// Follows its node. Its curves start at the node, and it tapers unless it is given a width curve.
class TrailRenderer final : public Ribbon {
public:
    TrailRenderer() { widthCurve = Curve::Linear({{0, 1}, {1, 0}}); }

    float lifetime = 0.25f;  // scaled seconds
    float minSpacing = 0.05f;
    bool emitting = true;
    /// While it lives, the marks are left in its space and move with it, as a trail drawn on a turning floor turns.
    /// Changing it clears the trail.
    Ref<Node> carrier;

    /// Call it after a jump that should leave no streak. Switching the trail on clears it too.
    void Clear() { marks.clear(); }
    void Draw(DrawList& list) override;

private:
    struct Mark {
        Vec3 position;  // in the carrier's space, or the world's
        float time;
    };

    Vec3 ToWorld(Vec3 point) const { return carrier ? carrier->ToWorld(point) : point; }

    void OnEnable() override { Clear(); }
    void LateUpdate() override;

    std::vector<Mark> marks;  // oldest first
    const Node* markedIn = nullptr;
    std::vector<Vec3> worldPoints;
};
