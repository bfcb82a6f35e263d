#include <gmock/gmock.h>
#include <climits>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/physics2d/physics2d.h"
#include "engine/ui/build.h"
#include "games/number_merge/Kvesta/layout.h"
#include "games/number_merge/Root/data_modules.h"
#include "games/number_merge/Root/optional_modules.h"
#include "tests/support/test_app.h"

namespace {

using namespace Root;

/// Seconds since 1970 of a local time on 10 March 2027 (day of the year 68) or a later day.
double LocalTime(int day, int hour, int minute) {
    std::tm parts{};
    // tm_year counts from 1900 and tm_mon from 0, so 127 and 2 mean March 2027.
    parts.tm_year = 127;
    parts.tm_mon = 2;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    // A negative value lets mktime work out whether daylight saving applies; the zero left by the
    // initialiser would claim standard time and could shift the result by an hour.
    parts.tm_isdst = -1;
    return static_cast<double>(std::mktime(&parts));
}

TEST(NumberMergeModules, TheClockTextHasTwoDigitsAPart) {
    TimeModule time;
    struct Case {
        int seconds;
        const char* plain;
        const char* spaced;
    };
    // 3725 is 1 × 3600 + 2 × 60 + 5. 360000 seconds are 100 hours, which shows that hours neither
    // wrap at a day nor get cut to two digits.
    for (const Case& c : {Case{59, "00:00:59", "00 : 00 : 59"}, Case{3600, "01:00:00", "01 : 00 : 00"},
                          Case{3725, "01:02:05", "01 : 02 : 05"}, Case{360000, "100:00:00", "100 : 00 : 00"}}) {
        time.SetTotalSeconds(c.seconds);
        EXPECT_EQ(time.GetTimeString(false), c.plain);
        EXPECT_EQ(time.GetTimeString(true), c.spaced);
    }
}

TEST(NumberMergeModules, AnABTestAssignsByRatioKeepsItsChoiceAndReportsOnce) {
    TestApp app;
    app.Boot();
    auto data = std::make_shared<StashelModule>(std::make_shared<TovrelModule>());

    std::map<int, int> picks;
    // With weights 1, 0 and 3, about 1000 of the 4000 draws should give 0 and 3000 give 2. The
    // draws are random, hence the tolerance on their ratio; a weight of 0 must not be drawn even
    // once.
    for (int i = 0; i < 4000; ++i) ++picks[AnalyticABTestModule::PickByRatio({1, 0, 3}, 3)];
    EXPECT_EQ(picks[1], 0);
    EXPECT_NEAR(static_cast<double>(picks[2]) / picks[0], 3.0, 0.4);

    ABTestConfig test;
    test.KeyName = "Look";
    test.IsActive = true;
    test.IsOverride = true;
    test.ListEventsAB = {"Old", "New"};
    // All the weight is on the second variant, so the expected 1 does not depend on chance.
    test.ListRandomRatio = {0, 1};
    AnalyticABTestModule module(data);
    module.SetUpTest({&test}, 3, [] { return true; });
    EXPECT_EQ(module.GetValue("Look"), 1);
    EXPECT_EQ(data->GetInt("VerLook", 0), 3);

    // Kept on the same version; assigned anew on a later one.
    test.ListRandomRatio = {1, 0};
    // The weights now favour variant 0, so reading 1 again proves that the stored choice was used
    // and not a new draw.
    module.SetUpTest({&test}, 3, [] { return false; });
    EXPECT_EQ(module.GetValue("Look"), 1);
    module.SetUpTest({&test}, 4, [] { return false; });
    EXPECT_EQ(module.GetValue("Look"), 0);
    EXPECT_EQ(data->GetInt("VerLook", 0), 4);
    EXPECT_EQ(module.GetValue("Unknown"), -1);

    std::vector<std::string> reported;
    data->SetInt("Look", -3);  // a stored variant out of range still names one of the events
    // The second call must add nothing, so the list holds a single name after both.
    module.SetLogAnalytic([&reported](const std::string& name) { reported.push_back(name); });
    module.SetLogAnalytic([&reported](const std::string& name) { reported.push_back(name); });
    EXPECT_THAT(reported, testing::ElementsAre("New"));
}

TEST(NumberMergeModules, DailyMissionsStartAfreshFromTheChangeOfDayHour) {
    TestApp app;
    app.Boot();
    auto data = std::make_shared<StashelModule>(std::make_shared<TovrelModule>());
    DailyMissionConfig merges;
    merges.KeyName = "Merges";
    merges.ConditionValue = 3;
    merges.RewardEarn = 20;

    Time::SetWall(LocalTime(10, 12, 0));
    {
        DailyMissionModule missions("Missions", "MissionDay", 4, data);
        missions.SetConfig({&merges});
        missions.AddValue("Merges", 2);
        // 1 is below the 2 already counted, so the value stays; the next addition brings it to
        // ConditionValue, 3, and the reward becomes claimable.
        missions.SetValueIfHigher("Merges", 1);
        EXPECT_EQ(missions.GetValue("Merges"), 2);
        missions.AddValue("Merges", 1);
        EXPECT_TRUE(missions.IsRewardUnClaim("Merges"));
        // The second module below reads its progress from the shared data object, so this has to
        // come before the scope ends.
        missions.SaveData();
        EXPECT_THROW(missions.GetValue("Unknown"), std::out_of_range);
    }
    // The day was stored at the first use, so a later run sees the change of day.
    Time::SetWall(LocalTime(11, 2, 0));
    DailyMissionModule missions("Missions", "MissionDay", 4, data);
    missions.SetConfig({&merges});
    EXPECT_EQ(missions.GetValue("Merges"), 3) << "before 04:00 it is still yesterday";
    // The same object has to notice the new day by itself: only the clock moves past 04:00 between
    // the two reads.
    Time::SetWall(LocalTime(11, 5, 0));
    EXPECT_EQ(missions.GetValue("Merges"), 0);
    EXPECT_FALSE(missions.IsClaimedReward("Merges"));

    Time::SetWall(LocalTime(12, 3, 30));
    EXPECT_EQ(missions.GetSecondsRemainTime(), 1800u);
    // Exactly at the change hour a whole day remains, 24 × 3600 seconds, and not 0.
    Time::SetWall(LocalTime(12, 4, 0));
    EXPECT_EQ(missions.GetSecondsRemainTime(), 86400u);
}

TEST(NumberMergeModules, AStoredMissionBeyondAnIntegerOrOfTheWrongTypeReadsInRange) {
    TestApp app;
    app.Boot();
    auto data = std::make_shared<StashelModule>(std::make_shared<TovrelModule>());
    // The first Value is too large even for a 64-bit integer and must be held at INT_MAX, while
    // text in place of a number reads as 0. A bad field must not spoil its neighbour: the
    // IsClaimed beside "many" still counts.
    data->SetObject("Missions", Json::parse(R"({"Merges": {"Value": 99999999999999999999, "IsDone": "yes"},
                                                "Jumps": {"Value": "many", "IsClaimed": true}})"));
    DailyMissionConfig merges;
    merges.KeyName = "Merges";
    merges.ConditionValue = 3;
    DailyMissionConfig jumps = merges;
    jumps.KeyName = "Jumps";
    DailyMissionModule missions("Missions", "MissionDay", 4, data);
    missions.SetConfig({&merges, &jumps});
    EXPECT_EQ(missions.GetValue("Merges"), INT_MAX);
    EXPECT_EQ(missions.GetValue("Jumps"), 0);
    EXPECT_TRUE(missions.IsClaimedReward("Jumps"));
}

TEST(NumberMergeModules, TheTimeServiceReadsWholeSecondsAndReportsEveryFailure) {
    TestApp app;
    app.Boot();
    Node& owner = Node::Create("Coroutiner");
    auto& host = owner.Add<Kvesta::AutoFixUIController>();
    auto server = std::make_shared<TimeServerModule>(host, std::make_shared<TovrelModule>());
    // The time may come as a number or as a string of digits; other text, or JSON that is not an
    // object, gives no value.
    EXPECT_EQ(server->ReadAnswer(R"({"unixtime":1700000000})"), 1700000000);
    EXPECT_EQ(server->ReadAnswer(R"({"unixtime":"1700000000"})"), 1700000000);
    EXPECT_FALSE(server->ReadAnswer(R"({"unixtime":"soon"})"));
    EXPECT_FALSE(server->ReadAnswer("null"));

    // The address is empty by default, so no request is made and the answer is a failure.
    std::optional<bool> answer;
    // The optional tells "not answered yet" from "answered with a failure". The callback writes to
    // a local variable, so the test waits for it before going on.
    server->RequestTimeNow([&answer](bool ok) { answer = ok; });
    app.WaitUntil("the answer", [&answer] { return answer.has_value(); });
    EXPECT_FALSE(*answer);
    EXPECT_FALSE(server->IsHaveTimeNow());
}

TEST(NumberMergeModules, TheStandInsAnswerAtOnce) {
    int rewards = 0;
    AdsRewardMock reward;
    // The count is checked straight after the call, so the reward must arrive before ShowAds
    // returns; the other callback fails the test if it runs.
    reward.ShowAds([&rewards] { ++rewards; }, [] { FAIL(); });
    EXPECT_EQ(rewards, 1);
    int confirms = 0;
    EditorNativeMock native;
    native.ShowConfirm(
        "Title", "Message", [&confirms](bool yes) { confirms += yes ? 1 : 0; }, "Yes", "No");
    EXPECT_EQ(confirms, 2);
    AdsMock ads;
    bool closed = false;
    ads.ShowFullAds([&closed] { closed = true; });
    EXPECT_TRUE(closed && ads.IsFullAdsLoaded());
}

TEST(NumberMergeLayout, APortraitFrameAndASquareKeepTheirShape) {
    TestApp app({.size = {540, 800}});
    app.Boot();
    Node& canvas = Node::Create("Canvas");
    ui::Canvas::Overlay(canvas);
    Node& full = ui::AddPanel(canvas, "Full");
    ui::FrameOf(full).Stretch();
    Node& portrait = ui::AddPanel(full, "Portrait");
    auto& layout = portrait.Add<Kvesta::PotraitUI>();
    // The 90 pixels left over are split evenly, 45 on each side, which puts the anchors at 45/540
    // and 495/540 of the width.
    layout.Refresh();
    // 540 × 800 is wider than 9:16: the frame is 450 pixels wide, centred.
    EXPECT_NEAR(ui::FrameOf(portrait).AnchorMin().x, 45.0f / 540, 1e-4f);
    EXPECT_NEAR(ui::FrameOf(portrait).AnchorMax().x, 495.0f / 540, 1e-4f);

    for (const bool smaller : {true, false}) {
        Node& parent = ui::AddPanel(canvas, "Parent", {}, {600, 400});
        Node& square = ui::AddPanel(parent, "Square");
        // Stretching starts the panel at its parent's 600 × 400, so it is not yet square and
        // Refresh has to change it.
        ui::FrameOf(square).Stretch();
        auto& box = square.Add<BoxCollider2D>();
        auto& fit = square.Add<Kvesta::SquareBoxUI>();
        fit.isSquareToSmaller = smaller;
        fit.Refresh();
        // Following the larger side makes the square 600 high in a parent of 400, so it may reach
        // beyond its parent. The collider must take the same size as the frame in both cases.
        const float side = smaller ? 400 : 600;
        EXPECT_EQ(box.Size(), Vec2(side));
        EXPECT_NEAR(ui::FrameOf(square).Size().x, side, 1e-3f);
        EXPECT_NEAR(ui::FrameOf(square).Size().y, side, 1e-3f);
    }
}

}  // namespace
