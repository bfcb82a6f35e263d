#include <gmock/gmock.h>

#include <fmt/format.h>
#include <climits>
#include <string>

#include "engine/core/resources.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphic.h"
#include "games/number_merge/Kvesta/board_tile_system.h"
#include "games/number_merge/Kvesta/data_controller.h"
#include "games/number_merge/Kvesta/play_controller.h"
#include "games/number_merge/Kvesta/skill_controller.h"
#include "games/number_merge/Kvesta/ui_controller.h"
#include "games/number_merge/number_merge.h"
#include "games/number_merge/scenes/scenes.h"
#include "kit/buttons.h"
#include "kit/motion.h"
#include "kit/palette.h"
#include "shell/house_ads/my_ads.h"
#include "tests/games/number_merge/merge_fixture.h"

namespace {

using Kvesta::Components;
using Kvesta::Component::MergerGameState;

int CountOf(const Kvesta::Grid<int>& numbers, int number) {
    int count = 0;
    for (int row = 0; row < numbers.Rows(); ++row) {
        for (int col = 0; col < numbers.Cols(); ++col) count += numbers(row, col) == number ? 1 : 0;
    }
    return count;
}

/// The game-over panel's row of buttons, from the left.
std::vector<ui::Button*> GameOverRow() {
    std::vector<ui::Button*> row;
    for (auto* button : Node::FindComponents<ui::Button>()) {
        const std::string& name = button->node().Name();
        const bool inRow = name == "BackMM" || name == "RestartAtGameOver" || name == "MoreStars";
        if (inRow && button->node().ActiveInTree()) row.push_back(button);
    }
    std::ranges::sort(row, {}, [](const ui::Button* button) { return button->node().Position().x; });
    return row;
}

/// How far the middle of the row is from the middle of the screen, in pixels.
float RowOffCentre() {
    const auto row = GameOverRow();
    if (row.empty()) return INFINITY;
    const float left = ui::FrameOf(row.front()->node()).ScreenRect().min.x;
    const float right = ui::FrameOf(row.back()->node()).ScreenRect().max.x;
    return (left + right) / 2 - Screen::Width() / 2.0f;
}

TEST(NumberMergePlay, ReachingTheGoalRaisesItAndAPairOfTwelvesClearsTheOnes) {
    TestApp app;
    StoreBoard(app, kTwelvesBoard);
    StoreRecord(app, R"({"star":5,"bestNumber":12,"targetNumber":13})");
    app.Enter("PlayMerger13");
    WaitForBoard(app);
    ASSERT_EQ(BoardNumbers(), StoredBoard());
    ASSERT_EQ(CountOf(BoardNumbers(), 1), 4);

    TapCell(app, 1, 2);
    app.WaitForText("You made 13");
    EXPECT_TRUE(app.Sees("Now 14 is your new goal!"));
    // The new maximum took every 1 with it; the refill brings only 1 to 6.
    EXPECT_EQ(BoardNumbers()(1, 2), 13);
    EXPECT_EQ(Record()["targetNumber"], 14);
    EXPECT_EQ(Record()["bestNumber"], 13);
    EXPECT_EQ(Components::GameData.score, 24);
    EXPECT_EQ(Components::MapTileFill->Count(), 0) << "the joins wait for the popup";
    // The message, and the new goal in its gold, read on the ground behind them.
    const ui::Text& message = *Kvesta::Controllers::Get<Kvesta::UIController>()->m_TextNextTarget;
    const Color ground = message.node().Parent()->Need<ui::Image>().Tint();
    EXPECT_GE(kit::Contrast(message.Tint(), ground), 4.5f);
    // The gold is the one the message's markup gives the new goal.
    const std::string& said = message.Value();
    const size_t tag = said.find("<color=#");
    ASSERT_NE(tag, std::string::npos) << said;
    const Color gold = Color::Hex(static_cast<uint32_t>(std::stoul(said.substr(tag + 8, 6), nullptr, 16)));
    EXPECT_GE(kit::Contrast(gold, ground), 4.5f);

    app.Tap("NewGoalOk");
    EXPECT_FALSE(app.Sees("You made 13"));
    // Closing it draws the joins, or ends the game when there is no move.
    const bool over = Components::GameData.state == MergerGameState::NONE;
    EXPECT_EQ(Components::MapTileFill->Count() == 0, over);
    ExpectSettledBoard();
}

TEST(NumberMergePlay, ABoardOfOneNumberMergesWithoutVanishingAndAnLShapedGroupArrivesTogether) {
    TestApp app;
    StoreBoard(app, std::vector<std::vector<int>>(5, std::vector<int>(5, 3)));
    app.Enter("PlayMerger13");
    WaitForBoard(app);
    TapCell(app, 0, 0);
    // Every member of the group arrives within one glide, whatever its path.
    app.Wait(0.27f);
    EXPECT_EQ(BoardNumbers()(0, 0), 4);
    app.WaitUntil("the refill", BoardIsReady);
    ExpectSettledBoard();
    EXPECT_EQ(Components::GameData.score, 75);
    EXPECT_THAT(Errors::All(), testing::IsEmpty());
}

// Each of the sixteen tile looks: its two joins are the body's colour, so that a group reads as one shape, and its
// number keeps 4.5:1 on that colour.
TEST(NumberMergePlay, EveryTileLooksNumberReadsOnItsBodyAndItsJoinsMatchIt) {
    TestApp app;
    app.Boot();
    const auto fillOf = [](const std::string& path) {
        const std::optional<std::string> svg = Resources::Read(path);
        EXPECT_TRUE(svg) << path;
        const size_t at = svg ? svg->find("fill=\"#") : std::string::npos;
        EXPECT_NE(at, std::string::npos) << path;
        if (at == std::string::npos) return Color{};
        return Color::Hex(static_cast<uint32_t>(std::stoul(svg->substr(at + 7, 6), nullptr, 16)));
    };
    const auto& inside = number_merge::Content().board.colorNumbersInside;
    ASSERT_EQ(inside.size(), 16u);
    for (int look = 1; look <= 16; ++look) {
        SCOPED_TRACE(look);
        const std::string name = fmt::format("{:02}.svg", look);
        const Color body = fillOf("number_merge/tiles/tile_" + name);
        EXPECT_EQ(fillOf("number_merge/tiles/join_up_" + name), body);
        EXPECT_EQ(fillOf("number_merge/tiles/join_side_" + name), body);
        EXPECT_GE(kit::Contrast(inside[look - 1], body), 4.5f);
    }
}

// Every tap is answered: a tile that cannot merge shakes and is left as it was, and a merged tile swells and settles.
TEST(NumberMergePlay, ALoneTileShakesUprightAndAMergedTileSwellsBackToItsSize) {
    TestApp app;
    StoreBoard(app, kTwelvesBoard);
    app.Enter("PlayMerger13");
    WaitForBoard(app);
    const auto before = BoardNumbers();
    const auto* lone = Components::GameBoard.tiles(0, 0);
    const auto angle = [lone] { return std::abs(lone->transform->LocalEuler().z); };

    TapCell(app, 0, 0);
    app.Wait(0.05f);
    EXPECT_GT(angle(), 2);
    EXPECT_EQ(Components::GameData.state, MergerGameState::PLAY);
    app.Wait(Kvesta::PlayController::kShakeTime);
    EXPECT_NEAR(angle(), 0, 1e-3f);
    EXPECT_EQ(BoardNumbers(), before);
    EXPECT_EQ(Components::GameBoard.undoCount, 0) << "no move, no snapshot";

    // A merge tapped during a shake stands the shaken tile up at once.
    TapCell(app, 0, 0);
    app.Wait(0.05f);
    TapCell(app, 1, 2);
    EXPECT_NEAR(angle(), 0, 1e-3f);
    const auto* merged = Components::GameBoard.tiles(1, 2);
    const float fitted = merged->transform->LocalScale().x;
    app.WaitUntil("the merge", [merged] { return merged->number == 13; });
    app.Wait(Kvesta::PlayController::kPopTime / 2);
    EXPECT_GT(merged->transform->LocalScale().x, fitted * 1.1f);
    app.WaitForText("You made 13");
    ExpectSettledBoard();
}

// The group pours into the tapped tile: on the way only its number is read; the tiles that then fill the board, the
// gliders' own objects among them, show theirs again.
TEST(NumberMergePlay, AGroupPoursIntoTheTappedTileWhoseNumberAloneIsReadOnTheWay) {
    TestApp app;
    StoreBoard(app, {{5, 5, 5, 5, 5}, {3, 4, 3, 4, 3}, {1, 2, 1, 2, 1}, {3, 4, 3, 4, 3}, {1, 2, 1, 2, 1}});
    app.Enter("PlayMerger13");
    WaitForBoard(app);
    std::vector<const Kvesta::Component::Tile*> row;
    row.reserve(5);
    for (int col = 0; col < 5; ++col) row.push_back(Components::GameBoard.tiles(4, col));
    TapCell(app, 4, 0);
    // Past the fade, and not yet at the end of the glide.
    const float glide = Kvesta::Systems::BoardTile().Data()->timeMergeTile;
    app.Wait(Kvesta::PlayController::kNumberFadeShare * glide + 2 * Time::kFrame);
    ASSERT_EQ(Components::GameData.state, MergerGameState::MOVE_DOWN);
    EXPECT_EQ(row[0]->textMeshRender->Alpha(), 1);
    EXPECT_TRUE(row[0]->star->Active());
    for (int col = 1; col < 5; ++col) {
        EXPECT_EQ(row[col]->textMeshRender->Alpha(), 0) << col;
        EXPECT_FALSE(row[col]->star->Active()) << col;
    }
    app.WaitUntil("the refill", BoardIsReady);
    EXPECT_EQ(row[0]->number, 6);
    ExpectSettledBoard();
}

// Gliders close up on one another and on the tapped tile as they pour in: a straight row from its end, and an L
// whose far members turn a corner over the near one. Wherever two of the group overlap by more than a quarter of a
// tile, at most one of them still shows its number, so that no digits stack up on a tile.
TEST(NumberMergePlay, NoTwoTilesOfAPouringGroupShowTheirNumbersOverEachOther) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> board;
        int row, col;
    };
    const std::vector<Case> cases = {
        {"row", {{5, 5, 5, 5, 5}, {3, 4, 3, 4, 3}, {1, 2, 1, 2, 1}, {3, 4, 3, 4, 3}, {1, 2, 1, 2, 1}}, 4, 0},
        {"corner", {{5, 5, 5, 2, 1}, {3, 4, 5, 4, 3}, {1, 2, 1, 2, 1}, {3, 4, 3, 4, 3}, {1, 2, 1, 2, 1}}, 3, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Components::ResetForTests();
        TestApp app;
        StoreBoard(app, test.board);
        app.Enter("PlayMerger13");
        WaitForBoard(app);
        const auto* tapped = Components::GameBoard.tiles(test.row, test.col);
        const int number = tapped->number;
        const float close = 0.75f * Components::GameBoard.playArea.tileSize.x;
        TapCell(app, test.row, test.col);
        int frames = 0;
        while (tapped->number == number && frames++ < 60) {
            std::vector<const Kvesta::Component::Tile*> group = {tapped};
            for (int id : Components::MapTile->GetListObjID()) {
                const auto* tile = Components::MapTile->Get(id);
                if (tile->isMove && tile != tapped) group.push_back(tile);
            }
            ASSERT_GT(group.size(), 1u);
            for (size_t a = 0; a < group.size(); ++a) {
                for (size_t b = a + 1; b < group.size(); ++b) {
                    const float apart = glm::distance(group[a]->transform->Position(), group[b]->transform->Position());
                    if (apart >= close) continue;
                    const bool both = group[a]->textMeshRender->Alpha() > 0 && group[b]->textMeshRender->Alpha() > 0;
                    EXPECT_FALSE(both) << "frame " << frames << ": tiles " << a << " and " << b;
                }
            }
            app.RunFrames();
        }
        EXPECT_EQ(tapped->number, number + 1);
        app.WaitUntil("the refill", BoardIsReady);
        ExpectSettledBoard();
    }
}

