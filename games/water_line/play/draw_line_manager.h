#pragma once

#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "games/water_line/data/json_records.h"
#include "games/water_line/play/game_line.h"

namespace water_line {

/// Turns the first finger's moves into strokes, and shows, replays and solidifies the level's hint.
class DrawLineManager final : public Component {
public:
    static inline Ref<DrawLineManager> Instance;

    PhysicsMaterial linePhy;
    std::shared_ptr<Material> lineMaterial;
    std::shared_ptr<Material> virturMaterual;  // of a hint
    /// Follows the finger while it draws.
    Ref<Node> lineFX;
    Color lineColor = kBlack;
    /// For level design: lets the strokes be saved as the map's hint.
    bool isRecordLinePoint = false;

    bool IsDrawLineEnable() const { return isDrawLineEnable; }
    /// A stroke that this cuts short counts towards the length, but never becomes solid.
    void SetIsDrawLineEnable(bool value);

    // The steps of a touch, at points on the screen.
    void OnTouchStart(Vec2 touchPos);
    void OnTouch(Vec2 touchPos);
    void OnTouchEnd();
    /// The per-frame step for a mouse, in place of the one for a finger.
    void OnWindowUpdate();

    /// Shows the map's hint, unless it shows already.
    void StartPrompt();
    void StopPrompt();
    static bool IsGuideLine();
    /// On a guide level, shows the hint and has the pen trace it until the player touches the screen.
    bool ShowGuide();

    float GetAllLineLength() const;
    static float GetPathLength(const std::vector<Vec2>& data);
    void ClearAll();
    void SavePromptLineData() const;
    void PlayPainBrushSound(bool isPlay);

    static Vec2 ScreenToDrawing(Vec2 screenPoint);
    static Vec2 DrawingToScreen(Vec2 point);

private:
    void Awake() override;
    void Update() override;
    void OnPhoneUpdate();
    void BeginTouch(int finger, Vec2 touchPos);
    void LiftPen();
    bool IsBlocked(Vec2 from, Vec2 to);
    GameLine& GetLine(std::shared_ptr<Material> material, Color color);
    void CheckFlowing();
    void ShowPromptLine();
    void SetPromptLineColliderEnable(bool isEnable);
    void PromptLineAddRigidbody();
    Routine ShowLineProcess();
    Routine YieldCloseSound(float seconds);

    std::vector<Ref<GameLine>> listLine;
    Ref<GameLine> currentLineRenderer;
    std::vector<Ref<GameLine>> listPromptLine;
    bool stopHolding = true;  // until the scene's first touch
    bool isFirstPoint = true;
    bool isDrawLineEnable = false;
    bool isFirstDrawLine = true;
    std::optional<Vec2> lastPoint;
    bool isCollider = false;         // the last move was blocked
    Ref<LineRenderer> lineRenderer;  // shows a blocked move
    bool isTouchUI = false;
    bool isTriggerPromptLine = false;
    int indexxx = 0;
    std::optional<JsonLinesPrompt> linePromptJsonData;
    bool isOperaPaint = true;  // the guide's replay may run
    AudioClip clip;
    bool isSoundPlaying = false;
    Ref<AudioSource> audioSource;
};

}  // namespace water_line
