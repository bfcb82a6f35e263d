/*
 * Sets up the services in two stages and hands them out through static accessors. Each service
 * accessor goes through Ready, which runs Init, so the core modules exist before they are
 * dereferenced; without a locator the core accessors use the spare modules and the others return
 * null. InitServices adds the ads on top, once. Ad results are only flagged when they arrive, and
 * Update runs the matching callback later.
 */
#include "games/number_merge/Root/services_manager.h"

#include "engine/services/store.h"
#include "games/number_merge/Root/data_modules.h"
#include "games/number_merge/Root/optional_modules.h"
#include "shell/ads/ads_all.h"

namespace Root {
namespace {

/// What the accessors hand out while there is no locator.
struct Fallback {
    // Must stay the first member: members are initialised in declaration order, and the two data
    // modules below take this pointer in their initialisers.
    std::shared_ptr<IJsonService> json = std::make_shared<TovrelModule>();
    std::shared_ptr<ITimeService> time = std::make_shared<TimeModule>();
    std::shared_ptr<IDataService> normal = std::make_shared<StashelModule>(json);
    std::shared_ptr<IDataService> secure = std::make_shared<SecureStashelModule>(json);
};

Fallback& Spare() {
    // Built at the first call and kept until the program ends, so references into it stay valid
    // between calls.
    static Fallback spare;
    return spare;
}

}  // namespace

// Null when there is no instance to be had. Otherwise Init has run on return, even if the
// component's Start has not, which is what lets the accessors dereference the core pointers
// unchecked.
ServicesManager* ServicesManager::Ready() {
    Ref<ServicesManager> instance = Instance();
    if (!instance) return nullptr;
    instance->Init();
    return instance.Get();
}

IDataService& ServicesManager::DataNormal() {
    auto* services = Ready();
    return services ? *services->m_DataNormal : *Spare().normal;
}

IDataService& ServicesManager::DataSecure() {
    auto* services = Ready();
    return services ? *services->m_DataSecure : *Spare().secure;
}

IJsonService& ServicesManager::Json() {
    auto* services = Ready();
    return services ? *services->m_Json : *Spare().json;
}

ITimeService& ServicesManager::Time() {
    auto* services = Ready();
    return services ? *services->m_Time : *Spare().time;
}

ITimeServer* ServicesManager::TimeServer() {
    auto* services = Ready();
    return services ? services->m_TimeServer.get() : nullptr;
}

// Null until InitServices has run with isShowAds set. The first such call decides: after one with
// false, a later one with true returns early and this stays null.
IAdsService* ServicesManager::Ads() {
    auto* services = Ready();
    return services ? services->m_Ads.get() : nullptr;
}

IAdsRewardService* ServicesManager::AdsReward() {
    auto* services = Ready();
    return services ? services->m_AdsReward.get() : nullptr;
}

IScoreService* ServicesManager::Score() {
    auto* services = Ready();
    return services ? services->m_Score.get() : nullptr;
}

IAnalyticABTestService* ServicesManager::ABTest() {
    auto* services = Ready();
    return services ? services->m_ABTest.get() : nullptr;
}

void ServicesManager::Init() {
    // Start, the accessors and SaveData all come through here. A second binding would replace the
    // modules and could leave references already handed out dangling.
    if (isInit) return;
    isInit = true;
    InitBindingInjection();
}

void ServicesManager::InitBindingInjection() {
    // Made before the data modules, which would otherwise be given an empty pointer.
    m_Json = std::make_shared<TovrelModule>();
    m_Time = std::make_shared<TimeModule>();
    m_DataNormal = std::make_shared<StashelModule>(m_Json);
    m_DataSecure = std::make_shared<SecureStashelModule>(m_Json);
}

void ServicesManager::InitServices(bool isShowAds, bool /*isHaveIAP*/, bool /*isHaveLeaderBoard*/) {
    Init();
    if (isInitAllServices) return;
    isInitAllServices = true;
    if (isShowAds) {
        m_Ads = std::make_shared<AdsMock>();
        m_Ads->Init(nullptr);
        m_AdsReward = std::make_shared<AdsRewardMock>();
        m_AdsReward->Init();
    }
    m_DataNormal->SetBool(SERVICE_FIRST_TIME, false);
    CheckActiveCheat();
}

void ServicesManager::CheckActiveCheat() {
    // An absent entry reads as false and nothing is written; a stored true is simply stored again.
    if (m_DataSecure->GetBool(IsActiveCheat, false)) SetActiveCheat();
}

void ServicesManager::SetActiveCheat() {
    m_DataSecure->SetBool(IsActiveCheat, true);
}

// The pointer is only tested, never dereferenced, so any object type will do. An empty action is
// skipped, since calling it would throw.
void ServicesManager::DoActionIfNotNull(const void* obj, const std::function<void()>& action) {
    if (obj && action) action();
}

void ServicesManager::SetWaitFullAdsClose(std::function<void()> closeCallback, std::function<void()> skipCallback) {
    // Drops a result flagged before these callbacks were set, so that an earlier ad cannot trigger
    // them.
    m_FullAdsState = FullAdsState::None;
    m_OnFullAdsFinish = std::move(closeCallback);
    m_OnFullAdsSkip = std::move(skipCallback);
}

void ServicesManager::Update() {
    if (m_FullAdsState == FullAdsState::None) return;
    // State and callback are both cleared before the call, so the callback may itself call
    // SetWaitFullAdsClose without its new setup being wiped afterwards. Each result runs once. If
    // Finish and then Skip are flagged before one update, only the skip callback runs.
    const FullAdsState state = std::exchange(m_FullAdsState, FullAdsState::None);
    auto& callback = state == FullAdsState::Finish ? m_OnFullAdsFinish : m_OnFullAdsSkip;
    if (auto run = std::exchange(callback, nullptr)) run();
}

bool ServicesManager::IsRewardLoaded() {
    return shell::AdsAll::Instance && shell::AdsAll::Instance->CheckVideoAvailable();
}

void ServicesManager::SaveData() {
    Init();
    m_DataNormal->Save();
    m_DataSecure->Save();
}

void ServicesManager::OnAppPause(bool paused) {
    if (paused) SaveData();
}

// Goes to the store directly, past both data modules.
void ServicesManager::ClearData() {
    Init();
    Saved().DeleteAll();
}

}  // namespace Root
