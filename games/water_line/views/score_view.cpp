/*
 * Shows the result of a level and offers a prize for a video. Opening it clears the game, builds a
 * weighted pool of prizes and draws one; SetCrownCount is called separately and reveals the crowns
 * one by one. The drawn prize stays in videoRewardItem, or in rewardGoldValue when that is null,
 * until OnViewVideo pays it out. The next and restart buttons set the game going first and close
 * the view after a short delay.
 */
#include "games/water_line/views/score_view.h"

#include "engine/animation/tween_components.h"
#include "engine/core/scenes.h"
#include "engine/ui/graphic.h"
#include "games/water_line/base/asset_paths.h"
#include "games/water_line/base/common_tools.h"
#include "games/water_line/base/play_sound_manager.h"
#include "games/water_line/data/level_data_module.h"
#include "games/water_line/data/shop_data_module.h"
#include "games/water_line/play/game_control.h"
#include "games/water_line/ui/water_ui_manager.h"
#include "shell/ads/ads_all.h"
#include "shell/house_ads/my_ads.h"
#include "shell/prompts/my_rate.h"

namespace water_line {
namespace {

constexpr float kCrownInterval = 0.2f;
constexpr float kFanfareDelay = 0.3f;
constexpr float kCloseDelay = 0.5f;
constexpr int kLevelsBetweenRatings = 5;
/// Keeps a damaged table from filling the memory.
constexpr int kGreatestWeight = 1000;

}  // namespace

void ScoreView::BindElement() {
    GoldView::BindElement();
    lblLevel = FindComponet<ui::Text>("lblLevel");
    lblStarNum = FindComponet<ui::Text>("lblStarValue");
    for (int i = 0; i < kMaxCrowns; ++i) {
        crownArray[i] = {FindElement(fmt::format("CrownItem{}", i + 1)),
                         FindElement(fmt::format("picCrownBg{}", i + 1)),
                         FindElement(fmt::format("picCrown{}", i + 1))};
    }
    // RevealCrowns picks from this list by crown index, so the tweens of the crowns must be the
    // first ones found, in crown order.
    for (ScaleTween* tween : node().GetAllBelow<ScaleTween>(Search::All)) crownTwns.emplace_back(tween);
    BindOffer();

    BindButton("btnNextLevel", [this] { OnBtnNextLevelClick(); });
    BindButton("btnReStart", [this] { OnBtnReStartClick(); });
    BindButton("btnHome", [this] { OnBtnHomeClick(); });
    BindButton("btnLevel", [this] { SwitchTo(AssetsMgr::LevelView); });
    BindButton("AddGold", [this] { SwitchTo(AssetsMgr::ShopView); });
    BindButton("btnShop", [this] { SwitchTo(AssetsMgr::ShopView); });
    BindButton("btnVideoReward", [] {});
    ListenToGold();
    // The pass is recorded just after the view has opened.
    Listen(EventNameList::Event_RefreshLevelItem, {*this, &ScoreView::RefreshStarNum});
}

void ScoreView::BindOffer() {
    groupVideoRewward = FindElement("GroupVideoReward");
    objRewardGold = FindElement("RewardGold");
    lblRewardGoldValue = FindComponet<ui::Text>("lblRewardGoldValue");
    objRewardWater = FindElement("RewardWater");
    picRewardWater = FindComponet<ui::Image>("picRewardWater");
    objRewardFlower = FindElement("RewardFlower");
    picRewardFlower = FindComponet<ui::Image>("picRewardFlower");
    objRewardPen = FindElement("RewardPen");
    picRewardPen = FindComponet<ui::Image>("picRewardPen");
    RewardTurntable = FindElement("RewardTurntable");
    objFree = FindElement("GroupFree");
    lblRewardItemPrice = FindComponet<ui::Text>("lblRewardItemPrice");
}

void ScoreView::OnRegister() {
    Listen(EventNameList::OnViewVideo, {*this, &ScoreView::OnViewVideo});
}

void ScoreView::OnUnRegister() {
    StopListening(EventNameList::OnViewVideo, {*this, &ScoreView::OnViewVideo});
}

void ScoreView::OnOpen() {
    GoldView::OnOpen();
    GameControl::Instance()->ClearGame();
    lblLevel->SetText(fmt::format("Level {0}", Module<LevelDataModule>().NowSelectLevel()));
    RefreshStarNum();
    // Rebuilt at each opening because the items owned may have changed. DrawOffer reads the pool
    // and must follow.
    FillPool();
    DrawOffer();
    RestartTweens();
    shell::MyAds::instance->Show(shell::MyAds::_SHOW_MIDLE_RIGHT);
}

void ScoreView::OnClose() {
    // Going with the scene, it must not bring a slot back onto the next one.
    if (!Scenes::IsUnloading()) shell::MyAds::instance->Show(shell::MyAds::_SHOW_TOP_RIGHT);
    GoldView::OnClose();
}

// The payload is not used; OnOpen calls this directly, without one.
void ScoreView::RefreshStarNum(const Payload&) {
    lblStarNum->SetText(
        fmt::format("{}/{}", GameControl::Instance()->StarNum(), Module<LevelDataModule>().AllLevelStarNum()));
}

void ScoreView::SetCrownCount(int crownCount) {
    for (const CrownItem& crown : crownArray) crown.objCronwIcon->SetActive(false);
    // Capped because the count becomes an index into crownArray. A count of 0 reveals nothing, but
    // the fanfare still plays.
    StartRoutine(RevealCrowns(std::min(crownCount, kMaxCrowns)));
}

Routine ScoreView::RevealCrowns(int crownCount) {
    // Three crowns appear after about 0.2, 0.4 and 0.6 seconds, and the fanfare follows at about
    // 0.9.
    for (int i = 0; i < crownCount; ++i) {
        co_await Seconds(kCrownInterval);
        crownArray[i].objCronwIcon->SetActive(true);
        PlaySoundManager::Instance->PlayAudio("GetCrown", 1);
        crownTwns.at(i)->Restart();
    }
    co_await Seconds(kFanfareDelay);
    PlaySoundManager::Instance->PlayAudio("LevelPassed", 1);
}

void ScoreView::OnBtnNextLevelClick() {
    const int level = Module<LevelDataModule>().NowSelectLevel();
    // True for levels 6, 11, 16 and so on; level 1 also leaves a remainder of 1 and is kept out by
    // the second test. When the rating prompt may not show, the interstitial takes its turn.
    if (level % kLevelsBetweenRatings == 1 && level >= 2 && shell::MyRate::GetInstance()->_isCanShowRate()) {
        shell::MyRate::GetInstance()->Show();
    } else {
        shell::AdsAll::Instance->ShowInterstitial();
    }
    CommonTools::PlayButtonSound();
    // Without a next game the view stays open, so the player can still choose another button.
    if (GameControl::Instance()->NextGame()) StartRoutine(CloseBehindTheVeil());
}

void ScoreView::OnBtnReStartClick() {
    shell::AdsAll::Instance->ShowInterstitial();
    CommonTools::PlayButtonSound();
    GameControl::Instance()->RestartGame();
    StartRoutine(CloseBehindTheVeil());
}

void ScoreView::OnBtnHomeClick() {
    GameControl::Instance()->isShowPromptLine = false;
    GoHome();
}

Routine ScoreView::CloseBehindTheVeil() {
    // The ad slot moves at once, not after the wait; OnClose later asks for the same position
    // again.
    shell::MyAds::instance->Show(shell::MyAds::_SHOW_TOP_RIGHT);
    co_await Seconds(kCloseDelay);
    ToCloseMenu();
}

void ScoreView::FillPool() {
    // Keyed by prize, so if a prize has several rows, the last one sets its weight instead of
    // adding to it.
    std::map<int, int> weights;
    // Once there are no items left to win, the prizes are amounts of gold; before that they are
    // item ids. DrawOffer reads the pool by the same test, so the two must run under the same
    // answer.
    if (CommonTools::IsGetAllItem()) {
        for (const auto& row : Tables().GetVideoReward_GoldModelInstance().GetAllElements())
            weights[row.Gold] = row.Probability;
    } else {
        for (const auto& row : Tables().GetVideoReward_ItemModelInstance().GetAllElements()) {
            const ItemTempData* item = Module<ItemTempDataModule>().GetDataByID(row.ItemId);
            // Owned items drop out, except the turntable, which can be won repeatedly. Ids without
            // item data are skipped, so DrawOffer can use its lookup unchecked.
            if (item && (!item->IsHave() || item->Type() == ItemTempType::Turntable))
                weights[row.ItemId] = row.Probability;
        }
    }
    // Each prize goes in as many times as its weight: weights 3 and 1 make four entries, three of
    // them the first prize. Zero and negative weights add none.
    poolList.clear();
    for (const auto& [prize, weight] : weights)
        poolList.insert(poolList.end(), std::clamp(weight, 0, kGreatestWeight), prize);
}

void ScoreView::DrawOffer() {
    groupVideoRewward->SetActive(!poolList.empty());
    // There must be at least one entry to pick from.
    if (poolList.empty()) return;
    const std::vector<int> shuffled = CommonTools::RandomList(poolList);
    const int drawn = Random::Shared().Pick(shuffled);

    const ShopItemData* shopRow = nullptr;
    if (CommonTools::IsGetAllItem()) {
        // Null is what marks a gold offer for OnViewVideo.
        videoRewardItem = nullptr;
        rewardGoldValue = drawn;
        ShowOffer(RewardType::Gold, {});
    } else {
        videoRewardItem = Module<ItemTempDataModule>().GetDataByID(drawn);
        // Relies on RewardType and ItemTempType giving the same number to the same kind of item;
        // OnViewVideo makes the same cast.
        ShowOffer(static_cast<RewardType>(videoRewardItem->Type()), videoRewardItem->Data().Icon);
        if (videoRewardItem->Type() != ItemTempType::Turntable)
            shopRow = Module<ShopDataModule>().GetDataByItemID(drawn);
    }
    // Gold and the turntable never get a shop row, so this group is hidden for them.
    objFree->SetActive(shopRow != nullptr);
    if (shopRow) lblRewardItemPrice->SetNumber(shopRow->data.Price);
}

void ScoreView::ShowOffer(RewardType type, const std::string& iconName) {
    const Node* shown = Present(type, iconName, rewardGoldValue);
    for (const auto& display : Displays()) display->SetActive(display == shown);
    RewardTurntable->SetActive(type == RewardType::Turntable);
}

void ScoreView::OnViewVideo(const Payload& outcome) {
    // An outcome counts only after a click made here, since other views listen to the same event.
    // Clearing the flag keeps a second outcome from paying again.
    if (!IsReward(outcome) || !isClickVideo || !groupVideoRewward->Active()) return;
    isClickVideo = false;
    // Holds its own reference to the group instead of this view, because the reward box may call
    // it later.
    const auto hideOffer = [offer = groupVideoRewward] { offer->SetActive(false); };
    if (!videoRewardItem) {
        WaterGameManager::Instance().DoConsume(ItemType::Gold, rewardGoldValue);
        RewardBoxView::Show({}, RewardType::Gold, rewardGoldValue, hideOffer);
    } else if (videoRewardItem->Type() == ItemTempType::Turntable) {
        // No reward box appears on this path, so the offer is hidden right away.
        hideOffer();
        LoadMask::Load([] { OpenView(AssetsMgr::TurntableView); });
    } else {
        // Ownership is set before the box opens; the box's callback merely hides the offer.
        videoRewardItem->SetIsHave(true);
        RewardBoxView::Show(videoRewardItem->Data().Icon, static_cast<RewardType>(videoRewardItem->Type()), 0,
                            hideOffer);
    }
}

}  // namespace water_line