// On a frame longer than a glide, the move ends and refills the board inside the tap itself.
TEST(NumberMergePlay, AMergeThatEndsWithinOneSlowFrameRefillsTheBoard) {
    TestApp app;
    StoreBoard(app, {{2, 2, 1, 2, 1}, {3, 4, 3, 4, 3}, {1, 2, 1, 2, 1}, {3, 4, 3, 4, 3}, {1, 2, 1, 2, 1}});
    app.Enter("PlayMerger13");
    WaitForBoard(app);
    app.SetFrameLength(0.3f);
    TapCell(app, 4, 0);
    app.SetFrameLength(Time::kFrame);
    app.WaitUntil("the refill", BoardIsReady);
    EXPECT_EQ(BoardNumbers()(4, 0), 3);
    ExpectSettledBoard();
    EXPECT_THAT(Errors::All(), testing::IsEmpty());
}

TEST(NumberMergePlay, UndoByVideoRestoresTheBoardBeforeTheMerge) {
    TestApp app;
    app.Enter("PlayMerger13");
    WaitForBoard(app);
    const auto before = BoardNumbers();
    TapAMerge(app);
    app.WaitUntil("the refill", BoardIsReady);
    ASSERT_NE(BoardNumbers(), before);
    app.WaitForButton("Undo");
    app.Tap("Undo");
    app.WatchVideo();
    EXPECT_EQ(BoardNumbers(), before);
    EXPECT_FALSE(app.CanTap("Undo")) << "one snapshot, now spent";
    ExpectSettledBoard();
}

