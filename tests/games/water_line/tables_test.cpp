#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/desktop.h"
#include "engine/platform/options.h"
#include "tests/games/water_line/level_play.h"
#include "tests/support/harness/temp_folder.h"

namespace water_line {
namespace {

using namespace water_line::testing;

/// A table file of rows of integers, as the game reads them: big-endian, each row led by its length.
std::string IntegerTable(const std::vector<std::vector<int>>& rows) {
    const auto word = [](std::string& out, uint32_t value, int bytes) {
        for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
    };
    std::string file;
    word(file, static_cast<uint32_t>(rows.size()), 4);
    for (const auto& row : rows) {
        word(file, static_cast<uint32_t>(4 * row.size() + 2), 2);
        for (const int field : row) word(file, static_cast<uint32_t>(field), 4);
    }
    return file;
}

/// The app on a copy of its assets, with some of the puzzle's tables replaced.
class DamagedTables {
public:
    explicit DamagedTables(const std::map<std::string, std::string>& tables) {
        std::filesystem::copy(desktop::FindAssets(), folder.File("assets"), std::filesystem::copy_options::recursive);
        for (const auto& [name, contents] : tables) folder.Write("assets/water_line/Pack/ExcelData/" + name, contents);
        app = std::make_unique<TestApp>(LaunchOptions{.dataDir = folder.File("data"),
                                                      .settingsFile = folder.Write("settings.json", "{}"),
                                                      .assetsDir = folder.File("assets"),
                                                      .seed = 1,
                                                      .assumeOnline = true});
    }

    TestApp& App() { return *app; }

private:
    TempFolder folder;
    std::unique_ptr<TestApp> app;
};

TEST(DamagedTables, AWheelWithoutPrizesDoesNotSpinAndLetsThePlayerOut) {
    DamagedTables damaged({{"Turntable_Award.bytes", IntegerTable({})}});
    TestApp& app = damaged.App();
    app.Enter("PlayWaterBall");
    app.WaitForButton("btnStartGame");
    app.PressKey(Key::D);
    app.WaitForButton("BtnClose", 3);
    EXPECT_FALSE(app.CanTap("BtnStart"));
    app.Tap("BtnClose");
    app.WaitForButton("btnStartGame", 2);
    EXPECT_EQ(app.Store().GetInt("Player_Gold_"), 100);
}

// Rows that name no item are skipped: the shop lists the two real colours, and the result view, whose only offer
// names no item, offers nothing.
TEST(DamagedTables, RowsThatNameNoItemAreSkipped) {
    DamagedTables damaged({{"Shop_Shop.bytes", IntegerTable({{1, 1, 1, 200}, {2, 99, 1, 50}, {3, 2, 1, 50}})},
                           {"VideoReward_Item.bytes", IntegerTable({{1, 99, 10}})}});
    TestApp& app = damaged.App();
    app.Enter("PlayWaterBall");
    app.WaitAndTap("btnShop");
    app.WaitForButton("Item2");
    EXPECT_FALSE(app.CanTap("Item3"));
    app.Tap("btnHome");

    app.WaitAndTap("btnStartGame");
    WaitForDrawing(app);
    DrawStroke(app, HintOfThisLevel());
    app.WaitForButton("btnNextLevel", 8);
    EXPECT_FALSE(Node::Find("GroupVideoReward"));
}

// With no level to load, the start button leads back to the start view instead of a blank page.
TEST(DamagedTables, AnEmptyLevelTableLeavesThePlayerOnTheStartView) {
    DamagedTables damaged({{"Level_Item.bytes", IntegerTable({})}});
    TestApp& app = damaged.App();
    app.Enter("PlayWaterBall");
    app.WaitAndTap("btnStartGame");
    app.WaitForButton("btnStartGame", 3);
    EXPECT_FALSE(app.Sees("Level"));
    app.ReturnToHub();
}

}  // namespace
}  // namespace water_line
