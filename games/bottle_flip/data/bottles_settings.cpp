/*
 * Builds the bottle catalogue once, at the first call of Default, and answers lookups by walking
 * its lists. Types 22 to 24 sit in the premium list and the others in the shop list. The catalogue
 * says how a bottle is unlocked; whether it is unlocked is asked of the save record.
 */
#include "games/bottle_flip/data/bottles_settings.h"

#include <fmt/format.h>

namespace bottle_flip {

// Pads the number to two digits: type 7 gives bottle_flip/Bottles/bottle_07.
std::string BottleModelPath(int type) {
    return fmt::format("bottle_flip/Bottles/bottle_{:02}", type);
}

const BottlesSettings& BottlesSettings::Default() {
    static const BottlesSettings settings = [] {
        BottlesSettings made;
        auto add = [](std::vector<BottleData>& list, int type, EBottleGroupType group, bool social = false) {
            list.push_back({static_cast<EBottleType>(type), BottleModelPath(type), group, social});
        };
        // Only the social page can unlock a locked bottle of this group: gems buy nothing.
        for (int type : {0, 21, 25, 26}) add(made.bottleList, type, EBottleGroupType::ForCurrency, type != 0);
        // Added after the currency group because list order is display order: 0, 21, 25, 26, then
        // 1 to 20.
        for (int type = 1; type <= 20; ++type) add(made.bottleList, type, EBottleGroupType::ForAds);
        for (int type = 22; type <= 24; ++type) add(made.premiumBottleList, type, EBottleGroupType::Premium);
        return made;
    }();
    return settings;
}

const BottleData* BottlesSettings::GetBottleData(EBottleType type) const {
    for (const BottleData& data : bottleList) {
        if (data.bottleType == type) return &data;
    }
    for (const BottleData& data : premiumBottleList) {
        if (data.bottleType == type) return &data;
    }
    return nullptr;
}

// Searches the shop list alone, so a premium type gives Unknown.
EBottleGroupType BottlesSettings::GetBottleGroupType(EBottleType type) const {
    for (const BottleData& data : bottleList) {
        if (data.bottleType == type) return data.groupType;
    }
    return EBottleGroupType::Unknown;
}

// Counts the default bottle and the social ones too; a bottle without a saved state counts as
// locked.
bool BottlesSettings::IsAllBottleForMoneyUnlocked() const {
    for (const BottleData& data : bottleList) {
        if (data.groupType == EBottleGroupType::ForCurrency && !GameData::Instance().IsBottleUnlocked(data.bottleType))
            return false;
    }
    return true;
}

std::vector<BottleData> BottlesSettings::OfGroup(EBottleGroupType group) const {
    std::vector<BottleData> found;
    for (const BottleData& data : bottleList) {
        if (data.groupType == group) found.push_back(data);
    }
    return found;
}

}  // namespace bottle_flip
