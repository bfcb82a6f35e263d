#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace bottle_flip {

enum class EBottleType : int {
    BottleDefault = 0,
    Bottle1 = 1,
    Bottle2 = 2,
    Bottle3 = 3,
    Bottle4 = 4,
    Bottle5 = 5,
    Bottle6 = 6,
    Bottle7 = 7,
    Bottle8 = 8,
    Bottle9 = 9,
    Bottle10 = 10,
    Bottle11 = 11,
    Bottle12 = 12,
    Bottle13 = 13,
    Bottle14 = 14,
    Bottle15 = 15,
    Bottle16 = 16,
    Bottle17 = 17,
    Bottle18 = 18,
    Bottle19 = 19,
    Bottle20 = 20,
    Bottle21 = 21,
    BottlePremium1 = 22,
    BottlePremium2 = 23,
    BottlePremium3 = 24,
    Bottle22 = 25,
    Bottle23 = 26,
};
inline constexpr int kBottleTypeCount = 27;

/// The unlock state of one bottle.
struct BottleStateData {
    EBottleType bottleType = EBottleType::BottleDefault;
    bool isUnlocked = false;
    int adsShowed = 0;  // presses of the unlock button of a bottle unlocked by presses
};

/// Everything the game keeps between launches, as one JSON text in one store entry. One record per run of the app.
class GameData {
public:
    enum class TestGroupDimension : int { NoGroup = 0, TestGroupA = 1, TestGroupB = 2 };

    static constexpr const char* kSaveKey = "GameData_save_v001";

    /// The record; the first access loads or creates it.
    static GameData& Instance();
    /// Forgets the record of this run, so that the next access loads it again.
    static void Unload();

    // Stored, in this order.
    int Gems = 0;
    int CurrentLevel = 0;
    int GamesPlayed = 0;
    std::string LastDailyActivity;  // ISO 8601 local time with its offset
    bool isDailyUpdateNeeded = true;
    int OfflineLevel = 1;
    int LastMaxReward = 0;
    bool ConsentDialogShown = false;
    bool AnalyticsConsent = false;
    bool AdvertisingConsent = false;
    TestGroupDimension TestGroup = TestGroupDimension::NoGroup;
    bool vibroIsOn = true;
    std::vector<BottleStateData> bottlesStates;
    bool hasBottleStates = false;  // false until they are created or read

    bool SoundIsOn() const { return soundIsOn; }
    void SetSoundIsOn(bool value);
    EBottleType CurrentBottle() const { return currentBottle; }
    void SetCurrentBottle(EBottleType value);

    Event<> OnSoundStateChanged;
    Event<> OnCurrentBottleChanged;
    Event<int> OnAddGems;
    Event<int> OnDeductGems;
    Event<int> OnChangeGems;

    void Save() const;
    std::string ToJson() const;

    void AddGems(int amount);
    bool DeductGems(int amount);
    BottleStateData* GetBottleStateData(EBottleType type);
    bool IsBottleUnlocked(EBottleType type);
    void SetIsUnlockedBottle(EBottleType type, bool flag);
    void AllUnlockedBottle(bool flag);
    int IncreaseShowedAdsBottle(EBottleType type);
    void Init();
    static void Reset();
    void UpdateLastActivityTime();
    void IsDailyUpdateNeeded(bool flag);

    /// For tests and loading: reads a record; null when the text holds none ("null", empty); throws on bad JSON.
    static std::unique_ptr<GameData> Parse(const std::string& text);
    /// The local time now, as the record writes it.
    static std::string Now();

private:
    static std::unique_ptr<GameData> Load();
    void CreateBottleStates();
    void RepairBottleStates();

    bool soundIsOn = true;
    EBottleType currentBottle = EBottleType::BottleDefault;
    static std::unique_ptr<GameData> instance;
};

}  // namespace bottle_flip