/// Break-one costs its stars once, however the player taps during it.
TEST(NumberMergePlay, ABreakRemovesOneTileAndIgnoresTapsUntilItHasLanded) {
    struct Case {
        const char* name;
        bool tapAgain;
        bool pressBreakAgain;
    };
    for (const Case& c :
         {Case{"plain", false, false}, Case{"second tap", true, false}, Case{"button during the break", false, true}}) {
        SCOPED_TRACE(c.name);
        Components::ResetForTests();
        TestApp app;
        StoreRecord(app, R"({"star":120})");
        app.Enter("PlayMerger13");
        WaitForBoard(app);
        app.Tap("BreakOne");
        ASSERT_EQ(Components::GameData.state, MergerGameState::BREAK_ONE);
        EXPECT_TRUE(app.Sees("Tap a tile to break it"));
        EXPECT_EQ(Components::MapTileFill->Count(), 0);
        TapCell(app, 2, 2);
        if (c.tapAgain) TapCell(app, 3, 3);
        if (c.pressBreakAgain) app.Tap("BreakOne");
        EXPECT_EQ(Components::GameData.state, MergerGameState::BREAK_ONE);
        app.WaitUntil("the landing", BoardIsReady);
        app.Wait(0.1f);
        EXPECT_EQ(Components::GameData.star, 70);
        EXPECT_EQ(Components::GameData.state, MergerGameState::PLAY);
        EXPECT_EQ(app.Find<Kvesta::UIController>().m_TextStar->Value(), "70");
        ExpectSettledBoard();
    }
}

