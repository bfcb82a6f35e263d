#pragma once

#include <string>
#include <vector>

#include "games/bottle_flip/data/game_data.h"

namespace bottle_flip {

enum class EBottleGroupType : int { Unknown = 0, ForCurrency = 1, ForAds = 2, Premium = 3 };

/// One bottle of the catalogue.
struct BottleData {
    EBottleType bottleType = EBottleType::BottleDefault;
    std::string bottleKastel;  // template path of its model
    EBottleGroupType groupType = EBottleGroupType::Unknown;
    bool isInstagram = false;  // unlocked by a visit to the social page
};

/// The bottle catalogue: which model each bottle has and how it is unlocked.
struct BottlesSettings {
    std::vector<BottleData> bottleList;  // the shop's bottles, in display order
    std::vector<BottleData> premiumBottleList;

    /// The game's own catalogue.
    static const BottlesSettings& Default();

    /// Null when the type is in neither list.
    const BottleData* GetBottleData(EBottleType type) const;
    EBottleGroupType GetBottleGroupType(EBottleType type) const;
    bool IsAllBottleForMoneyUnlocked() const;
    /// The bottles of one group, in catalogue order.
    std::vector<BottleData> OfGroup(EBottleGroupType group) const;
};

/// The template path of a bottle's model.
std::string BottleModelPath(int type);

}  // namespace bottle_flip
