/*
 * Checks the rules of the game one by one: the stored record, the building of levels, the bottle's
 * flight, the flow between screens, the props and the shop. A test starts its own app, and most
 * then go through EnterOn, which puts a chosen record and level list in place before the scene
 * loads. From there they drive the game with taps, teleports and waits, and read the results from
 * its shared instances or from the store. GameData is kept in memory between reads, so a test that
 * swaps the stored text has to unload it before the game reads the record again.
 */
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/audio/sound_groups.h"
#include "engine/core/input.h"
#include "engine/core/resources.h"
#include "engine/core/screen.h"
#include "engine/render/mesh_renderer.h"
#include "games/bottle_flip/data/constants.h"
#include "games/bottle_flip/play/game_manager.h"
#include "games/bottle_flip/props/moving_props.h"
#include "games/bottle_flip/props/reactive_props.h"
#include "games/bottle_flip/ui/menu.h"
#include "games/bottle_flip/world/world_control.h"
#include "shell/shell.h"
#include "tests/support/test_app.h"

namespace {

using namespace bottle_flip;
using Json = nlohmann::ordered_json;

// A point on the backdrop, clear of the buttons these tests press: on a screen of 540 by 960 it is
// (270, 528). From the menu a tap here starts the level and is also its first kick.
Vec2 Field() {
    return Screen::Size() * Vec2{0.5f, 0.55f};
}

// Dereferenced without a check, so it may be called only once the game has been entered. Asking
// anew each time avoids holding on to the manager of a scene that has gone.
BootleGameManager& Manager() {
    return *BootleGameManager::Instance();
}

BottleControl& Bottle() {
    return *BottleControl::Instance;
}

/// The game entered on a record of this text, with the random levels given one a line.
void EnterOn(TestApp& app, const std::string& record, const std::optional<std::string>& randomLevels = {}) {
    app.GoToMenu();
    // Drops the record held in memory; otherwise the game could go on with the old one and never
    // read the text stored below. The level list, too, must be replaced before Enter, since the
    // rooms are built from it.
    GameData::Unload();
    if (randomLevels) Resources::StandIn(RandomLevelsData::kResource, *randomLevels);
    app.Store().SetString(GameData::kSaveKey, record);
    app.Enter("PlayBootle");
    app.Wait(0.2f);
}

std::vector<std::string> RoomNames() {
    std::vector<std::string> names;
    for (const Ref<RoomDef>& room : WorldControl::Instance->Rooms()) {
        std::string name = room->node().Name();
        // Cuts whatever follows an opening bracket in the node's name. Without a bracket, find
        // gives npos and substr keeps the whole name.
        names.push_back(name.substr(0, name.find('(')));
    }
    return names;
}

// The record

TEST(BottleFlipRecord, AFirstRecordHoldsTheDefaultsInTheirOrder) {
    TestApp app;
    EnterOn(app, "");
    // Read back from the store rather than from GameData, so the test covers what was written and
    // not just what is in memory.
    const Json json = Json::parse(app.Store().GetString(GameData::kSaveKey));
    std::vector<std::string> members;
    // Json is the ordered kind in this file. The plain nlohmann::json would hand the members out
    // sorted by name, and the order could not be checked.
    for (const auto& [name, value] : json.items()) members.push_back(name);
    EXPECT_EQ(members,
              (std::vector<std::string>{"Gems", "CurrentLevel", "GamesPlayed", "LastDailyActivity",
                                        "isDailyUpdateNeeded", "OfflineLevel", "LastMaxReward", "ConsentDialogShown",
                                        "AnalyticsConsent", "AdvertisingConsent", "TestGroup", "vibroIsOn",
                                        "bottlesStates", "SoundIsOn", "CurrentBottle"}));
    EXPECT_EQ(json["OfflineLevel"], 1);
    EXPECT_EQ(json["isDailyUpdateNeeded"], true);
    EXPECT_EQ(json["bottlesStates"].size(), 27u);
    // Bottle type 0 is the one that starts unlocked; the other 26 start locked.
    for (const Json& state : json["bottlesStates"]) EXPECT_EQ(state["isUnlocked"], state["bottleType"] == 0);
    // The date depends on the clock, so the check is just for the T between the day and the time.
    EXPECT_TRUE(std::string(json["LastDailyActivity"]).find('T') != std::string::npos);
}

TEST(BottleFlipRecord, DamagedOrPartRecordsGiveTheDefaultsAndKeepWhatIsGood) {
    // Types 0 to 19 with the defaults turned round: type 0 locked and the rest unlocked. A stored
    // state can so be told from one that was filled in.
    std::string twenty;
    for (int type = 0; type < 20; ++type)
        twenty += fmt::format("{}{{\"bottleType\":{},\"isUnlocked\":{},\"adsShowed\":0}}", type ? "," : "", type,
                              type == 0 ? "false" : "true");
    struct Case {
        const char* what;
        std::string text;
        int gems;
        size_t states;
        bool firstUnlocked;
    };
    // Text that cannot be read as a record gives the defaults as a whole. One with good members
    // keeps them and has its states filled up to 27: the list with a null and type 3 gains the
    // other 26, type 0 unlocked among them. A stored lock on type 0 is respected, and a number too
    // large for an int stops at INT_MAX.
    const Case cases[] = {
        {"not JSON", "{\"Gems\":", 0, 27, true},
        {"null", "null", 0, 27, true},
        {"a member of the wrong type", "{\"Gems\":\"lots\",\"CurrentLevel\":3}", 0, 27, true},
        {"not an object", "[1,2]", 0, 27, true},
        {"twenty states, type 0 locked", "{\"Gems\":40,\"bottlesStates\":[" + twenty + "]}", 40, 27, false},
        {"a hole in the states", "{\"Gems\":7,\"bottlesStates\":[null,{\"bottleType\":3,\"isUnlocked\":true}]}", 7, 27,
         true},
        {"no states", "{\"Gems\":9}", 9, 27, true},
        {"a number beyond an integer", "{\"Gems\":99999999999999999999,\"CurrentLevel\":-1e39}", INT_MAX, 27, true},
    };
    for (const Case& test : cases) {
        TestApp app;
        app.Boot();
        app.Store().SetString(GameData::kSaveKey, test.text);
        // Makes the Instance call below read the text just stored.
        GameData::Unload();
        GameData& data = GameData::Instance();
        EXPECT_EQ(data.Gems, test.gems) << test.what;
        EXPECT_EQ(data.bottlesStates.size(), test.states) << test.what;
        EXPECT_EQ(data.IsBottleUnlocked(EBottleType::BottleDefault), test.firstUnlocked) << test.what;
        // The 40 gems single out the case with twenty states, whose types 20 to 26 had to be
        // added.
        if (test.states == 27 && test.gems == 40) {
            for (int type = 20; type < 27; ++type)
                EXPECT_FALSE(data.IsBottleUnlocked(EBottleType(type))) << "appended locked: " << type;
        }
        // Leaves no record in memory for the next case, which starts a new app with a store of its
        // own.
        GameData::Unload();
    }
}

TEST(BottleFlipRecord, GemsNeitherGoBelowNothingNorOverflow) {
    TestApp app;
    app.Boot();
    GameData& data = GameData::Instance();
    Object listener;
    int raised = 0;
    data.OnChangeGems.Subscribe(listener, [&raised](int) { ++raised; });
    // Adding nothing or a negative amount is ignored and raises no event.
    data.AddGems(0);
    data.AddGems(-5);
    EXPECT_EQ(raised, 0);
    // The purse is empty here, so even one gem is refused.
    EXPECT_FALSE(data.DeductGems(1));
    // Set directly, which raises no event. Adding 100 to a sum 10 short of the largest int then
    // stops at the largest int, and that single call accounts for the one event counted.
    data.Gems = std::numeric_limits<int>::max() - 10;
    data.AddGems(100);
    EXPECT_EQ(data.Gems, std::numeric_limits<int>::max());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(data.IncreaseShowedAdsBottle(EBottleType(99)), 0) << "a type without an entry";
}

// The random levels and the world

TEST(BottleFlipWorld, TheRandomLevelListSkipsBlankLinesAndKeepsTheNumbersOfBadOnes) {
    TestApp app;
    app.Boot();
    // Six lines go in: a good one ending in a carriage return, an empty one, a broken one, one of
    // spaces, a good one and the end of the text. The empty ones vanish, while the broken one
    // stays as an entry without rooms, so [1] is at index 2. Dropping the broken line would shift
    // the later levels down by one.
    const auto levels = RandomLevelsData::Parse("{\"roomsIndexes\":[3,7]}\r\n\n{oops\n  \n{\"roomsIndexes\":[1]}\n");
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].roomsIndexes, (std::vector<int>{3, 7}));
    EXPECT_TRUE(levels[1].roomsIndexes.empty());
    EXPECT_EQ(levels[2].roomsIndexes, (std::vector<int>{1}));
    // The entry without rooms must survive writing and reading too, or the indexes would change.
    EXPECT_EQ(RandomLevelsData::Parse(RandomLevelsData::Write(levels)).size(), 3u);
}

