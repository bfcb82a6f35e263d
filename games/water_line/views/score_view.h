#pragma once

#include <array>

#include "games/water_line/base/game_configs.h"
#include "games/water_line/ui/list_items.h"
#include "games/water_line/ui/overlays.h"

class ScaleTween;

namespace water_line {

class ItemTempData;

/// The result of a won level: its crowns, an offer for a video, and the ways on.
class ScoreView final : public GoldView, private RewardDisplays {
public:
    static constexpr auto kName = "ScoreView";

    void BindElement() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnOpen() override;
    void OnClose() override;

    /// Reveals that many crowns, one by one.
    void SetCrownCount(int crownCount);
    static void OnBtnRatingClick() { OpenStorePage(); }

private:
    void BindOffer();
    void RefreshStarNum(const Payload& /*unused*/ = {});
    Routine RevealCrowns(int crownCount);
    void OnBtnNextLevelClick();
    void OnBtnReStartClick();
    void OnBtnHomeClick();
    Routine CloseBehindTheVeil();

    void FillPool();
    void DrawOffer();
    void ShowOffer(RewardType type, const std::string& iconName);
    void OnViewVideo(const Payload& outcome);

    Ref<ui::Text> lblLevel;
    std::array<CrownItem, kMaxCrowns> crownArray;
    std::vector<Ref<ScaleTween>> crownTwns;
    Ref<ui::Text> lblStarNum;
    Ref<Node> groupVideoRewward;
    Ref<Node> objFree;  // shows what the offered item is worth
    Ref<ui::Text> lblRewardItemPrice;
    Ref<Node> RewardTurntable;

    bool isClickVideo = true;                 // the offer is paid once in the view's life
    std::vector<int> poolList;                // gold amounts or item ids, each as often as its weight
    ItemTempData* videoRewardItem = nullptr;  // null for an offer of gold
    int rewardGoldValue = 0;
};

}  // namespace water_line
