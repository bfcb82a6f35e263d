/*
 * Turns touches into drawn lines, shows a level's hint and replays it as a guide. The first
 * movement of a touch makes a line, clear segments are added to it, and lifting the finger keeps
 * it in `listLine`, throws it away or trades it for the hint. The first stroke that counts asks
 * the game to let the water flow. Points are kept in drawing coordinates, which are world
 * positions less `kMainCameraX`. `ClearAll` removes the lines and resets the state for another
 * round.
 */
#include "games/water_line/play/draw_line_manager.h"

#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/frame.h"
#include "engine/ui/pointer.h"
#include "games/water_line/base/game_configs.h"
#include "games/water_line/base/play_sound_manager.h"
#include "games/water_line/data/level_data_module.h"
#include "games/water_line/level/map_element.h"
#include "games/water_line/play/flow_object.h"
#include "games/water_line/play/game_control.h"
#include "games/water_line/ui/water_ui_manager.h"

namespace water_line {
namespace {

constexpr Color kBlockedColor{1, 0, 0, 1};
constexpr Color kHintColor{0, 1, 0, 1};
// A stroke therefore takes about 50 frames, however long it is.
constexpr float kReplayStep = 0.02f;  // of a stroke, each frame
constexpr float kReplayPause = 0.5f;
constexpr auto kReplayRoutine = "ShowLineProcess";
constexpr auto kSoundRoutine = "YieldCloseSound";

Vec2 CanvasPoint(Vec2 screenPoint) {
    return ui::FrameOf(WaterUIManager::Instance()->root()).FromScreen(screenPoint).value_or(Vec2{});
}

// Nodes that the pen may cross without being stopped.
bool LetsThePenThrough(const Node& node) {
    return node.Name() == "top" || node.Name() == kCupAreaName || node.Tag() == kParticleTag;
}

}  // namespace

// `DrawingToScreen` adds the same offset back, so the two must change together.
Vec2 DrawLineManager::ScreenToDrawing(Vec2 screenPoint) {
    return XY(Camera::Main()->ScreenToWorld(WithZ(screenPoint))) - Vec2{kMainCameraX, 0};
}

Vec2 DrawLineManager::DrawingToScreen(Vec2 point) {
    return XY(Camera::Main()->WorldToScreen({point.x + kMainCameraX, point.y, 0}));
}

void DrawLineManager::Awake() {
    Instance = this;
    isRecordLinePoint = false;
    // This is not a drawn line but the red segment that shows where the pen is blocked; it needs
    // two points, the last good one and the finger.
    lineRenderer = AddBrushLine(node(), lineMaterial, kBlockedColor);
    lineRenderer->points.resize(2);
    lineRenderer->node().SetActive(false);
}

void DrawLineManager::SetIsDrawLineEnable(bool value) {
    isDrawLineEnable = value;
    if (value) return;
    // A stroke cut off halfway is kept in `listLine`, so that its length counts and `ClearAll` can
    // remove it.
    if (currentLineRenderer) listLine.push_back(std::exchange(currentLineRenderer, nullptr));
    // `lastPoint` is set only during a touch, so listeners get no end event when no pen was down.
    if (lastPoint) LiftPen();
}

void DrawLineManager::Update() {
    if (isDrawLineEnable) OnPhoneUpdate();
}

void DrawLineManager::OnPhoneUpdate() {
    if (Input::Touches().empty()) return;
    // Further fingers are ignored.
    const Touch& touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began) {
        BeginTouch(touch.finger, touch.position);
    } else if (touch.phase == TouchPhase::Moved && !stopHolding) {
        OnTouch(touch.position);
    } else if (touch.IsOver() && !stopHolding) {
        OnTouchEnd();
    }
}

void DrawLineManager::OnWindowUpdate() {
    if (Input::PointerDown()) {
        BeginTouch(0, Input::PointerPosition());
    } else if (Input::PointerHeld() && !stopHolding) {
        OnTouch(Input::PointerPosition());
    } else if (Input::PointerUp() && !stopHolding) {
        OnTouchEnd();
    }
}

void DrawLineManager::BeginTouch(int finger, Vec2 touchPos) {
    if (ui::IsPointerOverUi(finger)) {
        // Marks the whole touch: `OnTouch` and `OnTouchEnd` ignore it even if the finger slides
        // off the interface later.
        isTouchUI = true;
    } else {
        OnTouchStart(touchPos);
    }
}

void DrawLineManager::OnTouchStart(Vec2 touchPos) {
    isTouchUI = false;
    // Ends the guide's replay, together with the `StopRoutine` below, as soon as the player draws.
    isOperaPaint = false;
    isFirstPoint = true;
    StopRoutine(kReplayRoutine);
    isTriggerPromptLine = false;
    // The hint has to be solid during a touch, or the rays in `IsBlocked` could not find it.
    SetPromptLineColliderEnable(true);
    isCollider = false;
    stopHolding = false;
    Raise(EventNameList::Event_StartTouch, CanvasPoint(touchPos));
    lastPoint = ScreenToDrawing(touchPos);
}

