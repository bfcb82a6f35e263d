/*
 * Checks the game's rules piece by piece, without a scene in play: level generation, ring scanning
 * and turning, tube and block meshes, saved values, texts, sounds and shuffling. Pure functions
 * are called directly; components are added to bare nodes, which needs a booted harness first.
 * Several of them read the saved current level rather than take it as an argument, so a test
 * stores the level before it calls them. Expected values are mostly limits or numbers worked out
 * by hand, so a change of a rule's constant shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/resources.h"
#include "engine/services/store.h"
#include "games/cannon_tower/data/audio.h"
#include "games/cannon_tower/data/localization.h"
#include "games/cannon_tower/data/prefs.h"
#include "games/cannon_tower/look/block_shapes.h"
#include "games/cannon_tower/play/game_manager.h"
#include "games/cannon_tower/play/level_manager.h"
#include "games/cannon_tower/play/ring_object.h"
#include "games/cannon_tower/play/rings_manager.h"
#include "games/cannon_tower/play/rotate_ring.h"
#include "games/cannon_tower/play/stack_manager.h"
#include "games/cannon_tower/ui/map_screen.h"
#include "games/cannon_tower/ui/menu.h"
#include "games/cannon_tower/ui/selection.h"
#include "tests/support/harness/harness.h"

namespace {

using namespace cannon_tower;

/// The level generator on the real pattern file, without the rest of the scene.
class Levels : public ::testing::Test {
protected:
    // An EXPECT in a constructor records a failed load but does not stop the test, while a missing
    // pattern file throws at value().
    Levels() {
        harness.Boot();
        Node& root = Node::Create("Levels");
        levels = &root.Add<LevelManager>();
        EXPECT_TRUE(LevelManager::LoadPresets(root.AddChild("Presets"), *levels,
                                              Resources::Read("cannon_tower/patterns.json").value()));
    }

    // CreateNewLevel takes its level from the saved value, so the store must be written first.
    void Build(int level) {
        prefs::SetCurrentLevel(level);
        levels->CreateNewLevel();
    }

    Harness harness;
    LevelManager* levels = nullptr;
};

// The long integer is beyond 64 bits and 1e39 beyond a float, so the values must be limited before
// they are narrowed. Entries with such numbers are kept, not dropped, and a name that is not text
// gives way to the tier's name.
TEST(DataFiles, NumbersBeyondRangeInThePatternAndTowerFilesAreHeldInRange) {
    Harness harness;
    harness.Boot();
    Node& root = Node::Create("Levels");
    auto& levels = root.Add<LevelManager>();
    LevelManager::LoadPresets(
        root.AddChild("Presets"), levels,
        R"({"easy": [{"name": 7, "rings": [{"parts": "1", "duration": 99999999999999999999}]}]})");
    ASSERT_EQ(levels.EasyPatterns.size(), 1u);
    EXPECT_EQ(levels.EasyPatterns[0]->node().Name(), "easy");
    EXPECT_EQ(levels.EasyPatterns[0]->RingList.at(0).rotationDuration, 60000);

    auto& stack = Node::Create("StackManager").Add<StackManager>();
    // Out-of-range numbers do not make the load fail. Each is held at its nearer limit: the shape
    // at the last one, the twist at -360 degrees, and the scales 1e39, 1, -1e39 become 4, 1, 0.1.
    EXPECT_TRUE(stack.LoadPresets(R"({"towers": [{"shape": 99999999999999999999, "twist": -1e39,
                                                   "scales": [[1e39, 1, -1e39]]}],
                                      "sets": {"3d": [0, 99999999999999999999, -1e39]}})"));
    ASSERT_EQ(stack.StackTowerArrayV15AB.size(), 1u);
    const StackTower& tower = stack.StackTowerArrayV15AB[0];
    EXPECT_EQ(static_cast<int>(tower.StackType), kBlockShapeCount - 1);
    EXPECT_EQ(tower.AngleY, -360);
    ASSERT_EQ(tower.ScaleArray.size(), 1u);
    EXPECT_EQ(tower.ScaleArray[0], Vec3(4, 1, 0.1f));
}

TEST_F(Levels, SubLevelCountsFollowTheLevelBands) {
    struct Case {
        int level, least, most;
    };
    // Levels on both sides of each band's edge: exactly two sub-levels up to 10, at most three
    // from 11 to 30, at most four from 31 on.
    for (const Case& c : {Case{1, 2, 2}, {10, 2, 2}, {11, 2, 3}, {30, 2, 3}, {31, 2, 4}, {75, 2, 4}}) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            Build(c.level);
            EXPECT_GE(levels->subLevelCount, c.least) << c.level;
            EXPECT_LE(levels->subLevelCount, c.most) << c.level;
            EXPECT_EQ(levels->RewardHitValuesArray.back(), 20) << c.level;
            // Stops one short of the end, since the last reward is the large one: three sub-levels
            // have rewards of 1, 1 and 20 hits.
            for (int i = 0; i + 1 < levels->subLevelCount; ++i) EXPECT_EQ(levels->RewardHitValuesArray[i], 1);
        }
    }
}

TEST_F(Levels, TheFirstLevelUsesTheFirstTwoEasyPatternsAndALevelRepeats) {
    Build(1);
    ASSERT_EQ(levels->subLevelCount, 2);
    EXPECT_EQ(levels->SelectedPatterns[0]->RingList[0].partArray, levels->EasyPatterns[0]->RingList[0].partArray);
    EXPECT_EQ(levels->SelectedPatterns[1]->RingList[0].partArray, levels->EasyPatterns[1]->RingList[0].partArray);
    EXPECT_EQ(levels->SelectedPatterns[0]->RingList[0].rotationType, 0);
    for (int hits : levels->HitValuesArray) {
        // The total is a sum of two ranges, 38 to 44 and 9 to 17, so it lies between 47 and 61.
        EXPECT_GE(hits, 38 + 9);
        EXPECT_LE(hits, 44 + 17);
    }

    Build(47);
    const auto hits = levels->HitValuesArray;
    const int count = levels->subLevelCount;
    // Another level is built in between, so the same result for 47 must come from the level's
    // number and not from values left over or from a random sequence that simply ran on.
    Build(48);
    Build(47);
    EXPECT_EQ(levels->HitValuesArray, hits);
    EXPECT_EQ(levels->subLevelCount, count);
    for (const auto& pattern : levels->SelectedPatterns) EXPECT_GE(pattern->RingList[0].rotationType, 1);
}

TEST_F(Levels, EveryPatternLeavesAWayThroughEachRingAndRingsTurnApart) {
    for (auto* tier :
         {&levels->EasyPatterns, &levels->MediumPatterns, &levels->HardPatterns, &levels->ExpertPatterns}) {
        for (const auto& pattern : *tier) {
            std::vector<int> durations;
            for (const Parts& ring : pattern->RingList) {
                int longestGap = 0;
                // Tries each of the 36 parts as a start and wraps with the modulo, so a gap over
                // parts 34, 35, 0, 1, 2 and 3 counts as 6. The bound of 36 ends the walk on a ring
                // with no barrier. Six parts of 10 degrees make an opening of 60.
                for (int start = 0; start < 36; ++start) {
                    int gap = 0;
                    while (gap < 36 && ring.partArray[(start + gap) % 36] == 0) ++gap;
                    longestGap = std::max(longestGap, gap);
                }
                EXPECT_GE(longestGap, 6) << pattern->node().Name();
                durations.push_back(ring.rotationDuration);
            }
            // Once sorted, comparing neighbours is enough to keep all rings of a pattern apart.
            // Next to a duration of 500 the following one must be at least 575.
            std::sort(durations.begin(), durations.end());
            for (size_t i = 1; i < durations.size(); ++i) {
                EXPECT_GE(durations[i], durations[i - 1] * 1.15f) << pattern->node().Name();
            }
        }
    }
}

TEST(RingScan, RunsWrapAroundAndLongOnesLoseTheirForwardEnd) {
    const auto ring = [](std::initializer_list<int> blocked) {
        std::array<int, 36> parts{};
        for (int part : blocked) parts[part] = 1;
        return parts;
    };
    auto wrapped = ring({34, 35, 0, 1});
    // A run is reported as its start and its length, so the one that crosses the end of the array
    // comes out as a single run from 34, not as two.
    EXPECT_EQ(RingsManager::ScanRuns(wrapped), (std::vector<std::pair<int, int>>{{34, 4}}));
    std::array<int, 36> full;
    full.fill(1);
    auto scanned = full;
    // A closed ring has no open part after which a run could begin; it is reported as one run of
    // 36 that starts at 1.
    EXPECT_EQ(RingsManager::ScanRuns(scanned), (std::vector<std::pair<int, int>>{{1, 36}}));

    // The run of five, 3 to 7, loses its last part, while the run of two stays whole. A closed
    // ring has no end to trim and comes back unchanged.
    auto longRun = ring({3, 4, 5, 6, 7, 20, 21});
    RingsManager::ReduceObstacles(longRun);
    EXPECT_EQ(longRun, ring({3, 4, 5, 6, 20, 21}));
    auto blocked = full;
    RingsManager::ReduceObstacles(blocked);
    EXPECT_EQ(blocked, full);
}

TEST(TubeMesh, SlicesSidesAndFacesComeOutAsAsked) {
    using R = RingObject;
    // The slice is the angle cut away, in degrees, not the angle kept. The radii are fixed and
    // there is one height segment, so d is 1 in the vertex counts below.
    const auto mesh = [](float slice, int sides, float height = 0.45f) {
        return R::GenerateGeometry(3.9f, 4.3f, height, sides, 1, slice, false, R::NormalsType::Vertex,
                                   R::PivotPosition::Botttom);
    };
    // e kept sides: walls 2 (d + 1)(e + 1), caps 4 (e + 1), 8 more when cut.
    EXPECT_EQ(mesh(0, 100).vertices.size(), 4u * 101 + 4 * 101);
    // Cutting away the full circle still keeps one side: 8 wall, 8 cap and 8 cut vertices, 24 in
    // all.
    EXPECT_EQ(mesh(360, 100).vertices.size(), 4u * 2 + 4 * 2 + 8);
    // One part of a barrier keeps two sides.
    EXPECT_EQ(mesh(350, 100).vertices.size(), 4u * 3 + 4 * 3 + 8);
    // The number of sides is held between 3 and 100: 200 gives the same count as 100, and 2 gives
    // that of 3, which is 16 + 16 = 32 vertices.
    EXPECT_EQ(mesh(0, 200).vertices.size(), mesh(0, 100).vertices.size());
    EXPECT_EQ(mesh(0, 2).vertices.size(), 4u * 4 + 4 * 4);
    // A planar map with no outer radius has nothing to divide by.
    const MeshData flat = R::GenerateGeometry(0, 0, 0, 12, 1, 0, false, R::NormalsType::Face, R::PivotPosition::Center);
    for (const MeshVertex& v : flat.vertices) EXPECT_TRUE(std::isfinite(v.uv.x) && std::isfinite(v.uv.y));

    // Outer walls face away from the axis, inner ones towards it, as the triangles' winding says.
    const MeshData tube = mesh(270, 40);
    for (size_t i = 0; i < tube.indices.size() / 3; ++i) {
        const Vec3 a = tube.vertices[tube.indices[3 * i]].position;
        const Vec3 b = tube.vertices[tube.indices[3 * i + 1]].position;
        const Vec3 c = tube.vertices[tube.indices[3 * i + 2]].position;
        // The cross product follows the order of the indices, so it shows the winding and not the
        // stored normals. Its dot product with the direction out from the axis is positive for a
        // face that looks outward and negative for one that looks at the axis.
        const Vec3 normal = glm::cross(b - a, c - a);
        const Vec3 middle = (a + b + c) / 3.0f;
        const float radial = glm::dot(normal, glm::normalize(Vec3{middle.x, 0, middle.z}));
        const float r = glm::length(Vec2{middle.x, middle.z});
        if (std::abs(normal.y) > 1e-6f) continue;  // caps and ends
        if (r > 4.29f) {
            EXPECT_GT(radial, 0) << i;
        }
        if (r < 3.91f) {
            EXPECT_LT(radial, 0) << i;
        }
    }
}

TEST(Rotation, EarlyLevelsSpinPlainlyAndASlowDownComesBackExactly) {
    Harness harness;
    harness.Boot();
    auto& ring = Node::Create("Ring").Add<RotateRing_Editor>();
    prefs::SetCurrentLevel(1);
    for (int tier = 0; tier <= 4; ++tier) {
        // Level 1 overrides the tier: each one gets type 11. Durations are given in hundredths of
        // a second, so 500 becomes 5 seconds.
        ring.StartRotatation(tier, 500);
        EXPECT_EQ(ring.myRotationType, 11);
        EXPECT_FLOAT_EQ(ring.duration, 5);
    }
    prefs::SetCurrentLevel(2);
    // The chosen type may differ from call to call, so the request is repeated to give each of the
    // allowed types a chance to turn up.
    for (int i = 0; i < 20; ++i) {
        ring.StartRotatation(4, 1000);
        EXPECT_TRUE(ring.myRotationType == 11 || ring.myRotationType == 21 || ring.myRotationType == 22);
    }
    prefs::SetCurrentLevel(9);
    ring.StartRotatation(3, 1000);
    const float chosen = ring.duration;
    // Slowing down multiplies, so two calls turn 10 seconds into 25 and then 62.5. One
    // RegularRotation must still restore the chosen value, which rules out dividing by 2.5 once.
    ring.SlowRotation();
    ring.SlowRotation();
    EXPECT_FLOAT_EQ(ring.duration, chosen * 2.5f * 2.5f);
    ring.RegularRotation();
    EXPECT_FLOAT_EQ(ring.duration, chosen);
    harness.Wait(3);
}

/// Runs one rotation type directly.
struct TypeProbe final : RotateRing_Editor {
    using RotateRing_Editor::RunType;
};

TEST(Rotation, EachTypeTurnsByItsStepsAndGoesOnOrComesBackAsItShould) {
    Harness harness;
    harness.SetFrameLength(1.0f / 60);
    harness.Boot();
    // With one second a step and the short steps 1 / 1.8 of it; at the ends of eased steps the ring stands still.
    const float d = 1 / 1.8f;
    // An eased full turn has reached 360 * (1 - cos(pi * t)) / 2 degrees at the fraction t. At a
    // quarter of the time that is about 52.7 degrees, where a steady turn would be at 90.
    const float quarter = 360 * (1 - std::cos(kPi / 4)) / 2;  // an eased step a quarter of the way
    // Seconds since the start, degrees, and the deviation allowed. Where the ring is moving, the
    // allowance covers a little over one frame: a steady turn a second makes 6 degrees a frame and
    // gets 8. At rest 3 is enough.
    struct Sample {
        float at, angle, within;
    };
    struct Case {
        int type;
        std::vector<Sample> samples;
    };
    // As an example, type 41 stands at 180 after a full step, at 90 after a short one (1.56 s) and
    // at 270 after another full one (2.56 s).
    const Case cases[] = {
        {11, {{0.5f, 180, 8}, {1.25f, 90, 8}}},
        {21, {{0.25f, quarter, 9}, {1.25f, 360 - quarter, 9}}},
        {22, {{1, 0, 3}, {1.25f, 720 - 2 * quarter, 16}}},
        {31, {{1, 270, 3}, {2, 180, 3}}},
        {32, {{1, 90, 3}, {3, 270, 3}}},
        {33, {{1, 180, 3}, {2, 0, 3}}},
        {34, {{1.25f, quarter, 9}}},
        {35, {{1.25f, 2 * quarter, 16}}},
        {41, {{1, 180, 3}, {1 + d, 90, 3}, {2 + d, 270, 3}}},
        {42, {{d, 90, 3}, {2 * d, 0, 3}, {2 * d + 1, 180, 3}}},
        {43, {{1, 0, 3}, {1 + d, 180, 3}, {2 + 2 * d, 0, 3}}},
        {44, {{1, 0, 3}, {1 + d, 180, 3}}},
        {45, {{1, 180, 3}, {1 + d, 90, 3}}},
        {46, {{1, 0, 3}, {1.25f, 360 - quarter, 9}}},
        {47, {{d, 270, 3}, {d + 1, 0, 3}}},
    };
    for (const Case& c : cases) {
        auto& ring = Node::Create("Ring").Add<TypeProbe>();
        // Duration and direction are set by hand before RunType, because StartRotatation would
        // choose a type of its own.
        ring.duration = 1;
        ring.rotateDir = 1;
        ring.RunType(c.type);
        long frames = 0;
        for (const Sample& sample : c.samples) {
            // Frames are rounded from the start of the run, not per step, so errors do not pile
            // up. For type 42 the samples at d and 2 * d fall on frames 33 and 67; two rounded
            // steps would end at 66.
            const long until = std::lround(sample.at * 60);
            harness.RunFrames(static_cast<int>(until - frames));
            frames = until;
            // Folds the difference into -180 to 180, so 359 degrees against an expected 0 is off
            // by 1.
            const float off = std::remainder(ring.node().LocalEuler().y - sample.angle, 360.0f);
            EXPECT_NEAR(off, 0, sample.within) << "type " << c.type << " at " << sample.at << " s";
        }
        ring.node().Destroy();
    }
}

TEST(StoredValues, DamagedOrSharedValuesGiveDefaultsAndKeepTheRest) {
    Harness harness;
    harness.Boot();
    Store& store = harness.Store();
    for (int damaged : {0, -5, std::numeric_limits<int>::min()}) {
        store.SetInt("CurrentLevel", damaged);
        EXPECT_EQ(prefs::CurrentLevel(), 1);
    }
    store.SetInt("CurrentLevel", std::numeric_limits<int>::max());
    // Raising the highest level must leave it where it is; adding one would overflow the int.
    prefs::RaiseCurrentLevel();
    EXPECT_EQ(prefs::CurrentLevel(), std::numeric_limits<int>::max());
    EXPECT_EQ(FireBallGameManager::LevelPoints(10), int64_t{10} * std::numeric_limits<int>::max())
        << "a near miss on the last level scores in 64 bits";
    // Seven levels make a world, counted from zero: level 7 is in world 0 and level 8 in world 1.
    // Level -6 gives -7 / 7 = -1, and its theme wraps to 5, so it is no negative index.
    EXPECT_EQ(prefs::WorldOf(std::numeric_limits<int>::max()), (std::numeric_limits<int>::max() - 1) / 7);
    EXPECT_EQ(prefs::WorldOf(-6), -1);
    EXPECT_EQ(prefs::ThemeOf(-6), 5);

    // The best score is stored as text and must be a number as a whole: "12x" is not read as 12,
    // and a value too large for 64 bits gives 0 as well.
    for (const char* text : {"abc", "", "12x", "99999999999999999999"}) {
        store.SetString("BestScore", text);
        EXPECT_EQ(prefs::BestScore(), 0) << text;
    }
    // The snake's integer best and this game's text best live side by side.
    store.SetInt("BestScore", 7);
    // Nine billion does not fit in 32 bits, so this also shows that the score is not narrowed on
    // its way through the store.
    prefs::SetBestScore(9000000000);
    EXPECT_EQ(store.GetInt("BestScore"), 7);
    EXPECT_EQ(prefs::BestScore(), 9000000000);
}

TEST(Texts, NumbersReplaceEveryTenOnceAndMissingKeysAreMarked) {
    EXPECT_EQ(WithNumber("LEVEL 10 CLEARED!", 37), "LEVEL 37 CLEARED!");
    // Putting 10 in place of 10 must end: a search that started again from the front would find
    // its own result for ever.
    EXPECT_EQ(WithNumber("LEVEL 10 CLEARED!", 10), "LEVEL 10 CLEARED!");
    EXPECT_EQ(WithNumber("10 of 10", 2), "2 of 2");
    EXPECT_EQ(WithNumber("no number", 2), "no number");

    // A region after the language is ignored for French, but Chinese needs its script or region to
    // pick a file; plain "zh" falls back to English, as does a language without a file.
    const std::pair<const char*, const char*> languages[] = {{"de", "Localization_German"},
                                                             {"fr-CA", "Localization_French"},
                                                             {"zh-Hans", "Localization_ChineseSimplified"},
                                                             {"zh-TW", "Localization_ChineseTraditional"},
                                                             {"zh", "Localization_English"},
                                                             {"nl", "Localization_English"}};
    for (auto [code, file] : languages) EXPECT_EQ(GetSystemLanguage::FileFor(code), file) << code;

    Harness harness;
    harness.Boot();
    auto& table = Node::Create("Texts").Add<FireBallLocalizationManager>();
    Resources::StandIn("cannon_tower/Localization/Twice",
                       R"({"items":[{"key":"A","value":"a"},{"key":"A","value":"b"},{"key":"C","value":"c"}]})");
    // The repeated key ends the load: the first value for A stays, C behind it is never added, and
    // the table does not count as ready.
    table.LoadLocalizedText("Twice");
    EXPECT_EQ(table.GetLocalizedValue("A"), "a");
    EXPECT_EQ(table.GetLocalizedValue("C"), "Localized text not found");
    EXPECT_FALSE(table.isReady);
    Resources::StandIn("cannon_tower/Localization/Broken", "{items:");
    // Even a load that fails drops what the table held before, so A is now missing too. The same
    // table can then be filled by a good file.
    table.LoadLocalizedText("Broken");
    EXPECT_EQ(table.GetLocalizedValue("A"), "Localized text not found");
    table.LoadLocalizedText("Localization_English");
    EXPECT_TRUE(table.isReady);
    EXPECT_EQ(table.GetLocalizedValue("LEVELCLEARED"), "LEVEL 10 CLEARED!");
}

TEST(Menu, PlayDaysCountOnlyTheNextCalendarDayWithinTwoDays) {
    struct Case {
        const char* what;
        double hoursLater;
        bool counts;
    };
    // From noon on some day.
    const double noon = 1700000000.0 - std::fmod(1700000000.0, 86400) + 12 * 3600;
    for (const Case& c : {Case{"same day", 3, false},
                          {"next day", 20, true},
                          {"two days on", 36, true},
                          {"too late", 60, false},
                          {"back in time", -20, false}}) {
        EXPECT_EQ(Menu::IsNextPlayDay(noon, noon + c.hoursLater * 3600), c.counts) << c.what;
    }
}

TEST(Carousel, ItemsShrinkWithTheirDistanceFromTheMiddle) {
    EXPECT_FLOAT_EQ(coverFlowUnit::ScaleAt(0, 175, 0.6f), 1);
    // The scale is (175 - 0.6 * distance) / 175, with the distance taken without its sign and held
    // at 175. At 50 that is 145 / 175; at -400 it stops at 70 / 175, so far items keep 0.4 of
    // their size.
    EXPECT_FLOAT_EQ(coverFlowUnit::ScaleAt(50, 175, 0.6f), 145.0f / 175);
    EXPECT_FLOAT_EQ(coverFlowUnit::ScaleAt(-400, 175, 0.6f), 70.0f / 175);
}

}  // namespace

namespace {

TEST(Sounds, TheHitRisesWithEachShotUpToTheSourcesLimitAndTheSwitchSilencesIt) {
    Harness harness;
    harness.Boot();
    Node& node = Node::Create("Pitch");
    auto& pitch = node.Add<cannon_tower::AudioManager_Pitch>();
    pitch.perfectClips = {AudioClip::Find("cannon_tower/sounds/hit_1"), AudioClip::Find("cannon_tower/sounds/hit_2"),
                          AudioClip::Find("cannon_tower/sounds/hit_3")};
    struct Case {
        int shot;
        float pitch;
    };
    // The pitch is 0.9 plus 0.1 for each shot: shot 10 gives 1.9, while shot 80 would give 8.9 and
    // is held at 3.
    for (const Case& c : {Case{0, 0.9f}, {1, 1.0f}, {10, 1.9f}, {80, 3}}) {
        pitch.PlayPerfectSound(c.shot);
        EXPECT_NEAR(pitch.audioSource->Pitch(), c.pitch, 1e-5f) << c.shot;
    }
    cannon_tower::prefs::SetCurrentLevel(4);
    pitch.SetClipCounter();
    EXPECT_EQ(pitch.counter, 0);
    // With sound off the call must return before it touches the source. Shot 5 would set 1.4, so
    // the 3 left from shot 80 shows that nothing was done.
    harness.Store().SetInt("Sound", 0);
    pitch.PlayPerfectSound(5);
    EXPECT_NEAR(pitch.audioSource->Pitch(), 3, 1e-5f);
}

TEST(Shuffles, TheSpareShuffleRepeatsUnderTheSameSeedAndKeepsEveryEntry) {
    std::vector<int> order(44);
    for (int i = 0; i < 44; ++i) order[i] = i;
    const auto shuffled = [&](uint64_t seed) {
        // The shuffle takes no generator of its own, so the shared one is seeded before each call;
        // that is what makes two runs comparable.
        Random::Shared().Seed(seed);
        std::vector<int> items = order;
        cannon_tower::ShuffleManager::Shuffle(items);
        return items;
    };
    const std::vector<int> first = shuffled(7);
    EXPECT_EQ(shuffled(7), first);
    EXPECT_NE(first, order);
    // Sorting the result must give back the original list, which shows that no entry was lost or
    // doubled.
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, order);
}

}  // namespace

// A block is a slab about 1.2 across: a bevel that turns a sharp inner corner must not throw a point out of it.
TEST(BlockShapes, EveryShapeStaysWithinItsSlab) {
    for (int shape = 0; shape < kBlockShapeCount; ++shape) {
        const Bounds& bounds = BlockMesh(shape)->LocalBounds();
        SCOPED_TRACE(shape);
        // The two corners of the bounding box hold the extremes on each axis, so no single vertex
        // needs checking. Height runs from 0 to 0.5, with 0.01 allowed for rounding.
        for (const Vec3 corner : {bounds.min, bounds.max}) {
            EXPECT_LE(std::abs(corner.x), 1.7f);
            EXPECT_LE(std::abs(corner.z), 1.7f);
        }
        EXPECT_GE(bounds.min.y, -0.01f);
        EXPECT_LE(bounds.max.y, 0.51f);
    }
}