TEST(BottleFlipWorld, EachLevelNumberBuildsItsRoomsEvenWhenTheDataIsWrong) {
    std::string levels;
    // Filler for the indexes 0 to 9. Should a level below 10 read the list by mistake, pool_00
    // would show up among its rooms.
    for (int level = 0; level < 10; ++level) levels += "{\"roomsIndexes\":[0]}\n";
    levels += "{\"roomsIndexes\":[99,2]}\n{\"roomsIndexes\":[5,2]}\n";
    struct Case {
        int level;
        std::string levelsText;
        std::vector<std::string> rooms;
    };
    const Case cases[] = {
        {0, levels, {"empty", "level_00", "empty"}},
        {-3, levels, {"empty", "level_00", "empty"}},
        {9, levels, {"empty", "level_09", "empty"}},
        {10, levels, {"empty", "pool_02", "empty"}},
        {11, levels, {"empty", "pool_05", "pool_02", "empty"}},
        {500, levels, {"empty", "pool_05", "pool_02", "empty"}},
        {12, "{\"roomsIndexes\":[-1,42]}\n", {"empty", "level_09", "empty"}},
        {12, "", {"empty", "level_09", "empty"}},
    };
    for (const Case& test : cases) {
        TestApp app;
        EnterOn(app, fmt::format("{{\"CurrentLevel\":{}}}", test.level), test.levelsText);
        EXPECT_EQ(RoomNames(), test.rooms) << "level " << test.level;
        const auto& rooms = WorldControl::Instance->Rooms();
        for (size_t i = 1; i < rooms.size(); ++i) {
            // Neighbours must meet without a gap or an overlap: a room's start point, moved by the
            // room's own position, falls on the end point of the room before it.
            EXPECT_NEAR(rooms[i]->node().Position().x + rooms[i]->StartPointLocalPos().x, rooms[i - 1]->EndPointPos().x,
                        1e-3f);
        }
        EXPECT_EQ(WorldControl::Instance->LastCheckpoint(), rooms[1]->SpawnPointPos());
        EXPECT_FALSE(rooms[1]->spawnPoint->Active()) << "the first room shows no flag";
        // With the empty rooms at both ends, more than three means at least two to play. Room 2 is
        // then the second of these and, unlike the first, has a flag and a checkpoint.
        if (rooms.size() > 3) {
            EXPECT_TRUE(rooms[2]->spawnPoint->Active());
            EXPECT_NE(rooms[2]->Checkpoint(), nullptr);
        }
        // The last room is the empty one, so the finish belongs in the one before it.
        EXPECT_NE(rooms[rooms.size() - 2]->node().GetBelow<FinishTrigger>(), nullptr) << "level " << test.level;
        EXPECT_GE(Manager().gamePlay->ProgressControl()->DistanceRequired, 0);
    }
}