void DrawLineManager::OnTouch(Vec2 touchPos) {
    if (isTouchUI) return;
    // Made on movement and not on touch, so a mere tap leaves no line behind.
    if (!currentLineRenderer) currentLineRenderer = GetLine(lineMaterial, lineColor);
    const Vec2 point = ScreenToDrawing(touchPos);
    lineFX->SetPosition(WithZ(point)).SetActive(true);

    if (lastPoint) {
        if (point != *lastPoint) {
            isCollider = IsBlocked(*lastPoint, point);
            lineRenderer->node().SetActive(isCollider);
            if (isCollider) {
                lineRenderer->points = {WithZ(*lastPoint), WithZ(point)};
            } else {
                currentLineRenderer->OnDrawing(point, false);
                isFirstPoint = false;
            }
        }
        Raise(EventNameList::Event_TouchPosition, CanvasPoint(touchPos));
    }
    // While the way is blocked the last good point stays, and each new position is tested from
    // there. With the last good point at (0, 0) and a wall at x = 2, a finger at (3, 0) shows the
    // red segment, and going back to (1, 0) draws again. Before the first segment is drawn the
    // start follows the finger instead, so a stroke begun at an obstacle can get away from it.
    if (!isCollider || isFirstPoint) lastPoint = point;
}

// The first hit that is not let through decides. A hint not yet traced does not block but is noted
// as touched; once traced, it blocks like other things.
bool DrawLineManager::IsBlocked(Vec2 from, Vec2 to) {
    for (const RayHit2D& hit : Physics2D::RaycastAll(from, to - from, glm::distance(from, to), {.startInside = true})) {
        const Node& other = hit.collider->node();
        if (LetsThePenThrough(other)) continue;
        // Looking at the front line is enough, since `PromptLineAddRigidbody` marks all hint lines
        // together.
        const bool isUntracedHint =
            other.Tag() == kHintTag && !listPromptLine.empty() && !listPromptLine.front()->IsPromptLineMove();
        // Stays set for the rest of the stroke, so one touch of the hint is enough.
        isTriggerPromptLine |= isUntracedHint;
        return !isUntracedHint;
    }
    return false;
}

void DrawLineManager::OnTouchEnd() {
    if (isTouchUI) return;
    LiftPen();

    // Taken out of the member first, so that the next touch starts a line of its own.
    const Ref<GameLine> stroke = std::exchange(currentLineRenderer, nullptr);
    const bool hasSegments = stroke && stroke->GetColliderCount() > 0;
    const bool tracedHint = stroke && isTriggerPromptLine;
    if (hasSegments || tracedHint) CheckFlowing();

    // The player's stroke is dropped and the hint lines become the real ones, whether or not the
    // stroke has segments.
    if (tracedHint) {
        stroke->node().DestroyNow();
        PromptLineAddRigidbody();
        return;
    }
    // Between touches an untraced hint is only a picture, so its colliders go off again.
    SetPromptLineColliderEnable(false);
    if (hasSegments) {
        stroke->OnDrawEnd();
        listLine.push_back(stroke);
    } else if (stroke) {
        stroke->node().DestroyNow();
    }
}

void DrawLineManager::LiftPen() {
    lastPoint.reset();
    isCollider = false;
    lineRenderer->node().SetActive(false);
    Raise(EventNameList::Event_EndTouch);
    lineFX->SetActive(false);
}

GameLine& DrawLineManager::GetLine(std::shared_ptr<Material> material, Color color) {
    GameLine& line = GameLine::Create(std::move(material), color);
    line.node().SetName(std::to_string(indexxx++));
    return line;
}

void DrawLineManager::CheckFlowing() {
    if (isFirstDrawLine) RequestState(GameState::Flowing);
    isFirstDrawLine = false;
}

void DrawLineManager::StartPrompt() {
    // A hint already on show is left alone, which also keeps traced lines from being drawn twice.
    if (!listPromptLine.empty()) return;
    linePromptJsonData = JsonControl::Instance().GetLinePrompt(MapControl::MapID());
    if (linePromptJsonData) ShowPromptLine();
}

void DrawLineManager::ShowPromptLine() {
    for (const std::vector<Vec2>& stroke : linePromptJsonData->Data()) {
        GameLine& line = GetLine(virturMaterual, kHintColor);
        for (const Vec2 point : stroke) line.OnDrawing(point, true);
        listPromptLine.emplace_back(line);
        // Scales the colliders while the line is just a hint; `PromptLineAddRigidbody` puts them
        // back to 1.
        line.ChangeLineColliderSize(GameConfigs::PaintBrush_Width_PromptScale);
    }
}

void DrawLineManager::SetPromptLineColliderEnable(bool isEnable) {
    for (const auto& line : listPromptLine) {
        // Switching off skips traced lines, because these have become solid parts of the level.
        if (isEnable || !line->IsPromptLineMove()) line->SetBoxColliderEnable(isEnable);
    }
}

