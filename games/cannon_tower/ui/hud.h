#pragma once

#include <functional>
#include <vector>

#include "engine/core/curve.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace cannon_tower {

/// The screens' offsets are given for a 360-wide canvas; ours is 1080 wide.
inline constexpr float kUiScale = 3;

/// The overlay during play: dots, level, hit count, score, gems, the fire button's bar and the fever banner.
class HUD_Manager final : public Component {
public:
    static inline Ref<HUD_Manager> instance;

    Ref<ui::Text> LevelNumberText;
    int hitCount = 0;
    int rewardHitCount = 1;
    Ref<ui::Text> scoreText;
    Ref<ui::Text> gemText;
    Ref<ui::Text> FeverText;
    std::vector<Ref<Node>> DotsList;
    Ref<Node> FireBallBarObj;
    Vec3 DefaultPosFireBallBtn;
    /// Makes a near-miss popup, with its effect, under the parent it is given.
    std::function<Node&(Node& parent)> NearMissKastel;
    Color FeverTextStartColor = kWhite;
    Color FeverTextEndColor = kWhite;
    Curve FeverAnimCurve;
    int finalHitNum = 0;
    int hitAnimCounter = 0;

    void EnableScreen(bool _isEnable);
    void CreateDots();
    void SetHitCountValues();
    void BallHit(int _decreaseNumber);
    void UpdateHitText();
    int GetHitCount() const { return hitCount; }
    void UpdateScoreText();
    void UpdateGemText();
    void StartHitLabelAnim(int _tempHitNumb);
    void SetHitTextAnim();
    void SetFireBallBarObj(bool _isEnable);
    void DisableFireBallBtn();
    void GenerateNearMissObj(Vec3 _pos, int _score);
    void ActivateFeverText(bool _isActivate);

private:
    void Start() override;
    void ShowOnBase(long long value);
};

/// The popup after a fail: continue by video, or end the run.
class CountinueScreen final : public Component {
public:
    static inline Ref<CountinueScreen> instance;

    Ref<ui::Image> CircleFill;
    float counter = 0;
    Ref<Node> VideoAdObj;
    Ref<ui::Text> scoreText;
    Ref<ui::Text> BestScoreText;

    void EnablePopup(bool isEnable);
    void FillComplete();
    void CountinueBtnClick();
    void RewardBallFire();
    void CloseBtn();
    void AdShowSuccess(bool _isSuccess);

private:
    void Start() override;
};

/// After the last sub-level: on to the next level.
class LevelClearScreen final : public Component {
public:
    static inline Ref<LevelClearScreen> instance;

    Ref<ui::Text> LevelClearText;
    Ref<ui::Text> scoreText;
    Ref<ui::Text> BestScoreText;
    Ref<ui::Button> RateBtn;
    Ref<ui::Button> LeaderboardBtn;

    void EnableObj(bool isEnable);
    void NextLevelBtn();
    void MainMenuBtn();
    void RateBtnClick();

private:
    void Start() override;
};

/// A small notice, shown before the boss sub-level in one variant.
class Popup final : public Component {
public:
    enum class PopUpEnum { None, ReadyForBossLevel };
    static inline Ref<Popup> instance;

    PopUpEnum popUpEnum = PopUpEnum::None;
    Ref<Node> ReadyBossObj;

    void EnableObj(bool _isEnable, PopUpEnum _popupEnum);
    void DisableObj();
    void OkBtn() { DisableObj(); }
    void BossLevelBtnClick();

private:
    void Start() override;
};

/// The near-miss popup: its words and the score gained, with the effect that raises and fades them.
Node& NearMissTemplate(Node& parent);

/// Writes the best score of the score shown, and gives the label's text.
std::string UpdateBest(int64_t score);

}  // namespace cannon_tower
