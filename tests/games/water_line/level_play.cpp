/*
 * Plays a level by simulated touch and reads back what the tests compare. Strokes and hints are
 * lists of points in the drawing's units, and DrawingToScreen converts each one just before it is
 * pressed or moved to. WaitForDrawing has to come before a stroke, because it returns only once
 * the game is in its Start state.
 */
#include "tests/games/water_line/level_play.h"

#include "engine/render/sprite_renderer.h"
#include "engine/services/analytics.h"
#include "engine/ui/frame.h"
#include "games/water_line/data/json_records.h"
#include "games/water_line/level/map_element.h"
#include "games/water_line/play/draw_line_manager.h"
#include "games/water_line/play/game_control.h"
#include "shell/house_ads/my_ads.h"

namespace water_line::testing {

void WaitForDrawing(TestApp& app) {
    app.WaitUntil("a level that waits for a stroke", [&] {
        app.CloseAnyAd();
        // The prompt is closed inside the condition, so one that opens late, during the wait, is
        // dealt with as well.
        if (app.CanTap("CloseRate")) app.Tap("CloseRate");
        const auto* game = Node::FindComponent<GameControl>();
        return game && game->gameSte == GameState::Start && app.CanTap("BtnRestart");
    });
}

// The list must hold at least one point, since front() of an empty vector is undefined.
// HintOfThisLevel can return an empty one.
void DrawStroke(TestApp& app, const std::vector<Vec2>& points) {
    // A stroke begins at the first move, so the press may sit beside it.
    app.Press(DrawLineManager::DrawingToScreen(points.front()) + Vec2{0, 2});
    for (const Vec2 point : points) app.Move(DrawLineManager::DrawingToScreen(point));
    app.Release();
}

void TraceByFinger(TestApp& app, const std::vector<Vec2>& points) {
    app.Press(DrawLineManager::DrawingToScreen(points.front()));
    for (size_t i = 1; i < points.size(); ++i) app.Move(DrawLineManager::DrawingToScreen(points[i]));
    app.Release();
}

std::vector<Vec2> HintOfThisLevel() {
    auto hint = JsonControl::Instance().GetLinePrompt(MapControl::MapID());
    // Only the first line of the hint data is returned. A missing record or empty data gives an
    // empty vector.
    return hint && !hint->Data().empty() ? hint->Data().front() : std::vector<Vec2>{};
}

Rect PlayAdCorner() {
    return ui::FrameOf(*shell::MyAds::instance->_WERE_APP_APPEAR[shell::MyAds::_SHOW_TOP_RIGHT]).ScreenRect();
}

std::vector<std::string> ThingsInThePlayAdCorner() {
    const Rect corner = PlayAdCorner();
    std::vector<std::string> found;
    for (const MapElement* map : Node::FindComponents<MapElement>()) {
        if (!map->node().ActiveInTree()) continue;
        for (const SpriteRenderer* sprite : map->node().GetAllBelow<SpriteRenderer>()) {
            // The map lies at the origin of the drawing's units.
            const Bounds bounds = sprite->WorldBounds();
            const Rect onScreen{DrawLineManager::DrawingToScreen(XY(bounds.min)),
                                DrawLineManager::DrawingToScreen(XY(bounds.max))};
            if (onScreen.Overlaps(corner)) {
                found.push_back(sprite->node().Parent()->Name() + "/" + sprite->node().Name());
            }
        }
    }
    return found;
}

int CountEvents(const std::string& category, const std::string& action, const std::string& label) {
    int count = 0;
    for (const AnalyticsEvent& event : Analytics::Events()) {
        // Adds 1 only if all three fields match: "Level", "Lose", "3" leaves out a loss on level
        // 4.
        count += event.name == category && event.parameter == action && event.value == label;
    }
    return count;
}

}  // namespace water_line::testing