/// A restart stops whatever still moves the old board; the new board is whole and nothing of the old one acts on it.
TEST(NumberMergePlay, ARestartInTheMiddleOfAnythingGivesAWholeNewBoard) {
    struct Case {
        const char* name;
        float delay;  // after the move's start
        enum { Appearance, Merge, Break, Shake } move;
        int stars;  // a break is paid when its tile has gone
    };
    for (const Case& c : {Case{"appearance", 0, Case::Appearance, 60}, Case{"glide", 0.05f, Case::Merge, 60},
                          Case{"drop", 0.4f, Case::Merge, 60}, Case{"break", 0.1f, Case::Break, 60},
                          Case{"break's refill", 0.4f, Case::Break, 10}, Case{"shake", 0.1f, Case::Shake, 60}}) {
        SCOPED_TRACE(c.name);
        Components::ResetForTests();
        TestApp app;
        StoreBoard(app, kTwelvesBoard);
        StoreRecord(app, R"({"star":60})");
        app.Enter("PlayMerger13");
        WaitForBoard(app);
        if (c.move == Case::Appearance) {
            // A board of pooled tiles, built by a first restart, is still growing when the next one comes.
            app.Tap("Pause");
            app.Tap("RestartAtPause");
            app.CloseAnyAd();
            ASSERT_TRUE(Node::FindComponent<Kvesta::SpawnController>()->IsAppearing());
        } else if (c.move == Case::Break) {
            app.Tap("BreakOne");
            TapCell(app, 4, 4);
        } else if (c.move == Case::Merge) {
            TapCell(app, 1, 2);
        } else if (c.move == Case::Shake) {
            TapCell(app, 0, 0);
        }
        app.Wait(c.delay);
        app.Tap("Pause");
        app.Tap("RestartAtPause");
        app.CloseAnyAd();
        // Until the new board has appeared, the skills ignore the player.
        const auto state = Components::GameData.state;
        if (app.CanTap("BreakOne")) app.Tap("BreakOne");
        EXPECT_EQ(Components::GameData.state, state);
        app.WaitUntil("the new board", BoardIsReady);
        app.Wait(1);
        ExpectSettledBoard();
        for (int id : Components::MapTile->GetListObjID()) {
            EXPECT_NEAR(Components::MapTile->Get(id)->transform->LocalEuler().z, 0, 1e-3f) << "upright";
        }
        EXPECT_FALSE(app.Sees("PAUSED"));
        EXPECT_FALSE(app.Sees("You made"));
        EXPECT_EQ(Components::GameData.star, c.stars) << "an interrupted break costs nothing";
        EXPECT_EQ(Components::GameData.score, 0);
        EXPECT_EQ(Root::SecurityStashel::GetSecurityValue("SaveGame"), "null");
    }
}

