/*
 * Debugging aids: a log listener that formats errors, a camera helper that outlines its view at a
 * chosen distance, and a trigger that logs contacts and recognises nodes by name.
 */
#include "games/water_line/tools/diagnostics.h"

#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "games/water_line/base/game_configs.h"

namespace water_line {

void LogEvent::Start() {
    Log::OnLine().Subscribe(*this, [](Log::Level type, std::string_view line) { HandleLog(line, {}, type); });
}

std::string LogEvent::HandleLog(std::string_view message, std::string_view stackTrace, Log::Level type) {
    // Other levels give an empty string, so a caller can test for empty to tell whether there was
    // an error.
    if (type != Log::Level::Error) return {};
    return fmt::format("condition = {0} \n stackTrace = {1} \n type = {2}", message, stackTrace, "Error");
}

void Cam::Start() {
    ca = node().Need<Camera>();
    const Vec3 left = ca->ViewportToWorld({0, 0, dis});
    const Vec3 right = ca->ViewportToWorld({1, 0, dis});
    // Placed at the height of the view's lower corners, so the angle is measured across the width
    // without any tilt from the camera's height.
    const Vec3 eye{node().Position().x, left.y, node().Position().z};
    Log::Info(fmt::format("{}", AngleBetween(left - eye, right - eye)));

    // The camera stops drawing the layer its outline is on, so only other cameras can show it.
    ca->layers &= ~LayerBit(kDebugLayer);
    outline = node().AddChild("Outline").SetLayer(kDebugLayer).Add<LineRenderer>();
    outline->worldSpace = true;
    outline->SetTint(Color::Hex(0xFFFF00));
}

void Cam::Update() {
    outline->points.clear();
    // The first corner is repeated to close the outline.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}, Vec2{0, 0}})
        outline->points.push_back(ca->ViewportToWorld(WithZ(corner, dis)));
}

void TriggerMoment::Awake() {
    if (objName != ObjName::None) node().SetName(std::string(NameOf(objName)));
}

bool TriggerMoment::IsPlayer(const Node& other) {
    // Matches any part of the name, so a node with a prefix or suffix around it counts too.
    return other.Name().find(NameOf(ObjName::Player)) != std::string::npos;
}

bool TriggerMoment::IsEnemy(const Node& other) {
    return other.Name().find(NameOf(ObjName::Enemy)) != std::string::npos;
}

void TriggerMoment::OnTriggerBegin3D(const Contact3D& hit) {
    Note("enter", hit);
}

void TriggerMoment::OnTriggerStay3D(const Contact3D& hit) {
    Note("stay", hit);
}

void TriggerMoment::OnTriggerEnd3D(const Contact3D& hit) {
    Note("exit", hit);
}

void TriggerMoment::Note(std::string_view phase, const Contact3D& hit) const {
    if (isEnableLog) Log::Info(fmt::format("{}: trigger {}: {}", TypeName(), phase, hit.node.Name()));
}

}  // namespace water_line
