#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "tests/support/test_app.h"

namespace water_line::testing {

/// Until the level waits for its first stroke, with the veil gone. Full-screen ads and the rating prompt are closed
/// on the way.
void WaitForDrawing(TestApp& app);
/// Press beside the first point, a move to each point, one a frame, and release.
void DrawStroke(TestApp& app, const std::vector<Vec2>& points);
/// As a player traces a drawn line: press on its first point, a move to each later point, one a frame, and release.
/// The stroke begins at the first move, so the piece up to the second point is not drawn.
void TraceByFinger(TestApp& app, const std::vector<Vec2>& points);
/// The selected level's hint, as the file has it.
std::vector<Vec2> HintOfThisLevel();
/// On the screen, the corner that the house ad takes during play.
Rect PlayAdCorner();
/// The names of the things of the level on show whose drawings reach into that corner.
std::vector<std::string> ThingsInThePlayAdCorner();
/// How often the analytics log holds this triple.
int CountEvents(const std::string& category, const std::string& action, const std::string& label);

}  // namespace water_line::testing