TEST(BottleFlipWorld, TheWallsTakeTheLevelsColourAndAnEmptyListChangesNothing) {
    TestApp app;
    EnterOn(app, "{\"CurrentLevel\":2}");
    const RoomBlock& block = *WorldControl::Instance->Rooms()[1]->node().GetBelow<RoomBlock>();
    // Level 2 takes the colour at index 2 of the list.
    EXPECT_EQ(block.wallRender->OwnMaterial().color, Manager().levelColors.configColors[2].wallColor);
    Manager().levelColors.configColors.clear();
    // Builds the rooms again with no colour left to look up. The level has to come through this
    // without reading past the empty list.
    WorldControl::Instance->RestartLevel();
    app.Wait(0.1f);
    EXPECT_TRUE(Manager().levelColors.configColors.empty());
}

// The bottle

TEST(BottleFlipBottle, KicksTurnsAndLandingsFollowTheRules) {
    TestApp app;
    EnterOn(app, "{\"CurrentLevel\":0}");
    BottleControl& bottle = Bottle();
    app.Tap(Field());
    EXPECT_EQ(bottle.Jumps(), 1);
    EXPECT_NEAR(bottle.FinishAngle(), 360, 0.5f);
    // The formula gives about 0.7105 seconds, and the path cases further down use it rounded to
    // 0.71.
    EXPECT_NEAR(bottle.JumpHalfTime(), 11.138f / 25.082f * 1.6f, 1e-3f);
    // Well short of the half time, so the second tap meets the bottle in the air and the third
    // comes in the same flight.
    app.Wait(0.2f);
    app.Tap(Field());
    EXPECT_EQ(bottle.Jumps(), 2);
    EXPECT_GT(bottle.FinishAngle(), 360) << "a second kick adds a whole turn";
    app.Tap(Field());
    EXPECT_EQ(bottle.Jumps(), 2) << "a third is refused";
    app.WaitUntil(
        "a landing", [&bottle] { return !bottle.IsInAir(); }, 3);
    EXPECT_GE(bottle.TotalLanded(), 1);
    // The tilt may hold whole turns. The remainder is the distance to the nearest one: 720 gives 0
    // and 359 gives -1, so a small lean to either side passes.
    EXPECT_LT(std::abs(std::remainder(bottle.BodyTilt(), 360.0f)), 2) << "upright";

    struct Case {
        float timer, halfTime, finish, expected;
    };
    // The angle goes from 0 at the start to the finish angle at the half time: 0.355 of 0.71 is
    // half the way, so 720 gives 360. A half time that is zero, negative, infinite or not a number
    // gives the finish angle at once, since dividing by it would spoil the rotation.
    const Case paths[] = {{0, 0.71f, 360, 0}, {0.71f, 0.71f, 360, 360}, {0.355f, 0.71f, 720, 360}, {0, 0, 360, 360},
                          {0, NAN, 420, 420}, {0, -1, 360, 360},        {0.1f, INFINITY, 360, 360}};
    for (const Case& path : paths)
        EXPECT_NEAR(BottleControl::PathAngle(path.timer, path.halfTime, 1, path.finish), path.expected, 0.01f)
            << path.timer << " of " << path.halfTime;
}

