#pragma once

#include <array>

#include "games/water_line/base/game_configs.h"
#include "games/water_line/ui/list_items.h"
#include "games/water_line/ui/ui_mediator.h"

class ScaleTween;

namespace ui {
class Slider;
}

namespace water_line {

class MapElement;

/// What shows over a level: the line budget with its crowns, the pen, the last countdown, and home, restart and hint.
class PlayView final : public GoldView {
public:
    static constexpr auto kName = "PlayView";
    static inline Ref<PlayView> _current;

    void BindElement() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnOpen() override;

    void SetMap(MapElement& map);
    /// Counts 3, 2, 1 and then calls back, unless the level ends first.
    void OnOutTime(Action whenOver);
    /// Grants the level's hint, for a free one or for a video.
    void OnRewardPrompt();

private:
    void Awake() override { _current = this; }
    std::vector<std::pair<const char*, EventDispatcher::EventHandler>> ListenersWhileOpen();

    void OnDrawingLine(const Payload& length);
    void RefreshSlider();
    void OnPaintBrushRotation(const Payload& amount);
    void StartTouch(const Payload& point);
    void OnTouchPosition(const Payload& point);
    void EndTouch(const Payload& /*unused*/) { SetPaintBrushActive(false); }
    void SetPaintBrushActive(bool isActive);
    void SetFingerActive(const Payload& isActive);
    void OnRefreshGameState(const Payload& state);
    void SetBtnState(bool state);
    void StartPrompt();

    void OnClickPromptBtn();
    void OnClickHomeBtn();
    void OnClickRestartBtn();
    static void OnBtnSavePromptLineClick();

    Routine YieldOutTime();
    Routine DelayDestoryTsMask(float seconds);

    Ref<ui::Slider> sldLine;
    Ref<MapElement> nowMap;
    Ref<ui::Frame> crown2Node;
    Ref<ui::Frame> crown3Node;
    Ref<ui::Frame> rtfBg;
    Ref<ui::Frame> groupPaintBrush;
    Ref<ui::Image> picPen;
    Ref<ui::Button> btnSavePromptLine;
    std::array<CrownItem, kMaxCrowns> crownItem;
    Ref<ui::Button> btnPrompt;
    Ref<ui::Button> btnHome;
    Ref<ui::Button> btnRestart;
    Ref<ui::Text> lblSliderValue;
    Ref<ui::Text> lblLevel;
    Ref<Node> groupOutTime;
    Ref<ui::Text> lblOutTime;
    Ref<Node> finger;
    Ref<ScaleTween> tsMask;
    Ref<Node> mask;

    bool isCanClickBtn = false;
    float lineLength = 0;
    float maxLineLength = 0;
    // The pen rocks between these angles, and is on its way to the smaller while `isRight`.
    bool isRight = true;
    float minAngle = 315;
    float maxAngle = 340;
    RoutineHandle outTimeCoroutine;
    int outTime = 3;
    Action callBack;
};

/// The badge on the hint button: the number of free hints, or the video mark when there are none.
class ControlCountReWard final : public Component {
public:
    static constexpr auto GlassVideoCount = "GlassVideoCount";
    static inline Ref<ControlCountReWard> _current;

    Ref<Node> _CountReward;
    Ref<Node> _VideoReward;

    static int CountRewar();
    static void SetCountRewar(int value);
    void SetCount() const;

private:
    void Awake() override { _current = this; }
    void Start() override { SetCount(); }
};

}  // namespace water_line
