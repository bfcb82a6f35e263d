#pragma once

#include <string>
#include <vector>

#include "games/water_line/ui/ui_mediator.h"

class TweenComponent;

namespace water_line {

/// The black veil behind which views switch and levels load.
class LoadMask final : public Component {
public:
    float addTime = 0.5f;
    float reduceTime = 0.3f;

    /// Fades in, runs the action at full black, and fades out. It replaces any action that is still pending.
    static void Load(Action action);
    /// Runs the pending action now.
    void RunCallBack();

private:
    void Update() override;

    static inline Ref<LoadMask> instance;
    Ref<ui::Image> picMask;
    Action callBack;
    bool isPlay = false;
    bool isAdd = false;
    float alpha = 1;
};

/// The puzzle's toast.
class TipsView final : public Component {
public:
    Ref<ui::Text> lblText;

    /// A text that follows another is hidden when the first one's time is up.
    static void ShowTips(std::string_view text);

private:
    Routine HideLater();

    static inline Ref<TipsView> instance;
};

/// The item types, and gold.
enum class RewardType { Flower, Water, Pen, Gold, Turntable };

/// A display for each kind of reward.
struct RewardDisplays {
    Ref<Node> objRewardFlower;
    Ref<Node> objRewardWater;
    Ref<Node> objRewardPen;
    Ref<Node> objRewardGold;
    Ref<ui::Image> picRewardFlower;
    Ref<ui::Image> picRewardWater;
    Ref<ui::Image> picRewardPen;
    Ref<ui::Text> lblRewardGoldValue;

    std::array<Ref<Node>, 4> Displays() const { return {objRewardFlower, objRewardWater, objRewardPen, objRewardGold}; }
    /// Fills in the display of that type and answers it; null when there is none.
    Node* Present(RewardType type, const std::string& iconName, int goldValue) const;
};

/// Presents something that was bought or won.
class RewardBoxView final : public Component, public RewardDisplays {
public:
    Ref<ui::Button> btnOk;

    static void Show(const std::string& iconName, RewardType rewardType, int goldValue, Action callBack = {});

private:
    void Start() override;
    void OnOk();

    static inline Ref<RewardBoxView> instance;
    Action callBack;
};

/// A text that floats up and is gone.
class GetGoldTween final : public Component {
public:
    static void Play(std::string_view text);
    void SetContext(std::string_view text) const;
    void PlayTween();

private:
    void Awake() override;

    std::vector<Ref<TweenComponent>> twns;
};

/// A bar whose image is as long as its value.
class ProcessItem final : public Component {
public:
    enum class Dir { H, V };

    Dir dir = Dir::H;
    Ref<ui::Image> image_process;
    float maxValue = 100;  // the length at 1

    float Process() const { return _process; }
    void SetValue(float value);

private:
    float _process = 0;
};

}  // namespace water_line