TEST(BottleFlipBottle, SpaceKicksOnlyWhileAnAttemptRuns) {
    TestApp app;
    EnterOn(app, "{\"CurrentLevel\":0}");
    app.PressKey(Key::Space);
    app.Wait(0.3f);
    EXPECT_FALSE(Bottle().IsInAir()) << "not in the menu";
    EXPECT_EQ(Manager().CurrentState(), BootleGameManager::State::MainMenu);
    app.Tap(Field());
    // The tap has already kicked the bottle. It must be down again before the key is pressed, or
    // its being in the air would prove nothing about the key.
    app.WaitUntil(
        "a landing", [] { return !Bottle().IsInAir(); }, 3);
    app.PressKey(Key::Space);
    EXPECT_TRUE(Bottle().IsInAir());
}

// The flow

TEST(BottleFlipFlow, ADeadBottleOverTheLineWinsNothingAndARevivePutsOutTheSteam) {
    TestApp app;
    EnterOn(app, "{\"CurrentLevel\":0,\"Gems\":5}");
    app.Tap(Field());
    // Off the end of the world.
    Teleport(Bottle().node(), {Bottle().node().Position().x, -3, 0});
    // Time for the game to notice that the bottle has fallen below the floor.
    app.Wait(0.1f);
    ASSERT_EQ(Bottle().CurrentState(), BottleControl::State::Died);
    EXPECT_EQ(GamePlayControl::Instance->CurrentState(), GamePlayControl::State::Finish);
    // Called by hand, as if the line were crossed after the death. The attempt is already over, so
    // the call must not turn it into a win.
    GamePlayControl::Instance->FinishLevel();
    EXPECT_FALSE(GamePlayControl::Instance->IsWon());
    // Longer than the half second by which a win's gems are delayed, so a reward paid by mistake
    // would have arrived before the checks below.
    app.Wait(1);
    EXPECT_FALSE(app.Sees("LEVEL COMPLETED!"));
    EXPECT_EQ(GameData::Instance().Gems, 5);
    EXPECT_EQ(GameData::Instance().CurrentLevel, 0);

    // Turned on by hand after the death, so that it can be off later only if the revive put it
    // out.
    Bottle().ShowSteam();
    app.WaitUntil(
        "a video", [] { return shell::AdsAll::Instance->CheckVideoAvailable(); }, 10);
    app.Tap("OnSecondChanceClick");
    app.WatchVideo();
    app.WaitUntil(
        "the revive", [] { return Manager().CurrentState() == BootleGameManager::State::GamePlay; }, 5);
    EXPECT_FALSE(Bottle().steam->Active());
    EXPECT_EQ(Bottle().CurrentState(), BottleControl::State::Grounded);
    // A revive goes on with the attempt but does not take the crash back.
    EXPECT_EQ(Manager().SessionCrashed, 1);
}

TEST(BottleFlipFlow, AVideoOutsideTheOfferRevivesNothing) {
    TestApp app;
    EnterOn(app, "{\"CurrentLevel\":0}");
    app.Tap("OnShopBtnClick");
    app.Tap("ShopTabAds");
    app.WaitUntil(
        "a video", [] { return shell::AdsAll::Instance->CheckVideoAvailable(); }, 10);
    // Shown directly from the shop, with no second chance on offer. The end of a video is a signal
    // that the manager may hear at any time, and it must act on it just when a revive was asked
    // for.
    shell::AdsAll::Instance->ShowVideo();
    app.WatchVideo();
    app.Wait(0.2f);
    EXPECT_EQ(Manager().CurrentState(), BootleGameManager::State::MainMenu);
    EXPECT_FALSE(Manager().ReviveUsed());
}

