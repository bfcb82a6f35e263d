#pragma once

#include <optional>

#include "games/water_line/base/singletons.h"

namespace water_line {

/// The wallet's currencies.
enum class ItemType { Diamon, Gold };

/// The wallet and the count of plays.
class WaterGameManager : public SingletonClass<WaterGameManager> {
public:
    int Gold() const { return gold; }
    int Diamon() const { return diamon; }
    /// Adds the amount or, with `reset`, sets it. A result below zero is refused.
    bool DoConsume(ItemType currency, int amount, bool reset = false);

    static void SetGameTimes();
    static int GetGameTimes_Intersti();
    static void ClearGameTimes_Intersti();
    /// Whether the pacing tables would allow an interstitial now. It shows none: the shell paces the ads.
    bool CheckInterstitial();

private:
    int diamon = 0;
    int gold = 0;
    bool isFirstPlayThisTimes = true;
};

}  // namespace water_line