void DrawLineManager::PromptLineAddRigidbody() {
    for (const auto& line : listPromptLine) {
        line->ChangeLineColliderSize(1);
        line->SetColor(lineColor);
        line->SetMaterial(lineMaterial);  // it holds water now, so it loses its gaps
        line->SetIsPromptLineMove(true);
        line->AddRigidbody();
    }
}

void DrawLineManager::StopPrompt() {
    // `ShowLineProcess` runs only while this is true and a touch clears it, so removing the hint
    // also makes a new replay possible.
    isOperaPaint = true;
    for (const auto& line : std::exchange(listPromptLine, {})) {
        if (line) line->node().Destroy();
    }
}

bool DrawLineManager::IsGuideLine() {
    const LevelDataItem* level = Module<LevelDataModule>().GetSelectLevelData();
    return level && level->Data().guide == 1;
}

bool DrawLineManager::ShowGuide() {
    if (!IsGuideLine()) return false;
    // Has to come before the routine, which ends at once without the hint's data.
    StartPrompt();
    StartRoutine(ShowLineProcess(), kReplayRoutine);
    return true;
}

Routine DrawLineManager::ShowLineProcess() {
    if (!linePromptJsonData) co_return;
    // Held by the routine itself, as `linePromptJsonData` can be replaced while it waits.
    const JsonLinesPrompt::Strokes strokes = linePromptJsonData->Data();
    while (true) {
        for (const std::vector<Vec2>& stroke : strokes) {
            if (stroke.size() < 2 || !isOperaPaint) continue;
            Raise(EventNameList::Event_StartTouch, CanvasPoint(DrawingToScreen(stroke.front())));
            float share = 0;
            // Moves straight from the first point to the last, passing over those between. The
            // share is tested after the move, so the final step can end slightly beyond 1.
            do {
                share += kReplayStep;
                Raise(EventNameList::Event_TouchPosition,
                      CanvasPoint(DrawingToScreen(Lerp(stroke.front(), stroke.back(), share))));
                Raise(EventNameList::Event_RotatePaint, Random::Cosmetic().Value());
                co_await NextFrame{};
            } while (share <= 1);
        }
        if (!isOperaPaint) co_return;
        Raise(EventNameList::Event_EndTouch, true);
        // This is also what keeps the loop from spinning without a wait when no stroke has two
        // points.
        co_await Seconds(kReplayPause);
    }
}

float DrawLineManager::GetAllLineLength() const {
    float length = 0;
    for (const auto& line : listLine) length += line ? line->LineLength() : 0;
    return length;
}

float DrawLineManager::GetPathLength(const std::vector<Vec2>& data) {
    float length = 0;
    // (0, 0), (3, 4), (3, 10) gives 5 + 6 = 11; fewer than two points give 0.
    for (size_t i = 1; i < data.size(); ++i) length += glm::distance(data[i - 1], data[i]);
    return length;
}

void DrawLineManager::ClearAll() {
    StopAllRoutines();
    // Stopping the routines also stops `YieldCloseSound`, which would have cleared this flag; left
    // set, it would keep the brush silent.
    isSoundPlaying = false;
    for (const auto& line : std::exchange(listLine, {})) {
        if (line) line->node().Destroy();
    }
    StopPrompt();
    isFirstDrawLine = true;
    isTriggerPromptLine = false;
    lineRenderer->node().SetActive(false);
}

void DrawLineManager::PlayPainBrushSound(bool isPlay) {
    if (!clip) clip = PlaySoundManager::GetClip("PaintBrush");
    if (!isPlay) {
        PlaySoundManager::DestroyAudio(audioSource);
        // Otherwise the old timer could clear the flag in the middle of a later sound.
        StopRoutine(kSoundRoutine);
        isSoundPlaying = false;
    } else if (clip && !isSoundPlaying) {
        // Held for the length of the clip, so repeated calls while drawing do not pile up sounds.
        isSoundPlaying = true;
        audioSource = PlaySoundManager::Instance->PlayAudio(clip, 1);
        StartRoutine(YieldCloseSound(clip.Length()), kSoundRoutine);
    }
}

Routine DrawLineManager::YieldCloseSound(float seconds) {
    co_await Seconds(seconds);
    isSoundPlaying = false;
}

void DrawLineManager::SavePromptLineData() const {
    // `Awake` switches recording off, so nothing is saved unless the flag is set afterwards.
    if (!isRecordLinePoint) return;
    JsonLinesPrompt record;
    record.name = std::to_string(MapControl::MapID());
    for (const auto& line : listLine) {
        auto& points = record.lines.emplace_back().points;
        for (const Vec2 point : line->Points()) points.push_back(JsonTools::GetJsonStringForVector2(point));
    }
    JsonTools::SaveJsonData(record);
}

}  // namespace water_line