TEST(BottleFlipFlow, ScreensAndProgressBearWhatIsMissing) {
    TestApp app;
    EnterOn(app, "{\"CurrentLevel\":0}");
    // A stack that has been emptied, and a type that has no window.
    BottleUIManager::HideAllScreens();
    // The stack is already empty for this second call and for GoBack, and neither may take a
    // screen from it.
    BottleUIManager::HideAllScreens();
    BottleUIManager::GoBack();
    EXPECT_EQ(BottleUIManager::ShowScreen(EScreenType::GdprScreen), nullptr);
    EXPECT_TRUE(BottleUIManager::Instance()->Stack().empty());
    EXPECT_NE(BottleUIManager::ShowScreen(EScreenType::MainMenuScreen), nullptr);
    BottleUIManager::Instance()->ForceHideAll();
    BottleUIManager::ShowWaitingScreen();
    EXPECT_TRUE(app.Sees("PLEASE WAIT"));
    BottleUIManager::HideWaitingScreen();

    LevelProgressControl progress;
    // None of these can serve as a divisor for the distance covered, so the progress stays at 0.
    // NaN needs care because every ordered comparison with it is false.
    for (const float required : {0.0f, -4.0f, NAN}) {
        progress.DistanceRequired = required;
        progress.UpdateDistance(3);
        EXPECT_EQ(progress.CurrentProgressNormalized, 0) << required;
    }
    progress.DistanceRequired = 10;
    // 15 of 10 would be 1.5; the progress stops at 1.
    progress.UpdateDistance(15);
    EXPECT_EQ(progress.CurrentProgressNormalized, 1);

    // A screen that reports 0 dots per inch is treated as one of 160. One dp is a 160th of an
    // inch, so in the next checks 50 dp at 480 make 150 pixels, and 90 dp at 160 make 90.
    EXPECT_EQ(BannerBackResizer::BannerHeight(1080, 1920, 0), BannerBackResizer::BannerHeight(1080, 1920, 160));
    EXPECT_EQ(BannerBackResizer::BannerHeight(1080, 1920, 480), 150) << "5 inches: 50 dp";
    EXPECT_EQ(BannerBackResizer::BannerHeight(1080, 1920, 160), 90) << "13.8 inches: 90 dp";

    // With no tune to pick from, the call must do nothing; the short wait lets the game run on
    // after it.
    Manager().loudspeakerSounds.clear();
    Manager().PlayLoudspeaker();
    app.Wait(0.1f);
}

TEST(BottleFlipFlow, TheSettingsPanelClosedInMidMotionStillOpensAgain) {
    TestApp app;
    EnterOn(app, "{\"CurrentLevel\":0}");
    SettingsPanel& panel = *Node::FindComponent<MainMenuUI>()->settingsPanel;
    app.Tap("OnSettingsBtnClick");
    EXPECT_TRUE(panel.IsTweening());
    app.Tap("OnSettingsBtnClick");  // during the opening: ignored
    EXPECT_TRUE(panel.IsTweening());
    app.Tap(Field());  // play starts, the menu closes with the panel in motion
    // Closing the menu has to end the motion and leave the panel shut. The button ignores presses
    // during a motion, so one that still counted as running would block it from then on.
    EXPECT_FALSE(panel.IsTweening());
    EXPECT_FALSE(panel.IsShow());
    app.Wait(1);
    Manager().GoMainMenu();
    app.Wait(0.2f);
    app.Tap("OnSettingsBtnClick");
    // Lets the opening finish, as the sound button is pressed next.
    app.Wait(0.5f);
    EXPECT_TRUE(panel.IsShow());
    EXPECT_TRUE(app.CanTap("OnSoundBtnClick"));
    app.Tap("OnSoundBtnClick");
    // The stored setting and the live mute are separate states, and the button has to change both.
    EXPECT_FALSE(GameData::Instance().SoundIsOn());
    EXPECT_TRUE(SoundGroups::Muted());
}

// Props

TEST(BottleFlipProps, MotionsEndWithTheRoomsThatTheyMove) {
    // The list has a single line, and level 10, being past its end, takes that line. Its three
    // pool rooms are thus built in one level.
    TestApp app;
    // The washing machine's, the stove's and a disabled alternative's.
    EnterOn(app, "{\"CurrentLevel\":10}", "{\"roomsIndexes\":[6,5,11]}\n");
    WashingMachine& washer = *Node::FindComponent<WashingMachine>();
    const Bounds top = washer.node().Need<BoxCollider3D>().WorldBounds();
    // The feet are 0.5 below the node, so the bottle starts 0.1 above the middle of the lid and
    // drops onto it.
    Teleport(Bottle().node(), {(top.min.x + top.max.x) / 2, top.max.y + 0.6f, 0});
    app.WaitUntil(
        "a ride on the washer", [&washer] { return washer.IsShaking(); }, 3);
    // While it rides, the bottle is a child of the washer. A restart that removed the room first
    // would take the bottle along with it, hence the check after the restart below.
    EXPECT_EQ(Bottle().node().Parent(), &washer.node());
    for (KitchenStove* stove : Node::FindComponents<KitchenStove>()) {
        // Starts the door and the burner so that their motions are under way when the room is
        // taken down.
        stove->AnimateDoor();
        stove->AnimateBurner();
    }
    EXPECT_NE(Node::FindComponent<ShelfObject>()->Chosen(), nullptr);
    Manager().LevelRestart();
    EXPECT_EQ(Bottle().node().Parent(), nullptr) << "a restart takes the bottle off the prop";
    app.Wait(1);  // a tween or a mover that outlived its room would report here
    Manager().LevelRestart();
    app.Wait(0.5f);
}

