/*
 * Runs the display over a level while the player draws. SetMap resets it for a new map, and
 * drawing events then add to the line length, which drives the slider, the percentage and the
 * crowns, and also rocks the pen. Touch events move and show the pen. Hints come from a stored
 * count of free ones or from a video. When the game enters End or WinLVL, the routines stop and
 * the buttons are locked until the next opening.
 */
#include "games/water_line/views/play_view.h"

#include "engine/animation/tween_components.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "games/water_line/base/common_tools.h"
#include "games/water_line/data/item_temp_data_module.h"
#include "games/water_line/data/level_data_module.h"
#include "games/water_line/data/player_prefs_tools.h"
#include "games/water_line/data/water_game_manager.h"
#include "games/water_line/level/map_element.h"
#include "games/water_line/play/draw_line_manager.h"
#include "games/water_line/play/game_control.h"
#include "games/water_line/ui/overlays.h"
#include "games/water_line/ui/water_ui_manager.h"
#include "shell/ads/ads_all.h"

namespace water_line {
namespace {

constexpr int kFreeHints = 3;
constexpr int kCountdownSeconds = 3;
// Multiplied by the amount in a drawing or rotation event, so an amount of 5 turns the pen 10
// degrees.
constexpr float kSwingPerLength = 2;  // degrees
// Where the heart that opens a level may be, in canvas units.
constexpr Vec2i kHeartMin{-400, -500};
constexpr Vec2i kHeartMax{400, 400};

}  // namespace

void PlayView::BindElement() {
    GoldView::BindElement();
    sldLine = FindComponet<ui::Slider>("LineSlider");
    rtfBg = FindComponet<ui::Frame>("LineSlider");
    crown2Node = FindComponet<ui::Frame>("picCrown2Node");
    crown3Node = FindComponet<ui::Frame>("picCrown3Node");
    groupPaintBrush = FindComponet<ui::Frame>("GroupPaintBrush");
    picPen = FindComponet<ui::Image>("picPen");
    lblSliderValue = FindComponet<ui::Text>("lblSliderValue");
    lblLevel = FindComponet<ui::Text>("lblLevel");
    groupOutTime = FindElement("GroupOutTime");
    lblOutTime = FindComponet<ui::Text>("lblOutTime");
    finger = FindElement("picFinger");
    tsMask = FindComponet<ScaleTween>("MashHeartView");
    mask = FindElement("Mask");

    btnPrompt = BindButton("BtnPrompt", [this] { OnClickPromptBtn(); });
    btnHome = BindButton("BtnHome", [this] { OnClickHomeBtn(); });
    btnSavePromptLine = BindButton("BtnSavePromptLine", &OnBtnSavePromptLineClick);
    btnRestart = BindButton("BtnRestart", [this] { OnClickRestartBtn(); });
    // Read once, at binding; a later change of the flag does not show or hide the button.
    btnSavePromptLine->node().SetActive(DrawLineManager::Instance->isRecordLinePoint);

    for (int i = 0; i < kMaxCrowns; ++i) {
        crownItem[i].objItem = FindElement(fmt::format("CrownItem{}", i + 1));
        crownItem[i].objCronwIcon = FindElement(fmt::format("picCrownIcon{}", i + 1));
    }
    ListenToGold();
}

// OnRegister and OnUnRegister both walk this list, so an event added here is also removed again.
// The handlers are built anew on each call, so StopListening is given an equal handler and not the
// same object.
std::vector<std::pair<const char*, EventDispatcher::EventHandler>> PlayView::ListenersWhileOpen() {
    return {{EventNameList::Event_OnDrawingLine, {*this, &PlayView::OnDrawingLine}},
            {EventNameList::Event_TouchPosition, {*this, &PlayView::OnTouchPosition}},
            {EventNameList::Event_StartTouch, {*this, &PlayView::StartTouch}},
            {EventNameList::Event_EndTouch, {*this, &PlayView::EndTouch}},
            {EventNameList::Event_RotatePaint, {*this, &PlayView::OnPaintBrushRotation}},
            {EventNameList::Event_OnShowPromptFinger, {*this, &PlayView::SetFingerActive}},
            {EventNameList::Event_RefreshGameState, {*this, &PlayView::OnRefreshGameState}}};
}

void PlayView::OnRegister() {
    for (const auto& [name, handler] : ListenersWhileOpen()) Listen(name, handler);
}

void PlayView::OnUnRegister() {
    for (const auto& [name, handler] : ListenersWhileOpen()) StopListening(name, handler);
}

void PlayView::OnOpen() {
    GoldView::OnOpen();
    SetBtnState(true);
    // Must come before StartRoutine below, or it would stop the new mask routine along with those
    // left from an earlier opening.
    StopAllRoutines();
    WaterGameManager::SetGameTimes();
    WaterGameManager::Instance().CheckInterstitial();
    picPen->sprite = LoadIcon(SelectedIcon(ItemTempType::Pen));

    Random& random = Random::Cosmetic();
    mask->SetLocalPosition(Vec3{random.Range(kHeartMin.x, kHeartMax.x), random.Range(kHeartMin.y, kHeartMax.y), 0})
        .SetActive(true);
    tsMask->Restart();
    // Waits for the tween's delay as well as its duration, so the mask is not hidden in the middle
    // of the animation.
    StartRoutine(DelayDestoryTsMask(tsMask->delay + tsMask->duration));
}

Routine PlayView::DelayDestoryTsMask(float seconds) {
    co_await Seconds(seconds);
    mask->SetActive(false);
}

void PlayView::SetMap(MapElement& map) {
    // A countdown left from the previous level must not call back into this one.
    outTimeCoroutine.Stop();
    lblSliderValue->SetText("100%");
    SetFingerActive(false);
    groupOutTime->SetActive(false);
    sldLine->SetValue(1);
    lineLength = 0;
    const LevelDataItem& level = map.LevelData();
    lblLevel->SetText(fmt::format("Level {0}", level.Data().Level));
    SetPaintBrushActive(false);
    nowMap = map;

    // Each marker sits where the emptying bar passes its limit.
    maxLineLength = level.CrownLimit(LevelDataItem::kBudgetKey);
    for (const auto& [marker, crowns] : {std::pair{crown2Node, 2}, std::pair{crown3Node, 3}}) {
        // With a budget of 200 and a three-crown limit of 50, the share is 1 - 50/200 = 0.75, and
        // RefreshSlider sets the same 0.75 once 50 has been drawn. A budget of zero or less puts
        // both markers at the full width instead of dividing by it.
        const float share = maxLineLength > 0 ? Clamp01(1 - level.CrownLimit(crowns) / maxLineLength) : 1;
        marker->SetAnchoredPosition({share * rtfBg->Size().x, marker->node().LocalPosition().y});
    }
    for (const CrownItem& crown : crownItem) crown.objCronwIcon->SetActive(true);
}

void PlayView::OnDrawingLine(const Payload& length) {
    lineLength += std::any_cast<float>(length);
    RefreshSlider();
    // The same payload serves as the swing, so the pen rocks in step with the length just drawn.
    OnPaintBrushRotation(length);
}

void PlayView::RefreshSlider() {
    // Drawing 50 of 200 leaves 0.75, shown as 75%. Past the budget the share stays at 0, and
    // without a budget the bar stays full. The percentage is cut, not rounded: 0.999 reads 99%.
    const float share = maxLineLength > 0 ? std::max((maxLineLength - lineLength) / maxLineLength, 0.0f) : 1;
    sldLine->SetValue(share);
    lblSliderValue->SetText(fmt::format("{}%", TruncateToInt(share * 100)));

    // Crowns are only switched off here; SetMap brings them back. A line exactly as long as a
    // limit still keeps its crown. Passing the two-crown limit takes the third crown too, whatever
    // its own limit is, and the first crown is never taken.
    const bool overTwo = lineLength > nowMap->LevelData().CrownLimit(2);
    if (overTwo) crownItem[1].objCronwIcon->SetActive(false);
    if (overTwo || lineLength > nowMap->LevelData().CrownLimit(3)) crownItem[2].objCronwIcon->SetActive(false);
}

void PlayView::OnPaintBrushRotation(const Payload& amount) {
    const float swing = kSwingPerLength * std::any_cast<float>(amount);
    // Brings the angle into one turn so that it can be compared with the bounds: -40 counts as
    // 320.
    const float before = Repeat(groupPaintBrush->node().LocalEuler().z, 360);
    // From 320 with a swing of 10, the way down gives 310, which is held at 315.
    const float angle = isRight ? std::max(before - swing, minAngle) : std::min(before + swing, maxAngle);
    groupPaintBrush->node().SetLocalEuler({0, 0, angle});
    // Going down, the pen turns round on reaching minAngle; going up, it already turns within one
    // degree of maxAngle, at 339 with the default bounds.
    isRight = isRight ? angle > minAngle : angle >= maxAngle - 1;
}

void PlayView::StartTouch(const Payload& point) {
    // Place the pen before showing it, so it does not flash up where the last stroke ended.
    OnTouchPosition(point);
    SetPaintBrushActive(true);
}

void PlayView::OnTouchPosition(const Payload& point) {
    groupPaintBrush->SetAnchoredPosition(std::any_cast<Vec2>(point));
}

void PlayView::SetPaintBrushActive(bool isActive) {
    groupPaintBrush->node().SetActive(isActive);
}

void PlayView::SetFingerActive(const Payload& isActive) {
    // The payload must hold exactly a bool, or the cast throws. Callers in this class pass a plain
    // bool, which is wrapped on the way in.
    finger->SetActive(std::any_cast<bool>(isActive));
    if (finger->Active()) finger->Need<ScaleTween>().Restart();
}

void PlayView::OnRefreshGameState(const Payload& state) {
    const auto entered = std::any_cast<GameState>(state);
    if (entered != GameState::End && entered != GameState::WinLVL) return;
    // This also drops a running countdown, whose callback is then not called.
    StopAllRoutines();
    SetFingerActive(false);
    SetBtnState(false);
    mask->SetActive(false);
}

void PlayView::SetBtnState(bool state) {
    // The flag backs up the disabled buttons: the home and restart handlers and StartPrompt check
    // it themselves.
    isCanClickBtn = state;
    for (const auto& button : {btnHome, btnRestart, btnPrompt}) button->SetInteractable(state);
}

void PlayView::OnOutTime(Action whenOver) {
    groupOutTime->SetActive(true);
    callBack = std::move(whenOver);
    outTime = kCountdownSeconds;
    lblOutTime->SetNumber(outTime);
    if (node().ActiveInTree()) outTimeCoroutine = StartRoutine(YieldOutTime());
}

Routine PlayView::YieldOutTime() {
    // Starting from 3, the label changes to 2, 1 and 0 at one-second steps, and the callback comes
    // right after the 0.
    while (outTime > 0) {
        co_await Seconds(1);
        lblOutTime->SetNumber(--outTime);
    }
    // Cleared before the callback, which runs inside this routine: a SetMap reached from there
    // would otherwise stop the routine that is calling it.
    outTimeCoroutine = {};
    groupOutTime->SetActive(false);
    // Runs a copy, so the callback may start another countdown and thereby replace callBack while
    // it is still executing.
    if (const Action action = callBack) action();
}

void PlayView::OnClickPromptBtn() {
    // A hint already showing comes first, so a second press costs neither a free hint nor a video.
    if (GameControl::Instance()->isShowPromptLine) {
        TipsView::ShowTips("Draw line follow green line !");
    } else if (ControlCountReWard::CountRewar() > 0) {
        ControlCountReWard::SetCountRewar(ControlCountReWard::CountRewar() - 1);
        // The badge does not watch the stored count and has to be told to redraw.
        ControlCountReWard::_current->SetCount();
        OnRewardPrompt();
    } else if (shell::AdsAll::Instance->CheckVideoAvailable()) {
        // Only starts the video. The hint itself is granted by OnRewardPrompt, which is public for
        // that purpose.
        shell::AdsAll::Instance->ShowVideo();
    } else {
        TipsView::ShowTips(GameConfigs::Tips_NoneVideo);
    }
}

void PlayView::OnRewardPrompt() {
    StartPrompt();
    LevelDataItem::PromptLvl();
}

void PlayView::StartPrompt() {
    if (!isCanClickBtn) return;
    SetFingerActive(false);
    // From here on the hint button only shows the tip, until the flag is cleared, as going home
    // does.
    GameControl::Instance()->isShowPromptLine = true;
    DrawLineManager::Instance->StartPrompt();
    CommonTools::PlayButtonSound();
}

void PlayView::OnClickHomeBtn() {
    if (!isCanClickBtn) return;
    GameControl::Instance()->isShowPromptLine = false;
    GoHome();
}

void PlayView::OnClickRestartBtn() {
    if (!isCanClickBtn) return;
    shell::AdsAll::Instance->ShowInterstitial();
    CommonTools::PlayButtonSound();
    ToCloseMenu();
    GameControl::Instance()->RestartGame();
}

void PlayView::OnBtnSavePromptLineClick() {
    DrawLineManager::Instance->SavePromptLineData();
}

int ControlCountReWard::CountRewar() {
    // Until a count has been stored, this reads as the 3 free hints.
    return PlayerPrefsTools::GetInt(GlassVideoCount, kFreeHints);
}

void ControlCountReWard::SetCountRewar(int value) {
    PlayerPrefsTools::SetData(GlassVideoCount, value);
}

void ControlCountReWard::SetCount() const {
    const int count = CountRewar();
    _CountReward->SetActive(count > 0);
    // The exact opposite of the line before, so one of the two marks shows at a time; a negative
    // count is treated like zero.
    _VideoReward->SetActive(count <= 0);
    if (count > 0) _CountReward->GetBelow<ui::Text>(Search::All)->SetNumber(count);
}

}  // namespace water_line