TEST(NumberMergePlay, AStoredBoardWithoutAMoveEndsAtOnceAndThePaidStarsSurviveLeaving) {
    TestApp app;
    StoreBoard(app, kNoMoveBoard);
    StoreRecord(app, R"({"star":3,"bestNumber":9})");
    app.Enter("PlayMerger13");
    app.WaitForText("GAME OVER");
    const int stars = Components::GameData.star;
    EXPECT_GE(stars, 3 + 10);
    EXPECT_LE(stars, 3 + 15);
    EXPECT_EQ(Record()["star"], stars) << "written at once, not with the next board";
    EXPECT_TRUE(app.Sees("+" + std::to_string(stars - 3)));
    app.Draw();
    const auto row = GameOverRow();
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(kit::CaptionOf(*row[1]).Block().FittedSize(), kit::kButtonTextSize) << "RESTART";
    EXPECT_EQ(kit::CaptionOf(*row[2]).Block().FittedSize(), kit::kButtonTextSize) << "MORE STARS";
    EXPECT_NEAR(RowOffCentre(), 0, 1);
    // Mint belongs to the one action, RESTART, and not to the stars that the game over paid.
    for (const ui::Image* image : Node::Find("GameOverPanel")->GetAllBelow<ui::Image>()) {
        if (image->Tint() == kit::kMint) {
            EXPECT_EQ(image, row[1]->face.Get()) << image->node().Path();
        }
    }

    // More stars: the same reward once more, shown at once, over the board it was paid for.
    app.WaitAndTap("MoreStars", 1);
    app.Tap("MoreStarsYes");
    EXPECT_EQ(Components::GameData.star, 2 * stars - 3);
    EXPECT_EQ(Record()["star"], 2 * stars - 3);
    EXPECT_EQ(app.Find<Kvesta::UIController>().m_TextStar->Value(), std::to_string(2 * stars - 3));
    EXPECT_FALSE(app.CanTap("MoreStars")) << "once a game";
    EXPECT_TRUE(Node::Find("Board/Plate")) << "the board went with the offer";
    EXPECT_TRUE(app.Sees("+" + std::to_string(2 * (stars - 3)))) << "all that this game over paid";
    EXPECT_EQ(GameOverRow().size(), 2u);
    EXPECT_NEAR(RowOffCentre(), 0, 1) << "the two buttons left close up in the middle";

    app.ReturnToHub();
    Kvesta::SkillController::OnPlayUndo();
    number_merge::Reward();
    EXPECT_THAT(Errors::All(), testing::IsEmpty());
    app.Enter("PlayMerger13");
    WaitForBoard(app);
    EXPECT_EQ(Components::GameData.star, 2 * stars - 3);
    EXPECT_NE(BoardNumbers(), StoredBoard()) << "the finished board was dropped";
}

// The game-over sheet comes over the board in a quarter of a second rather than in the frame in which the play's
// counters and skills go, and its buttons wait until it is in: a tap meant for UNDO presses no RESTART in its place.
TEST(NumberMergePlay, TheGameOverSheetFadesInAndItsButtonsWaitForIt) {
    TestApp app;
    StoreBoard(app, kNoMoveBoard);
    app.Enter("PlayMerger13");
    app.WaitUntil("the game over", [] {
        const Node* panel = Node::Find("GameOverPanel");
        return panel && panel->ActiveInTree();
    });
    const kit::FadeIn& sheet = Node::Find("GameOverPanel")->Need<kit::FadeIn>();
    EXPECT_LT(sheet.Alpha(), 0.2f);
    EXPECT_FALSE(app.CanTap("RestartAtGameOver"));
    app.Wait(sheet.seconds / 2);
    EXPECT_GT(sheet.Alpha(), 0.3f);
    EXPECT_LT(sheet.Alpha(), 0.8f);
    EXPECT_FALSE(app.CanTap("RestartAtGameOver"));
    app.Wait(sheet.seconds);
    EXPECT_EQ(sheet.Alpha(), 1);
    app.Tap("RestartAtGameOver");
    app.CloseAnyAd();
    WaitForBoard(app);
}