TEST(BottleFlipProps, EmptyListsDoNothing) {
    TestApp app;
    EnterOn(app, "{\"CurrentLevel\":0}");
    Node& shelf = Node::Create("Shelf");
    shelf.Add<ShelfObject>();
    app.Wait(0.1f);
    // A shelf without alternatives has nothing to choose and reports null.
    EXPECT_EQ(shelf.Need<ShelfObject>().Chosen(), nullptr);
    DeskFanBlow& fan = shelf.Add<DeskFanBlow>();
    fan.maxDistance = 0;
    // A power of zero or less means no wind. With a reach of 2 it is a half at distance 1, nothing
    // at 2 and negative beyond.
    EXPECT_LT(fan.PowerAt(1), 0) << "a fan without reach blows nothing";
    fan.maxDistance = 2;
    EXPECT_NEAR(fan.PowerAt(1), 0.5f, 1e-6f);
    EXPECT_NEAR(fan.PowerAt(2), 0, 1e-6f);
    EXPECT_LT(fan.PowerAt(2.1f), 0);
}

}  // namespace

namespace {

// The shop

TEST(BottleFlipShop, PressesUnlockTheSocialPageUnlocksAndTheGiftPaysOnce) {
    TestApp app;
    EnterOn(app, "{\"CurrentLevel\":0}");
    app.Tap("OnShopBtnClick");
    ShopScreen& shop = *Node::FindComponent<ShopScreen>();
    EXPECT_EQ(shop.VisibleGroup(), EBottleGroupType::ForCurrency);
    EXPECT_FALSE(app.CanTap("OnUnlockRandomBtnClick")) << "a random unlock is not offered";

    // A social bottle opens the page; coming back unlocks all of them, whether the page was seen or not.
    app.Tap("ShopTile21");
    EXPECT_TRUE(shop.InstagramClicked());
    // Opening the page is not enough; the unlock waits for the return to the game.
    EXPECT_FALSE(GameData::Instance().IsBottleUnlocked(EBottleType(21)));
    // Losing and regaining the focus stands for the trip to the page and back.
    app.SetFocus(false);
    app.SetFocus(true);
    app.RunFrames(2);
    for (const int type : {21, 25, 26}) EXPECT_TRUE(GameData::Instance().IsBottleUnlocked(EBottleType(type))) << type;
    // The click is used up by the return, so the next change of focus does not count as another
    // visit.
    EXPECT_FALSE(shop.InstagramClicked());

    // The gift: a hundred gems, once, until the page changes.
    app.Tap("OnGiftAdsBtnClick");
    EXPECT_EQ(GameData::Instance().Gems, 100);
    EXPECT_FALSE(app.CanTap("OnGiftAdsBtnClick"));
    EXPECT_TRUE(app.Sees("+100"));
    app.Wait(2.5f);
    EXPECT_FALSE(app.Sees("+100")) << "the amount goes once the gems have flown";
    app.Tap("OnCloseBtnClick");
    app.Tap("OnShopBtnClick");
    EXPECT_FALSE(app.CanTap("OnGiftAdsBtnClick")) << "reopening does not bring it back";
    app.Tap("ShopTabAds");
    app.Tap("ShopTabCurrency");
    EXPECT_TRUE(app.CanTap("OnGiftAdsBtnClick"));

    // Three presses leave one to go; the fourth unlocks and hides the counter.
    app.Tap("ShopTabAds");
    // A bottle for ads takes four presses, so after three the counter reads x1.
    for (int press = 0; press < 3; ++press) app.Tap("ShopTile5");
    EXPECT_TRUE(app.Sees("x1"));
    app.Tap("ShopTile5");
    EXPECT_TRUE(GameData::Instance().IsBottleUnlocked(EBottleType(5)));
    const Node* counter = Node::Find("ShopTile5");
    ASSERT_NE(counter, nullptr);
    EXPECT_FALSE(counter->FindChild("AdsCount")->Active());

    // Pressing the chosen bottle changes nothing and stores nothing.
    app.Tap("ShopTile5");
    EXPECT_EQ(GameData::Instance().CurrentBottle(), EBottleType(5));
    // Replaces the stored record with a word that is not a record. Any save caused by the press
    // would overwrite it, so finding it unchanged shows that nothing was written.
    app.Store().SetString(GameData::kSaveKey, "marker");
    app.Tap("ShopTile5");
    app.RunFrames(1);
    EXPECT_EQ(app.Store().GetString(GameData::kSaveKey), "marker");
    EXPECT_NE(Bottle().modelRoot->ChildCount(), 0);
}

TEST(BottleFlipShop, EachPageLaysItsOwnTilesOutToFillItWithoutOverlap) {
    // The four bottles for gems and the twenty for presses share one card: neither page may leave most of it bare,
    // nor run its tiles into one another or past the card.
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
        TestApp app({.size = size});
        EnterOn(app, "{\"CurrentLevel\":0}");
        app.Tap("OnShopBtnClick");
        for (const auto [tab, pageName, group] :
             {std::tuple("ShopTabCurrency", "CurrencyPage", EBottleGroupType::ForCurrency),
              std::tuple("ShopTabAds", "AdsPage", EBottleGroupType::ForAds)}) {
            app.Tap(tab);
            const Rect page = Node::Find(pageName)->Need<ui::Frame>().ScreenRect();
            std::vector<Rect> tiles;
            // The tiles are looked up from the shop's own list of bottles, so a bottle added to a
            // group is checked without a change here.
            for (const BottleData& bottle : BottlesSettings::Default().OfGroup(group)) {
                const std::string name = fmt::format("ShopTile{}", static_cast<int>(bottle.bottleType));
                EXPECT_TRUE(app.CanTap(name)) << name;
                tiles.push_back(Node::Find(name)->Need<ui::Frame>().ScreenRect());
            }
            // Without tiles the loops below would check nothing.
            ASSERT_FALSE(tiles.empty()) << pageName;
            float covered = 0;
            for (size_t i = 0; i < tiles.size(); ++i) {
                EXPECT_TRUE(page.Contains(tiles[i].min) && page.Contains(tiles[i].max)) << pageName << " tile " << i;
                // Starting at i + 1 compares each pair once and no tile with itself.
                for (size_t j = i + 1; j < tiles.size(); ++j)
                    EXPECT_FALSE(tiles[i].Overlaps(tiles[j])) << pageName << " tiles " << i << " and " << j;
                // As the tiles neither overlap nor leave the page, their areas simply add up to
                // the part of the page that is covered.
                covered += tiles[i].Width() * tiles[i].Height();
            }
            EXPECT_GT(covered / (page.Width() * page.Height()), 0.33f) << pageName << " at " << size.y;
        }
    }
}

}  // namespace

