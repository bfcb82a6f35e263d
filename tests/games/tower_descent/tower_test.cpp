/*
 * Checks how towers are built and how the level data behind them is read. The Tower fixture enters
 * the game scene and, where a test needs its own settings, builds another tower in place of the
 * scene's; the helpers then read the result back from the core's children. Rules that need no
 * tower, such as wall masks and the scale wave, are called directly on RoadBuilder. The TowerData
 * tests break copies of the shipped text one place at a time, and finally let the game start on a
 * damaged file.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "games/tower_descent/play/ball_down_game.h"
#include "games/tower_descent/tower/figure.h"
#include "games/tower_descent/tower/level_data.h"
#include "games/tower_descent/tower/road_builder.h"
#include "tests/support/test_app.h"

namespace {

using namespace tower_descent;

class Tower : public testing::Test {
protected:
    Tower() { app.Enter("PlayBallDown"); }

    RoadBuilder& Builder() { return app.Find<RoadBuilder>(); }

    /// The figures of the tower just built, in order, and its finish.
    std::vector<Figure*> Figures() {
        std::vector<Figure*> figures;
        for (Node* child : Builder().m_objCore->Children()) {
            // The core can still hold figures of the tower being replaced. They are marked as
            // doomed, and counting them would mix two towers.
            if (auto* figure = child->Get<Figure>(); figure && !child->IsDoomed()) figures.push_back(figure);
        }
        return figures;
    }
    Node& Finish() {
        for (Node* child : Builder().m_objCore->Children()) {
            if (child->Get<BallDownFinishLine>() && !child->IsDoomed()) return *child;
        }
        // Throws instead of giving null, so a tower without a finish fails the test at this point
        // with a reason.
        throw std::runtime_error("no finish");
    }
    static int Walls(const Figure& figure) {
        return static_cast<int>(std::ranges::count_if(figure.m_parts, [](const auto& part) { return part->m_wall; }));
    }
    int Build(RoadSettings settings, int level = 1) {
        RoadBuilder& builder = Builder();
        // Both lists get the same single entry, so the level picks these settings whether it is an
        // early one or one from the loop.
        builder.m_settings = {settings};
        builder.m_seetingsLoop = {settings};
        const int count = builder.Build(level, SkinMan::_instance->GetSkin(level), "tower_descent/figures/round6");
        // One frame passes before the tower is read, which lets the rebuild settle and the
        // replaced figures go.
        app.RunFrames(1);
        return count;
    }

    TestApp app;
};

TEST_F(Tower, ADefaultTowerHasItsEmptyTopItsSectorsItsFinishAndItsDepthOfShownFigures) {
    EXPECT_EQ(Build({}), 40);
    const auto figures = Figures();
    ASSERT_EQ(figures.size(), 40);
    for (int k = 0; k < 40; ++k) {
        const Node& node = figures[k]->node();
        EXPECT_EQ(node.Active(), k < 30) << k;
        EXPECT_NEAR(node.LocalPosition().y, -0.28f * k, 1e-4f);
        // Each figure is turned 2 radians, about 114.6 degrees, further than the one above. Figure
        // 4 stands at 458.4, which may read back as 98.4, so the difference is folded by whole
        // turns before it is compared.
        EXPECT_NEAR(std::remainder(node.LocalEuler().y - 2 * k * kRadToDeg, 360.0f), 0, 0.01f) << k;
        const float scale = node.LocalScale().x;
        EXPECT_TRUE(scale >= 0.9f && scale <= 1.1f) << scale;
        // Compared exactly, as the same figure, length and level must give the same number each
        // time.
        EXPECT_EQ(scale, RoadBuilder::GetScale(k, 40, 1));
        if (k < 5) {
            EXPECT_EQ(Walls(*figures[k]), 0) << k;
        }
        EXPECT_LT(Walls(*figures[k]), 6) << "no figure is all walls";
    }
    EXPECT_NEAR(Finish().LocalPosition().y, -0.28f * 40, 1e-4f);

    // Each smash shows one more.
    Builder().UpdateVisible();
    EXPECT_TRUE(figures[30]->node().Active());
    EXPECT_FALSE(figures[31]->node().Active());
}

TEST_F(Tower, AShortTowerOfTopAloneStillEndsOneStepBelowItsLastFigure) {
    // The empty top asks for 8 figures but the tower has 5. The length wins, and the finish hangs
    // at -0.28 * 5 = -1.4.
    EXPECT_EQ(Build({.length = 5, .startEmpty = 8}), 5);
    EXPECT_EQ(Figures().size(), 5);
    EXPECT_NEAR(Finish().LocalPosition().y, -0.28f * 5, 1e-4f);
}

TEST_F(Tower, LevelsChooseTheirSettingsAndLongerTowersWithoutOverflow) {
    // Build is not called here, so these are the lists the scene came with.
    RoadBuilder& builder = Builder();
    ASSERT_EQ(builder.m_settings.size(), 5);
    ASSERT_EQ(builder.m_seetingsLoop.size(), 3);
    struct Case {
        int level;
        int length;
    };
    // Both ends are held: -7 gets the length of level 1, and INT_MAX gets the 200 that level 60
    // has already reached, so arithmetic on the level must not overflow on the way.
    for (const Case& c : {Case{1, 40}, Case{2, 50}, Case{9, 80}, Case{10, 100}, Case{11, 102}, Case{60, 200},
                          Case{INT_MAX, 200}, Case{-7, 40}}) {
        EXPECT_EQ(builder.GetSettings(c.level).length, c.length) << c.level;
    }
    EXPECT_EQ(builder.GetSettings(13), builder.m_seetingsLoop[0]) << "the loop starts over every three levels";
}

TEST_F(Tower, MasksAlwaysLeaveAGapAndTwoInTheUpperHalf) {
    // A fixed seed makes the 200 draws the same on each run, so a failure can be repeated.
    Random::Shared().Seed(3);
    std::vector<int> mask(10, 0);
    for (int draw = 0; draw < 200; ++draw) {
        // The last argument is how far down the tower the figure is, from 0 to 1. At a fill of 100
        // all six parts become walls and one is opened again; the four entries past the sixth are
        // not counted.
        RoadBuilder::FillArrayWall(mask, 6, 100, 0.9f);
        EXPECT_EQ(std::count(mask.begin(), mask.begin() + 6, 0), 1) << "all walls, then one gap";

        RoadBuilder::FillArrayWall(mask, 6, 100, 0.2f);
        const auto gaps = std::count(mask.begin(), mask.begin() + 6, 0);
        EXPECT_GE(gaps, 1);
        // In the upper half a single gap is accepted as well, and the distance is checked only
        // where there are two: gaps at 1 and 3 pass, gaps at 1 and 2 do not.
        if (gaps == 2) {
            const int first = static_cast<int>(std::find(mask.begin(), mask.end(), 0) - mask.begin());
            const int second = static_cast<int>(std::find(mask.begin() + first + 1, mask.end(), 0) - mask.begin());
            EXPECT_GT(second - first, 1) << "the second gap is not beside the first";
        }
    }
    RoadBuilder::FillArrayWall(mask, 12, 100, 0.9f);  // more parts than the mask has are not written past it
    EXPECT_EQ(mask.size(), 10);
}

TEST_F(Tower, TheScaleWaveBelongsToTheLevel) {
    EXPECT_EQ(RoadBuilder::GetScale(7, 40, 3), RoadBuilder::GetScale(7, 40, 3));
    EXPECT_NE(RoadBuilder::GetScale(7, 40, 3), RoadBuilder::GetScale(7, 40, 4));
    // The first number of a separate generator with the same seed. Had GetScale drawn from the
    // shared one, that would be at its second number by the check below.
    const uint32_t next = Random(5).Next();
    Random::Shared().Seed(5);
    (void)RoadBuilder::GetScale(7, 40, 3);
    EXPECT_EQ(Random::Shared().Next(), next) << "the shared generator runs on untouched";
}

TEST_F(Tower, AFigureMakesItsPartsRoundItsAxisAndTakesTheMaskItHasRoomFor) {
    Node& node = Templates::Instantiate("tower_descent/figures/round9", {});
    const auto& figure = node.Need<Figure>();
    ASSERT_EQ(figure.m_parts.size(), 9);
    EXPECT_EQ(figure.m_parts[0]->node().SiblingIndex(), 0) << "the template part first";
    for (int i = 0; i < 9; ++i) {
        const Vec3 at = figure.m_parts[i]->node().LocalPosition();
        const float angle = std::atan2(at.x, at.z) * kRadToDeg;
        // Nine parts stand 360 / 9 = 40 degrees apart, starting at 180. Part 8 is at 500, which
        // atan2 reports as 140, so the difference is folded by whole turns.
        EXPECT_NEAR(std::remainder(angle - 180 - 40.0f * i, 360.0f), 0, 0.01f) << i;
    }
    // Ten entries for nine parts: the walls at 0 and 2 are set, and the last 1 has no part to go
    // to.
    node.Need<Figure>().SetMask({1, 0, 1, 0, 0, 0, 0, 0, 0, 1}, kWhite, kBlack);
    EXPECT_EQ(Walls(figure), 2) << "entries past its parts do nothing";
}

TEST(TowerData, TheShippedFileReadsAndBrokenRecordsAreRefusedByName) {
    TestApp app;
    app.Boot();
    // Registered so that the figure exists: the case that names it below must then be refused for
    // its twelve parts and not for an unknown name.
    Templates::Register("test/figure12", [](Node& root) { root.Add<Figure>().m_numParts = 12; });
    const std::string shipped = *Resources::Read(kLevelDataPath);
    std::string error;
    const auto data = ReadLevelData(shipped, error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->settings.size(), 5);
    EXPECT_EQ(data->loop.size(), 3);
    EXPECT_EQ(data->shapes.size(), 5);
    EXPECT_EQ(data->skins.size(), 8);
    EXPECT_EQ(data->settings[0].sectorFill, 0) << "level 1 teaches the hold";

    const auto changed = [&shipped](std::string_view from, std::string_view to) {
        std::string text = shipped;
        // Replaces the first match. If the text to change is not in the shipped file, find gives
        // npos and replace throws, so a case cannot pass by testing an unchanged file.
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        std::string text;
        std::string says;
    };
    const Case cases[] = {
        {changed("\"sectorLenMin\": 6, \"sectorLenMax\": 20, \"sectorLenRandom\": 5",
                 "\"sectorLenMin\": 0, \"sectorLenMax\": 20, \"sectorLenRandom\": 1"),
         "settings[0]"},
        {changed("\"length\": 40", "\"length\": 0"), "length"},
        {changed("figures/round9", "figures/nothing"), "nothing"},
        {changed("tower_descent/figures/round9", "test/figure12"), "figure12"},
        {changed("\"colWall\": \"1F2544\"", "\"colWall\": \"dark\""), "colWall"},
        {changed("\"settingsLoop\"", "\"loops\""), "settingsLoop"},
        {shipped.substr(0, shipped.size() / 2), ""},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a message left by the one before cannot satisfy the search
        // below.
        error.clear();
        EXPECT_FALSE(ReadLevelData(c.text, error)) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    // A number beyond any tower is held at the longest one.
    const auto extreme = ReadLevelData(changed("\"length\": 40", "\"length\": 99999999999999999999"), error);
    ASSERT_TRUE(extreme) << error;
    // The number has more digits than a 64-bit integer can hold, so it must end at the limit and
    // not wrap round to some other length.
    EXPECT_EQ(extreme->settings[0].length, 400);
}

TEST(TowerData, ADamagedFileStillGivesATowerToPlay) {
    TestApp app;
    app.Boot();
    // The cut-off text takes the file's place before the scene is entered, so the game meets it on
    // its first read and has to fall back to the default settings as a whole.
    Resources::StandIn(kLevelDataPath, "{\"settings\": [");
    app.Enter("PlayBallDown");
    EXPECT_EQ(app.Find<RoadBuilder>().m_settings, DefaultLevelData().settings);
    app.Autoplay(5);
    EXPECT_GT(app.Store().GetInt("scores"), 0);
}

}  // namespace
