#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/node.h"

class BoxCollider2D;
class LineRenderer;
struct Material;

namespace water_line {

inline constexpr auto kHintTag = "PromptLine";

/// A child "Line" with an empty line of the brush's width.
LineRenderer& AddBrushLine(Node& parent, std::shared_ptr<Material> material, Color color);

/// One stroke, the player's or a hint's: a line with a thin box for each segment, which can become one falling body.
class GameLine final : public Component {
public:
    static GameLine& Create(std::shared_ptr<Material> lineMaterial, Color lineColor);
    void Init(std::shared_ptr<Material> lineMaterial, Color lineColor);

    /// Ten times its length in the world.
    float LineLength() const { return lineLength; }
    const std::vector<Vec2>& Points() const { return listPoint; }
    /// Whether it is a hint that has been traced, and so made solid.
    bool IsPromptLineMove() const { return isPromptLineMove; }
    void SetIsPromptLineMove(bool value);
    void SetColor(Color color);
    void SetMaterial(std::shared_ptr<Material> material);

    /// Adds a point, unless the stroke has it already.
    bool OnDrawing(Vec2 mousePosition, bool isGuide);
    /// Lets the player's stroke fall.
    void OnDrawEnd();
    /// Sets the segments' thickness, in brush widths.
    void ChangeLineColliderSize(float size);
    void SetBoxColliderEnable(bool isEnable);
    void AddRigidbody();
    int GetColliderCount() const;
    /// Switching it off also erases it.
    void SetActive(bool isActive);

private:
    void AddSegment(Vec2 from, Vec2 to, bool isGuide);

    std::vector<Vec2> listPoint;
    std::vector<Ref<BoxCollider2D>> listCollider;
    Ref<LineRenderer> lineRenderer;
    float lineLength = 0;
    bool isPromptLineMove = false;
};

}  // namespace water_line
