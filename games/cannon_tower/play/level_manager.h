#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace cannon_tower {

/// One ring of a pattern: 36 parts of ten degrees, 1 for a barrier.
struct Parts {
    std::array<int, 36> partArray{};
    int rotationType = 0;      // tier: 0 initial, 1 easy, 2 medium, 3 hard, 4 expert
    int rotationDuration = 0;  // hundredths of a second
};

/// The rings of one sub-level, innermost first.
class PresetPattern final : public Component {
public:
    int HitCounter = 0;
    std::vector<Parts> RingList;
};

/// Turns the level number into its sub-levels: their count, ring patterns, tower heights and reward hits.
class LevelManager final : public Component {
public:
    static inline Ref<LevelManager> instance;

    std::vector<Ref<PresetPattern>> EasyPatterns;
    std::vector<Ref<PresetPattern>> MediumPatterns;
    std::vector<Ref<PresetPattern>> HardPatterns;
    std::vector<Ref<PresetPattern>> ExpertPatterns;
    std::vector<Ref<PresetPattern>> SelectedPatterns;
    std::vector<int> HitValuesArray;
    std::vector<int> RewardHitValuesArray;
    int subLevelCount = 0;
    int currentPatternNo = 0;

    static constexpr int kChestHits = 20;

    void CreateNewLevel();
    void CreateSubLevelCount();
    void SetPatterns();
    Ref<PresetPattern> GetEasyPattern(int levelNumber);
    Ref<PresetPattern> GetMediumPattern();
    Ref<PresetPattern> GetHardPattern();
    Ref<PresetPattern> GetExpertPattern();
    bool CheckLevelClear();

    bool IsLastSubLevel() const { return currentPatternNo >= subLevelCount - 1; }
    int CurrentHits() const;
    int CurrentRewardHits() const;

    /// Reads the authored presets below `holder` from a data file; a damaged one is logged and gives none.
    static bool LoadPresets(Node& holder, LevelManager& manager, std::string_view text);
    /// Puts a plain pattern into every tier that has too few.
    static void FillMissingPresets(Node& holder, LevelManager& manager);

private:
    void Start() override;
    Ref<PresetPattern> CopyOf(const PresetPattern& preset, int stamp);
    static void Scale(PresetPattern& pattern, float factor);
};

}  // namespace cannon_tower