// The house ad of play stays up in its corner after the game; the game-over sheet's headings, labels and results
// keep out of it, with a new best and without, on a short screen and a tall one.
TEST(NumberMergePlay, TheGameOverSheetKeepsClearOfTheHouseAdsCorner) {
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
        for (const int best : {3, 9}) {
            TestApp app({.size = size});
            StoreBoard(app, kNoMoveBoard);
            StoreRecord(app, R"({"bestNumber":)" + std::to_string(best) + "}");
            app.Enter("PlayMerger13");
            app.WaitForText(best < 4 ? "NEW BEST!" : "GAME OVER");
            app.Draw();
            const Rect ad =
                ui::FrameOf(*shell::MyAds::instance->_WERE_APP_APPEAR[shell::MyAds::_SHOW_TOP_RIGHT]).ScreenRect();
            const Node& panel = *Node::Find("GameOverPanel");
            const float scale = Screen::Width() / 1080.0f;
            int checked = 0;
            for (const auto* text : Node::FindComponents<ui::Text>()) {
                if (!text->node().ActiveInTree() || !text->node().IsWithin(panel)) continue;
                // What the text covers, not its frame, which may span the row it is centred in.
                const Vec2 centre = ui::FrameOf(text->node()).ScreenRect().Center();
                const Rect covered = Rect::Around(centre, text->PreferredSize() * scale);
                EXPECT_FALSE(ad.Overlaps(covered)) << text->Value() << " " << size.y;
                ++checked;
            }
            for (const Node* child : panel.Children()) {
                if (child->Name() == "Counter" && child->ActiveInTree()) {
                    EXPECT_FALSE(ad.Overlaps(ui::FrameOf(*child).ScreenRect())) << size.y;
                }
            }
            EXPECT_GE(checked, 8) << "the heading, three labels, three results and the buttons";
        }
    }
}

TEST(NumberMergePlay, TheMoreStarsCountdownGivesUpAfterFiveSeconds) {
    TestApp app;
    StoreBoard(app, kNoMoveBoard);
    StoreRecord(app, R"({"bestNumber":4})");
    app.Enter("PlayMerger13");
    app.WaitForText("GAME OVER");
    const int stars = Components::GameData.star;
    app.WaitAndTap("MoreStars", 1);
    app.Wait(4.8f);
    EXPECT_TRUE(app.Sees("MORE STARS?"));
    app.Wait(0.4f);
    EXPECT_FALSE(app.Sees("MORE STARS?"));
    EXPECT_TRUE(app.CanTap("RestartAtGameOver"));
    EXPECT_EQ(Components::GameData.star, stars);
}

TEST(NumberMergePlay, PausingWhileChoosingATileToBreakKeepsTheBoard) {
    TestApp app;
    StoreRecord(app, R"({"star":50})");
    app.Enter("PlayMerger13");
    WaitForBoard(app);
    app.Tap("BreakOne");
    app.Tap("Pause");
    EXPECT_EQ(StoredBoard(), BoardNumbers());
    // Leaving from the pause panel saves what settled behind it.
    app.Tap("Resume");
    app.Tap("BreakOne");
    ASSERT_EQ(Components::GameData.state, MergerGameState::PLAY);
    TapAMerge(app);
    app.Tap("Pause");
    app.WaitUntil("the refill", BoardIsReady);
    app.Tap("BackMM");
    EXPECT_EQ(StoredBoard(), BoardNumbers());
}