namespace {

TEST(BottleFlipFlow, ARevivePicksTheSavePointBehindTheBottleOrElseASpawnPoint) {
    // Level 1 is one hand-made room with a save point in its middle.
    struct Case {
        const char* where;
        float offset;  // from the save point, along x
        bool atSavePoint;
    };
    // The same fall on either side of the save point. At 0.8 past it the point lies behind the
    // bottle and is used; at 0.8 short of it the point is still ahead, and the room's spawn point
    // is taken instead.
    const Case cases[] = {{"past the save point", 0.8f, true}, {"short of it", -0.8f, false}};
    for (const Case& test : cases) {
        TestApp app;
        EnterOn(app, "{\"CurrentLevel\":1}");
        const RoomDef& room = *WorldControl::Instance->Rooms()[1];
        ASSERT_EQ(room.savePoints.size(), 1u);
        // Copied, since the revive builds the level again.
        const Vec3 save = room.savePoints[0]->Position();
        app.Tap(Field());
        Teleport(Bottle().node(), {save.x + test.offset, -3, 0});
        app.WaitUntil(
            "the offer",
            [] {
                return BottleUIManager::Instance()->TopScreen() &&
                       BottleUIManager::Instance()->TopScreen()->screenType == EScreenType::SecondChanceScreen;
            },
            3);
        app.WaitUntil(
            "a video", [] { return shell::AdsAll::Instance->CheckVideoAvailable(); }, 10);
        app.WaitAndTap("OnSecondChanceClick", 1);  // once the offer has faded in
        app.WatchVideo();
        app.WaitUntil(
            "the revive", [] { return Manager().CurrentState() == BootleGameManager::State::GamePlay; }, 5);
        // Asked for anew: the reference taken before the fall belongs to the room as it was before
        // the revive.
        const Vec3 spawn = WorldControl::Instance->Rooms()[1]->SpawnPointPos();
        const Vec3 expected = test.atSavePoint ? WorldControl::Instance->Rooms()[1]->savePoints[0]->Position() : spawn;
        EXPECT_NEAR(WorldControl::Instance->LastCheckpoint().x, expected.x, 1e-3f) << test.where;
        EXPECT_NEAR(Bottle().node().Position().x, expected.x, 1e-3f) << test.where;
    }
}

}  // namespace

