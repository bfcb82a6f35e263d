/*
 * Grows a stroke one point at a time: OnDrawing extends the visible line, and AddSegment lays a
 * thin box between the new point and the last one. The player's boxes stay disabled while the
 * stroke is drawn; OnDrawEnd enables them and gives the line's node a single body, so the whole
 * stroke falls in one piece. A hint's boxes are enabled triggers from the start, and
 * SetIsPromptLineMove turns them solid. Init must come before drawing, since without a line no
 * point is accepted.
 */
#include "games/water_line/play/game_line.h"

#include "engine/physics2d/physics2d.h"
#include "engine/render/line_renderer.h"
#include "games/water_line/base/event_dispatcher.h"
#include "games/water_line/base/game_configs.h"
#include "games/water_line/play/draw_line_manager.h"

namespace water_line {
namespace {

constexpr float kLengthPerUnit = 10;
constexpr float kMass = 2;
constexpr float kDrag = 1;

}  // namespace

LineRenderer& AddBrushLine(Node& parent, std::shared_ptr<Material> material, Color color) {
    auto& line = parent.AddChild("Line").Add<LineRenderer>();
    line.SetMaterial(std::move(material));
    line.SetTint(color);
    line.width = GameConfigs::PaintBrush_Width;
    line.repeatPerSegment = true;
    line.sortingOrder = kStrokeOrder;
    return line;
}

GameLine& GameLine::Create(std::shared_ptr<Material> lineMaterial, Color lineColor) {
    auto& line = Node::Create("LineParent").Add<GameLine>();
    line.Init(std::move(lineMaterial), lineColor);
    return line;
}

void GameLine::Init(std::shared_ptr<Material> lineMaterial, Color lineColor) {
    lineRenderer = AddBrushLine(node(), std::move(lineMaterial), lineColor);
    lineLength = 0;
}

// Only makes the boxes solid; a body has to be asked for separately through AddRigidbody.
void GameLine::SetIsPromptLineMove(bool value) {
    isPromptLineMove = value;
    for (const auto& collider : listCollider) collider->SetTrigger(!value);
}

void GameLine::SetColor(Color color) {
    if (lineRenderer) lineRenderer->SetTint(color);
}

void GameLine::SetMaterial(std::shared_ptr<Material> material) {
    if (lineRenderer) lineRenderer->SetMaterial(std::move(material));
}

bool GameLine::OnDrawing(Vec2 mousePosition, bool isGuide) {
    // Exact equality with any earlier point counts, not just with the last, so a stroke cannot
    // return to its very first point.
    if (!lineRenderer || std::ranges::find(listPoint, mousePosition) != listPoint.end()) return false;
    if (!isGuide) DrawLineManager::Instance->PlayPainBrushSound(true);
    listPoint.push_back(mousePosition);
    lineRenderer->points.push_back(WithZ(mousePosition));
    if (listPoint.size() >= 2) AddSegment(listPoint[listPoint.size() - 2], mousePosition, isGuide);
    return true;
}

void GameLine::AddSegment(Vec2 from, Vec2 to, bool isGuide) {
    const Vec2 span = to - from;
    const float length = glm::length(span);
    // From (0, 0) to (0.3, 0.4) the segment is 0.5 long, so lineLength grows by 5.
    lineLength += kLengthPerUnit * length;

    Node& segment = lineRenderer->node().AddChild("Collider");
    segment.SetPose(WithZ((from + to) / 2.0f), AngleAxis(std::atan2(span.y, span.x) * kRadToDeg, kForward));
    segment.SetTag(isGuide ? kHintTag : "LineCollider");
    // Until it is traced, a hint only answers the finger's ray: it must not stop water or shove a cup.
    auto& collider = segment.Add<BoxCollider2D>(Vec2{length, GameConfigs::PaintBrush_Width}).SetTrigger(isGuide);
    collider.SetEnabled(isGuide);
    listCollider.emplace_back(collider);

    // Carries this segment's length alone; a listener that wants the total has to add them up.
    if (!isGuide) Raise(EventNameList::Event_OnDrawingLine, kLengthPerUnit * length);
}

void GameLine::OnDrawEnd() {
    if (!lineRenderer) return;
    DrawLineManager::Instance->PlayPainBrushSound(false);
    SetBoxColliderEnable(true);
    AddRigidbody();
}

void GameLine::ChangeLineColliderSize(float size) {
    // Scales the brush's width, not the current thickness, so repeated calls do not build up and 1
    // restores it.
    for (const auto& collider : listCollider)
        collider->SetSize({collider->Size().x, size * GameConfigs::PaintBrush_Width});
}

void GameLine::SetBoxColliderEnable(bool isEnable) {
    for (const auto& collider : listCollider) collider->SetEnabled(isEnable);
}

void GameLine::AddRigidbody() {
    if (!lineRenderer || lineRenderer->node().Get<Body2D>()) return;
    lineRenderer->node()
        .Add<Body2D>()
        .SetMass(kMass)
        .SetDrag(kDrag)
        .SetMaterial(DrawLineManager::Instance->linePhy)
        .SetInterpolated();
}

int GameLine::GetColliderCount() const {
    return lineRenderer ? lineRenderer->node().ChildCount() : 0;
}

void GameLine::SetActive(bool isActive) {
    // The boxes are children of the line's node and go with it, so their list is emptied too.
    // Switching back on restores nothing: the stroke needs Init again, which also resets
    // lineLength.
    if (!isActive) {
        listPoint.clear();
        listCollider.clear();
        if (lineRenderer) lineRenderer->node().DestroyNow();
    }
    node().SetActive(isActive);
}

}  // namespace water_line
