#pragma once

#include <string>

#include "engine/core/node.h"

namespace VornRate {

/// Counts confirmed game overs and, at the tenth of a version of the app, asks the player once for a rating.
class SnakeRateManager : public Component {
public:
    int opportunityCountBeforeCanRate = 10;
    int goodPreRating = 4;  // stars that count as a good rating
    std::string iTunesAppId;
    bool debug_forceCanRate = false;

    static inline Event<> onAskToRate;
    static inline Event<> afterRateOpportunity;
    static inline Ref<SnakeRateManager> instance;

    static constexpr const char* opportunityCount_saveKey = "RateManager_OpportunityCount2";
    static constexpr const char* lastVersion_saveKey = "RateManager_LastVersion2";
    static constexpr const char* alreadyAsked_saveKey = "RateManager_AlreadyAsked2";
    static constexpr const char* alreadyRated_saveKey = "RateManager_AlreadyRated2";

    static SnakeRateManager* Instance() { return instance.Get(); }

    void NotifyRateOpportunity();
    /// The pop-up has ended.
    void NotifyHandleAskRateEnd();
    /// Opens the app's page in the store.
    void Rate();

private:
    void Awake() override;
    void OnDestroy() override;
};

namespace Ads {

/// The end of every rating occasion is an interstitial occasion.
class InterstitialPlacementAfterRateOpportunity : public Component {
private:
    void Awake() override;
};

}  // namespace Ads

}  // namespace VornRate