namespace {

TEST(BottleFlipProps, TheLoudspeakerRestsTenSecondsBetweenTunes) {
    TestApp app;
    EnterOn(app, "{\"CurrentLevel\":0}");
    // Counts the tunes started so far by the beginning of their names, because which one plays
    // does not matter here.
    auto tunes = [] {
        return std::ranges::count_if(Audio::Started(),
                                     [](const std::string& name) { return name.starts_with("tune_"); });
    };
    Manager().PlayLoudspeaker();
    app.RunFrames(1);
    Manager().PlayLoudspeaker();
    // The calls after one frame and after 9.5 seconds both fall within the rest and are refused.
    // The last one comes just past 10 seconds after the first tune and plays. This also shows that
    // a refused call does not start the rest over, or the second tune would have to wait until
    // about 19.5 seconds.
    app.Wait(9.5f);
    Manager().PlayLoudspeaker();
    app.RunFrames(1);
    EXPECT_EQ(tunes(), 1);
    app.Wait(0.6f);
    Manager().PlayLoudspeaker();
    app.RunFrames(1);
    EXPECT_EQ(tunes(), 2);
}

}  // namespace

namespace {

TEST(BottleFlipWorld, TheFirstRoomIsWonByFourSingleTaps) {
    TestApp app;
    EnterOn(app, "{\"CurrentLevel\":0}");
    for (int tap = 0; tap < 4; ++tap) {
        // Checked before every tap, so a win after three would fail the test as well.
        EXPECT_FALSE(GamePlayControl::Instance->IsWon()) << tap;
        app.Tap(Field());
        app.WaitUntil(
            "a landing", [] { return !Bottle().IsInAir(); }, 3);
        app.Wait(0.3f);
        // The wait asks only whether the bottle is out of the air, so its state is checked too.
        EXPECT_NE(Bottle().CurrentState(), BottleControl::State::Died) << tap;
    }
    EXPECT_TRUE(GamePlayControl::Instance->IsWon());
}

}  // namespace

namespace {

TEST(BottleFlipProps, APropFarAlongTheLevelIsHeardOnceTheCameraHasFollowedTheBottleThere) {
    TestApp app;
    EnterOn(app, "{\"CurrentLevel\":12}");
    ASSERT_GE(WorldControl::Instance->Rooms().size(), 3u);
    // The last room of the level, so that the prop is as far from the start as the rooms allow.
    // The check on x keeps the test from passing with a prop near the first view.
    const RoomDef& room = *WorldControl::Instance->Rooms().back();
    Node& prop = Node::Create("Far prop", room.SpawnPointPos());
    ASSERT_GT(prop.Position().x, 30.0f);
    app.Tap(Field());
    app.WaitUntil(
        "a landing", [] { return !Bottle().IsInAir(); }, 3);
    Bottle().node().SetPosition(prop.Position() + Vec3{0, 1, 0});
    // Gives the camera time to follow the bottle. A sound at a place is heard by its distance from
    // the camera, so playing it earlier would test the wrong thing.
    app.Wait(2);
    auto drops = [] { return std::ranges::count(Audio::Started(), std::string("book_drop")); };
    // The level may have played this sound already, so the test counts the difference and not the
    // total.
    const auto before = drops();
    SoundGroups::PlayAt("book_drop", prop);
    app.RunFrames(2);
    EXPECT_EQ(drops(), before + 1);
}

}  // namespace

namespace {

TEST(BottleFlipFlow, TheWindowsButtonsClickUntilTheSoundIsSwitchedOff) {
    TestApp app;
    EnterOn(app, "{\"CurrentLevel\":0}");
    auto clicks = [] { return std::ranges::count(Audio::Started(), std::string(kClickSound)); };
    // The order is a path through the windows: a button can be pressed only after the ones before
    // it have opened its window or closed the one above it.
    for (const char* button : {"OnShopBtnClick", "ShopTabAds", "ShopTile5", "OnCloseBtnClick", "OnSettingsBtnClick"}) {
        const auto before = clicks();
        app.Tap(button);
        app.RunFrames(1);
        EXPECT_EQ(clicks(), before + 1) << button;
    }
    // The settings panel is still opening after the last press, and its sound button is needed
    // next.
    app.Wait(0.5f);
    const auto before = clicks();
    app.Tap("OnSoundBtnClick");
    app.Tap("OnShopBtnClick");
    app.RunFrames(1);
    // Covers both presses: the one that turns the sound off and the one on the shop button after
    // it.
    EXPECT_EQ(clicks(), before) << "the switch that turns the sound off is not heard either";
}

}  // namespace
