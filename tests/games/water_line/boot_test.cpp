#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "games/water_line/play/game_app.h"
#include "kit/palette.h"
#include "tests/support/test_app.h"

namespace water_line {
namespace {

// A screen narrower than 9:16 gets a taller canvas and a larger view, the same on every entry.
TEST(Boot, NarrowScreensSeeMoreOfThePage) {
    struct Case {
        Vec2i size;
        float canvasHeight;
        float viewSize;
    };
    for (const Case& screen : {Case{{540, 960}, 1920, 5}, Case{{540, 1200}, 2272, 6.32f}}) {
        TestApp app({.size = screen.size});
        for (int visit = 1; visit <= 2; ++visit) {
            app.Enter("PlayWaterBall");
            app.WaitForButton("btnStartGame");
            EXPECT_NEAR(GameApp::referenceResolution.y, screen.canvasHeight, 0.5f) << screen.size.y << " " << visit;
            EXPECT_NEAR(Camera::Main()->size, screen.viewSize, 0.001f) << screen.size.y << " " << visit;
            EXPECT_TRUE(app.Sees("100"));
            app.ReturnToHub();
        }
    }
}

// The title, in two colours, and the line under it read on the squared paper, letter by letter.
TEST(Boot, TheTitleAndItsLineReadOnThePaper) {
    TestApp app;
    app.Enter("PlayWaterBall");
    app.WaitForButton("btnStartGame");
    const Color sheet = Camera::Main()->background;
    int letters = 0;
    for (ui::Text* text : Node::FindComponents<ui::Text>()) {
        const std::string shown = text->Block().PlainText();
        if (shown != "Water Line" && shown != "Draw a line, fill the glass") continue;
        for (const TextQuad& quad : text->Quads()) {
            if (quad.corners[0] == quad.corners[2]) continue;
            ++letters;
            EXPECT_GE(kit::Contrast(quad.color.value_or(text->Tint()), sheet), 4.5f)
                << shown << ": " << fmt::format("{}", static_cast<char>(quad.character));
        }
    }
    EXPECT_GT(letters, 30);
}

// The bar never runs ahead of the loading, reaches 100% in about a second, and shows it before the start view opens.
TEST(Boot, TheLoadingBarFillsToOneHundred) {
    TestApp app;
    app.Enter("PlayWaterBall");
    EXPECT_FALSE(app.Sees("100%"));
    app.WaitForText("100%", 1.5f);
    app.WaitForButton("btnStartGame", 0.5f);
    EXPECT_FALSE(app.Sees("100%"));
}

// After two passes the list offers levels 1 to 3; a locked level cannot be started.
TEST(LevelList, OpensTheUnlockedLevelsOnly) {
    TestApp app;
    app.Store().SetInt("MaxUnLockLevel_", 2);
    app.Store().SetInt("LevelCrownCount_1_", 2);
    app.Enter("PlayWaterBall");
    app.WaitAndTap("btnLevel");
    app.WaitForButton("3");
    EXPECT_FALSE(app.CanTap("4"));
    app.Tap("3");
    app.WaitForText("Level 3", 2);
    EXPECT_EQ(app.Store().GetInt("NowSelectLevel_"), 3);
}

}  // namespace
}  // namespace water_line
