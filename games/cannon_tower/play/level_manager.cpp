/*
 * Turns the saved level number into the sub-levels to play: how many there are, a ring pattern for
 * each, and how many hits its tower and its reward take. CreateNewLevel seeds the shared random
 * generator, then draws the count and the patterns from it in that order. The tier lists must be
 * filled first, by LoadPresets and, for gaps, FillMissingPresets. Afterwards CheckLevelClear moves
 * the current index on and the getters read the arrays at it.
 */
#include "games/cannon_tower/play/level_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/data_reader.h"
#include "engine/core/random.h"
#include "games/cannon_tower/data/prefs.h"
#include "games/cannon_tower/play/game_manager.h"

namespace cannon_tower {
namespace {

// Callers rely on max being excluded: R(0, size) is used directly as an index, and R(2, 4) means 2
// or 3.
int R(int min, int max) {
    return Random::Shared().Range(min, max);
}

}  // namespace

void LevelManager::Start() {
    if (!instance) instance = this;
}

void LevelManager::CreateNewLevel() {
    // A level repeats the same draws while flags and presets stay equal. An added, dropped or
    // reordered R call shifts the draws after it and so changes existing levels.
    Random::Shared().Seed(static_cast<uint64_t>(prefs::CurrentLevel()));
    CreateSubLevelCount();
    SetPatterns();
}

void LevelManager::CreateSubLevelCount() {
    // The copies are child nodes of this one, so clearing the vector alone would leave them in the
    // tree. A slot is null when there was no easy preset to fall back on.
    for (auto& copy : SelectedPatterns) {
        if (copy) copy->node().Destroy();
    }
    SelectedPatterns.clear();
    currentPatternNo = 0;
    const int level = prefs::CurrentLevel();
    if (Flags().isV15_Progression) {
        subLevelCount = level < 6 ? 2 : level <= 20 ? 3 : level <= 40 ? 4 : 5;
    } else if (level <= 10) {
        subLevelCount = 2;
    } else if (level <= 30) {
        subLevelCount = R(2, 4);
    } else {
        subLevelCount = R(2, 5);
    }
}

void LevelManager::SetPatterns() {
    const int level = prefs::CurrentLevel();
    const int n = subLevelCount;
    SelectedPatterns.assign(n, nullptr);
    HitValuesArray.assign(n, 0);
    RewardHitValuesArray.assign(n, 1);
    // Mix for the sub-levels after the first, from level 20 up. Below 30 it is half medium, half
    // easy; from 30 the second is medium, and below 40 the rest are hard. After that a draw of 0
    // to 9 decides: at level 45, 0-4 is medium, 5-7 hard and 8-9 expert; at level 60 the groups
    // are 0-3, 4-6 and 7-9.
    const auto later = [&](int i) -> Ref<PresetPattern> {
        if (level < 20) return GetMediumPattern();
        if (level < 30) return R(0, 2) != 0 ? GetMediumPattern() : GetEasyPattern(-1);
        if (level < 40) return i == 1 ? GetMediumPattern() : GetHardPattern();
        if (i == 1) return GetMediumPattern();
        const int a = R(0, 10);
        const int medium = level < 50 ? 4 : 3;
        const int hard = level < 60 ? 7 : 6;
        return a <= medium ? GetMediumPattern() : a <= hard ? GetHardPattern() : GetExpertPattern();
    };
    for (int i = 0; i < n; ++i) {
        if (level <= 1) {
            SelectedPatterns[i] = GetEasyPattern(i == 0 ? 0 : 1);
        } else if (level == 2) {
            // Uses indices 1-2 first, then 2-9, so the easy tier needs ten entries to offer them
            // all.
            SelectedPatterns[i] = GetEasyPattern(i == 0 ? R(1, 3) : R(2, 10));
        } else if (level < 10 || i == 0) {
            SelectedPatterns[i] = GetEasyPattern(-1);
        } else if (level < 20) {
            SelectedPatterns[i] = i == 1 ? GetEasyPattern(-1) : GetMediumPattern();
        } else {
            SelectedPatterns[i] = later(i);
        }
    }
    for (int i = 0; i < n; ++i) {
        HitValuesArray[i] = SelectedPatterns[i] ? SelectedPatterns[i]->HitCounter : 0;
        // Only the last sub-level has the chest: three sub-levels give 1, 1, 20.
        RewardHitValuesArray[i] = i == n - 1 ? kChestHits : 1;
    }
}

// The ring list is copied by value, so stamping or scaling the copy leaves the preset alone.
// HitCounter isn't carried over; the tier getters set it.
Ref<PresetPattern> LevelManager::CopyOf(const PresetPattern& preset, int stamp) {
    Node& copy = node().AddChild(preset.node().Name() + "(Clone)");
    auto& pattern = copy.Add<PresetPattern>();
    pattern.RingList = preset.RingList;
    for (Parts& ring : pattern.RingList) ring.rotationType = stamp;
    return pattern;
}

// Shortens the durations, dropping fractions. When an expert pick falls all the way back to an
// easy ring of 500, it becomes 475, then 458, then 448.
void LevelManager::Scale(PresetPattern& pattern, float factor) {
    for (Parts& ring : pattern.RingList) {
        ring.rotationDuration = static_cast<int>(static_cast<float>(ring.rotationDuration) * factor);
    }
}

Ref<PresetPattern> LevelManager::GetEasyPattern(int levelNumber) {
    if (EasyPatterns.empty()) return nullptr;
    // A number picks that preset, held to the last one (12 with ten presets gives index 9); a
    // negative one draws at random. The stamp follows: 0 for a chosen preset, 1 for a drawn one.
    const int index = levelNumber >= 0 ? std::min<int>(levelNumber, std::ssize(EasyPatterns) - 1)
                                       : R(0, static_cast<int>(EasyPatterns.size()));
    Ref<PresetPattern> copy = CopyOf(*EasyPatterns[index], levelNumber >= 0 ? 0 : 1);
    copy->HitCounter = R(38, 45);
    if (Flags().isV110_DiffTowerLength) copy->HitCounter += R(9, 18);
    return copy;
}

namespace {

/// One tier above another: a third of its picks fall back to the tier below, which runs a little faster.
template <class Lower>
Ref<PresetPattern> PickTier(LevelManager& manager, const std::vector<Ref<PresetPattern>>& presets, Lower lower,
                            float fallBackScale, int stamp, int hitsMin, int hitsMax, int extraMin, int extraMax,
                            const std::function<Ref<PresetPattern>(const PresetPattern&, int)>& copyOf,
                            const std::function<void(PresetPattern&, float)>& scale) {
    Ref<PresetPattern> copy;
    // The draw comes before the empty test, so it is used up either way. An empty tier always
    // falls back, and the fallback may itself fall further, down to easy.
    if (R(0, 3) != 0 && !presets.empty()) {
        copy = copyOf(*presets[R(0, static_cast<int>(presets.size()))], stamp);
    } else {
        copy = lower();
        if (!copy) return copy;
        scale(*copy, fallBackScale);
        for (Parts& ring : copy->RingList) ring.rotationType = stamp;
    }
    // Replaces the hits the lower tier drew, so the tower follows the tier asked for: medium ends
    // at 32 to 41, or 38 to 52 with the extra length.
    copy->HitCounter = R(hitsMin, hitsMax);
    if (Flags().isV110_DiffTowerLength) copy->HitCounter += R(extraMin, extraMax);
    (void)manager;
    return copy;
}

}  // namespace

Ref<PresetPattern> LevelManager::GetMediumPattern() {
    return PickTier(
        *this, MediumPatterns, [this] { return GetEasyPattern(-1); }, 0.95f, 2, 32, 42, 6, 12,
        [this](const PresetPattern& p, int s) { return CopyOf(p, s); }, Scale);
}

Ref<PresetPattern> LevelManager::GetHardPattern() {
    return PickTier(
        *this, HardPatterns, [this] { return GetMediumPattern(); }, 0.965f, 3, 25, 35, 4, 9,
        [this](const PresetPattern& p, int s) { return CopyOf(p, s); }, Scale);
}

Ref<PresetPattern> LevelManager::GetExpertPattern() {
    return PickTier(
        *this, ExpertPatterns, [this] { return GetHardPattern(); }, 0.98f, 4, 22, 31, 3, 7,
        [this](const PresetPattern& p, int s) { return CopyOf(p, s); }, Scale);
}

// Advances only if another sub-level follows. With three, the calls return false, false, true, and
// the index then stays at 2.
bool LevelManager::CheckLevelClear() {
    if (IsLastSubLevel()) return true;
    ++currentPatternNo;
    return false;
}

int LevelManager::CurrentHits() const {
    return currentPatternNo < std::ssize(HitValuesArray) ? HitValuesArray[currentPatternNo] : 0;
}

int LevelManager::CurrentRewardHits() const {
    return currentPatternNo < std::ssize(RewardHitValuesArray) ? RewardHitValuesArray[currentPatternNo] : 1;
}

// Appends to the tier lists as it reads, so a false result can still leave presets behind;
// FillMissingPresets then tops up what is short.
bool LevelManager::LoadPresets(Node& holder, LevelManager& manager, std::string_view text) {
    try {
        const auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            Log::Error("cannon_tower/patterns: not a JSON object");
            return false;
        }
        const std::pair<const char*, std::vector<Ref<PresetPattern>>*> tiers[] = {{"easy", &manager.EasyPatterns},
                                                                                  {"medium", &manager.MediumPatterns},
                                                                                  {"hard", &manager.HardPatterns},
                                                                                  {"expert", &manager.ExpertPatterns}};
        const DataReader file("cannon_tower/patterns.json");
        for (auto [name, list] : tiers) {
            const auto found = json.find(name);
            if (found == json.end() || !found->is_array()) continue;
            for (const auto& entry : *found) {
                if (!entry.is_object()) continue;
                auto& preset = holder.AddChild(file.Text(entry, "name", name)).Add<PresetPattern>();
                for (const auto& ring : file.List(entry, "rings")) {
                    if (!ring.is_object()) continue;
                    Parts parts;
                    const std::string marks = file.Text(ring, "parts", "");
                    // A short string leaves the remaining parts open and surplus characters are
                    // ignored: "0110" sets parts 1 and 2 only.
                    for (size_t k = 0; k < parts.partArray.size() && k < marks.size(); ++k) {
                        parts.partArray[k] = marks[k] == '1' ? 1 : 0;
                    }
                    parts.rotationDuration = file.Number(ring, "duration", 500, 1, 60000);  // hundredths of a second
                    preset.RingList.push_back(parts);
                }
                list->push_back(preset);
            }
        }
        const bool complete = manager.EasyPatterns.size() >= 10 && !manager.MediumPatterns.empty() &&
                              !manager.HardPatterns.empty() && !manager.ExpertPatterns.empty();
        if (!complete) Log::Error("cannon_tower/patterns: needs ten easy patterns and one of each other tier");
        return complete;
    } catch (const nlohmann::json::exception& error) {
        Log::Error(std::string("cannon_tower/patterns: ") + error.what());
        return false;
    }
}

void LevelManager::FillMissingPresets(Node& holder, LevelManager& manager) {
    // One plain ring with a single barrier keeps every tier playable.
    const auto plain = [&holder] {
        auto& preset = holder.AddChild("Plain").Add<PresetPattern>();
        Parts ring;
        // Six of 36 parts make a 60 degree barrier, leaving 300 degrees open.
        for (int k = 0; k < 6; ++k) ring.partArray[k] = 1;
        ring.rotationDuration = 500;
        preset.RingList.push_back(ring);
        return Ref<PresetPattern>(preset);
    };
    while (manager.EasyPatterns.size() < 10) manager.EasyPatterns.push_back(plain());
    for (auto* tier : {&manager.MediumPatterns, &manager.HardPatterns, &manager.ExpertPatterns}) {
        if (tier->empty()) tier->push_back(plain());
    }
}

}  // namespace cannon_tower