// HOME pressed while a merge is still pouring and dropping leaves once it has settled, and takes the merge home.
TEST(NumberMergePlay, LeavingInTheMiddleOfAMergeKeepsTheMerge) {
    TestApp app;
    app.Enter("PlayMerger13");
    WaitForBoard(app);
    app.Tap("Pause");
    app.Tap("Resume");
    const auto before = StoredBoard();
    ASSERT_EQ(before, BoardNumbers());
    TapAMerge(app);
    ASSERT_EQ(Components::GameData.state, MergerGameState::MOVE_DOWN);
    app.Tap("Pause");
    app.Tap("BackMM");
    app.WaitUntil(
        "the way back", [&] { return app.Scene() != "_Game"; }, 3);
    const auto stored = StoredBoard();
    ASSERT_EQ(stored.Rows(), before.Rows());
    EXPECT_NE(stored, before);
    for (int row = 0; row < stored.Rows(); ++row) {
        for (int col = 0; col < stored.Cols(); ++col) EXPECT_GT(stored(row, col), 0) << row << "," << col;
    }
    app.GoToMenu();
    app.Enter("PlayMerger13");
    WaitForBoard(app);
    EXPECT_EQ(BoardNumbers(), stored);
}

TEST(NumberMergePlay, ADamagedStoredValueGivesTheDefaultAndKeepsTheRest) {
    for (const std::string stored : {"[[1,2],[3,4]]", "[[1,2,1,2,1],[3,4,3,4,3],[1,2,0,2,1],[3,4,3,4,3],[1,2,1,2,1]]",
                                     R"({"board":1})", "[[1,2,1,2,1]", "null"}) {
        SCOPED_TRACE(stored);
        Components::ResetForTests();
        TestApp app;
        app.Boot();
        Root::SecurityStashel::SetSecurityValue("SaveGame", stored);
        StoreRecord(app, R"({"star":"many","bestNumber":8,"isSound":3})");
        app.Enter("PlayMerger13");
        WaitForBoard(app);
        EXPECT_TRUE(Kvesta::BoardTileSystem::HasPair(BoardNumbers())) << "a fresh deal";
        EXPECT_EQ(Components::GameData.star, 0);
        EXPECT_EQ(Components::GameData.bestNumber, 8);
        EXPECT_TRUE(Components::GameData.isSound);
        EXPECT_THAT(Errors::All(), testing::IsEmpty());
    }
    {
        // A whole number beyond an integer is held at the largest one, and the game's stars then stay there.
        Components::ResetForTests();
        TestApp app;
        StoreRecord(app, R"({"star":4294967396})");
        app.Enter("PlayMerger13");
        WaitForBoard(app);
        EXPECT_EQ(Components::GameData.star, INT_MAX);
        Components::Temp.starAdd = 5;
        Kvesta::Controllers::Get<Kvesta::DataController>()->AddMoreStar();
        EXPECT_EQ(Components::GameData.star, INT_MAX);
    }
    // A value changed by one character fails its check and reads as absent.
    Components::ResetForTests();
    TestApp app;
    StoreRecord(app, R"({"star":40})");
    const std::string name = Root::SecurityStashel::EntryName("SaveData");
    std::string value = app.Store().GetString(name);
    value[5] = value[5] == 'A' ? 'B' : 'A';
    app.Store().SetString(name, value);
    app.Enter("PlayMerger13");
    WaitForBoard(app);
    EXPECT_EQ(Components::GameData.star, 0);
}

}  // namespace

namespace {

TEST(NumberMergePlay, ABlockOfFourIsJoinedOnceAcrossItsMiddle) {
    TestApp app;
    StoreBoard(app, {{1, 2, 1, 2, 1}, {3, 4, 3, 4, 3}, {1, 2, 1, 2, 1}, {3, 5, 5, 4, 3}, {1, 5, 5, 2, 1}});
    app.Enter("PlayMerger13");
    WaitForBoard(app);
    auto& spawn = app.Find<Kvesta::SpawnController>();
    EXPECT_EQ(Kvesta::Components::MapTileFill->Count(), 5) << "four pairs and the block";
    EXPECT_EQ(spawn.ShowTileFill(), 5);
    EXPECT_EQ(Kvesta::Components::MapTileFill->Count(), 5) << "refreshed, not duplicated";
    const auto* corner = Kvesta::Components::GameBoard.tiles(0, 1);
    ASSERT_NE(corner->fillNorthEast, nullptr);
    EXPECT_EQ(corner->fillNorthEast, Kvesta::Components::GameBoard.tiles(1, 2)->fillSouthWest);
    EXPECT_EQ(corner->fillNorthEast->renderer->sortingOrder, 11);
}

}  // namespace
