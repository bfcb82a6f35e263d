/*
 * Plays all eight games so that a data folder fills with their progress, then opens a second app
 * on that folder, spoils one game's stored values and plays that game again. Two things are asked:
 * the game still runs and can be left, and what the other seven keep reads the same as before.
 * `Games` is the one table behind the playing, the spoiling and the comparing, so a key added
 * there takes part in the last two at once. With the four entries of `kDamages` this makes 32
 * cases.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "tests/app/ways_out.h"

namespace {

enum class Kind { Int, Float, Text };

// The kind goes with the game's entry, not with the key alone: `BestScore` is text for CannonTower
// and an integer for BallSnake. It decides which getter and setter of the store are used.
struct StoredValue {
    const char* key;
    Kind kind;
};

/// What each game keeps, as it names it.
struct GameSave {
    const char* name;
    const char* tile;
    std::vector<StoredValue> values;
};

// Built at the first call and kept until the program ends, so pointers to its elements stay good
// in the cases, and `Progress` can tell a game by its address.
const std::vector<GameSave>& Games() {
    static const std::vector<GameSave> games = {
        {"TowerDescent",
         "PlayBallDown",
         {{"curr_level", Kind::Int},
          {"scores", Kind::Int},
          {"quality_test", Kind::Int},
          {"first_start_day", Kind::Text},
          {"init_ads_delay", Kind::Float}}},
        {"CannonTower",
         "PlayFireBall",
         {{"BestScore", Kind::Text},
          {"CurrentLevel", Kind::Int},
          {"Gem", Kind::Int},
          {"FirstDateTime", Kind::Text},
          {"LastDateTime", Kind::Text},
          {"FirstTimeGameOpen", Kind::Int},
          {"NearMissCounter", Kind::Int},
          {"QualityControl", Kind::Int},
          {"SkinSet", Kind::Int},
          {"SelectedOnce_DefaultSkin", Kind::Int},
          {"Unlock_Cannon_DefaultSkin", Kind::Int}}},
        {"WaterLine",
         "PlayWaterBall",
         {{"MaxUnLockLevel_", Kind::Int},
          {"NowSelectLevel_", Kind::Int},
          {"Player_Gold_", Kind::Int},
          {"UnlockLevelStarNum", Kind::Int},
          {"GameTimes_Intersti", Kind::Int},
          {"LevelCrownCount_1_", Kind::Int},
          {"LevelEnterLevel_1_", Kind::Int},
          {"Level_1_EnterNum", Kind::Int},
          {"Level_1_SucceedNum", Kind::Int},
          {"Player_IsHave_1", Kind::Int},
          {"Player_Select_Flower_ID_", Kind::Int},
          {"Player_Select_Pen_ID_", Kind::Int},
          {"Player_Select_Water_ID_", Kind::Int}}},
        {"NumberMerge",
         "PlayMerger13",
         {{"01e2cae9435e5555feac57fe2713ac34", Kind::Text}, {"3ebcbd5f091684fad7b5bcdfcbfe023e", Kind::Text}}},
        {"BallSnake",
         "PlaySnake",
         {{"BestScore", Kind::Int},
          {"Mute", Kind::Int},
          {"AdsManager_FirstInterstitial8", Kind::Int},
          {"TenjinManager_GamePlayedCount", Kind::Int}}},
        {"BottleFlip", "PlayBootle", {{"GameData_save_v001", Kind::Text}}},
        {"HoopFlap",
         "PlayPevvyDunk",
         {{"Best Score", Kind::Int},
          {"Last Score", Kind::Int},
          {"Games Played", Kind::Int},
          {"Best Swish Count", Kind::Int},
          {"Highest Hoop Streak", Kind::Int},
          {"Highest Swish Streak", Kind::Int},
          {"Total Hoops In Endless", Kind::Int},
          {"Total Hoops Passed", Kind::Int},
          {"Total Swishes", Kind::Int},
          {"Time Played", Kind::Float}}},
        {"RisingShield", "PlayVaulto", {{"attempt", Kind::Int}, {"best", Kind::Int}}},
    };
    return games;
}

/// One way in which a stored value goes bad.
struct Damage {
    const char* name;
    int integer;
    float real;
    std::string (*text)(const std::string& value);
};

// Numbers at or near the edges of their types: adding one to `INT_MAX` or negating `INT_MIN`
// overflows, a NaN fails every ordered comparison, and the text `-1e999` is beyond a double. For
// texts, CutShort alone depends on what was stored; the other three replace it whatever it was.
const Damage kDamages[] = {
    {"CutShort", -1, -0.5f, [](const std::string& value) { return value.substr(0, value.size() / 2); }},
    {"Garbage", -987'654'321, std::numeric_limits<float>::quiet_NaN(),
     [](const std::string&) { return std::string("\x01\xff{\"[:,\x7f}]\"", 11); }},
    {"Huge", INT_MAX, std::numeric_limits<float>::infinity(),
     [](const std::string&) { return std::string(100'000, '9'); }},
    {"Least", INT_MIN, -std::numeric_limits<float>::max(), [](const std::string&) { return std::string("-1e999"); }},
};

void Spoil(Store& store, const StoredValue& value, const Damage& damage) {
    switch (value.kind) {
        case Kind::Int: return store.SetInt(value.key, damage.integer);
        case Kind::Float: return store.SetFloat(value.key, damage.real);
        case Kind::Text: return store.SetString(value.key, damage.text(store.GetString(value.key)));
    }
}

/// The other games' values, for what they keep.
std::vector<std::string> Progress(const Store& store, const GameSave& except) {
    std::vector<std::string> progress;
    for (const GameSave& game : Games()) {
        // Compares addresses, so `except` must be an element of `Games()` itself; a copy of it
        // would not be left out.
        if (&game == &except) continue;
        for (const StoredValue& value : game.values) {
            // A missing value reads as -1 or "none", so one that disappears during the play, or is
            // newly written, changes its line unless it equals that default.
            const auto number = value.kind == Kind::Int     ? std::to_string(store.GetInt(value.key, -1))
                                : value.kind == Kind::Float ? std::to_string(store.GetFloat(value.key, -1))
                                                            : store.GetString(value.key, "none");
            progress.push_back(fmt::format("{} {}: {}", game.name, value.key, number));
        }
    }
    return progress;
}

/// A while of every game, so that each has its progress stored.
void PlayEveryGame(const std::string& dataDir) {
    // Lives until the end of this function, so it is gone before the test opens its own app on the
    // same folder.
    TestApp app({.dataDir = dataDir});
    for (const GameSave& game : Games()) {
        app.Enter(game.tile);
        if (PlayerEntry::For(app.Scene())) app.Autoplay(3);
        TouchYourWayToTheHub(app);
    }
}

struct Case {
    const GameSave* game;
    const Damage* damage;
};

class DamagedSave : public testing::TestWithParam<Case> {};

TEST_P(DamagedSave, StillPlaysAndTheOtherGamesKeepTheirProgress) {
    const auto [game, damage] = GetParam();
    const TempFolder folder;
    PlayEveryGame(folder.Path());

    TestApp app({.dataDir = folder.Path()});
    const std::vector<std::string> before = Progress(app.Store(), *game);
    // Done after `before` is taken and ahead of `Enter`, so the game starts on the bad values.
    for (const StoredValue& value : game->values) Spoil(app.Store(), value, *damage);
    app.Enter(game->tile);
    if (PlayerEntry::For(app.Scene())) app.Autoplay(5);
    TouchYourWayToTheHub(app);
    // The damaged game's own values are left out of both lists, because its play may rewrite them.
    EXPECT_EQ(Progress(app.Store(), *game), before);
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const GameSave& game : Games()) {
        for (const Damage& damage : kDamages) cases.push_back({&game, &damage});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EachGame, DamagedSave, testing::ValuesIn(Cases()), [](const auto& info) {
    return fmt::format("{}_{}", info.param.game->name, info.param.damage->name);
});

}  // namespace
