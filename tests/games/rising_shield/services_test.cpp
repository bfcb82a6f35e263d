/*
 * Checks the parts that serve a run, among them timed moves and fades, music, colour and score
 * text, level files, obstacle rules, backdrop, spawner, screen scaler and menu. Tests that need
 * the live game build a TestApp and enter PlayVaulto, then read and change the game through its
 * static instances, its statics and the app's store. Pure functions such as HexToColor, F0 and
 * ParseLevel are called with no app at all. Values set before entering show what loading makes of
 * them, while values set afterwards act on the scene as it stands. Effects that take time are
 * checked only after the test has run frames or waited.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/build.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "games/rising_shield/data/level_file.h"
#include "games/rising_shield/play/background_controller.h"
#include "games/rising_shield/play/brenno_utils.h"
#include "games/rising_shield/play/movements.h"
#include "games/rising_shield/play/obstacles.h"
#include "games/rising_shield/play/rise_game_controller.h"
#include "games/rising_shield/play/score_controller.h"
#include "games/rising_shield/play/spawner.h"
#include "games/rising_shield/scenes/scenes.h"
#include "games/rising_shield/ui/iphone_x_scaler.h"
#include "games/rising_shield/ui/menu_controller.h"
#include "games/rising_shield/ui/vaulto_sound_manager.h"
#include "tests/support/test_app.h"

namespace rising_shield {
namespace {

float MusicVolume() {
    return VaultoSoundManager::instance->node().Need<AudioSource>().Volume();
}

// The button shows the switch by its alpha: the tests below expect 0.2 for off and 1 for on.
float MusicButtonAlpha() {
    return Node::Find("Canvas")->Child("toggleMusic").Need<ui::Image>().Alpha();
}

TEST(RisingShieldServices, TimedMovesAndFadesStepThroughTheirFramesAndAnEmptyOneEndsAtOnce) {
    TestApp app;
    app.Enter("PlayVaulto");
    // At scale 1 game time and frame time agree, so a frame of 0.1 is half of the 0.2 move below.
    Time::SetScale(1);
    app.SetFrameLength(0.1f);
    struct Case {
        float animTime;
        std::vector<std::pair<float, MoveState>> steps;
    };
    // The first frame reports 0 twice, as START and as MOVE, and the last reports 1 twice, as MOVE
    // and as END. A move of no length has no MOVE step at all, yet still ends on 1, so a caller
    // that sets its final value from the parameter gets it in both cases.
    const Case cases[] = {
        {0.2f,
         {{0, MoveState::START},
          {0, MoveState::MOVE},
          {0.5f, MoveState::MOVE},
          {1, MoveState::MOVE},
          {1, MoveState::END}}},
        {0, {{0, MoveState::START}, {1, MoveState::END}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<float, MoveState>> seen;
        // The callback writes to a vector local to this pass of the loop, so the move has to be
        // over before the pass ends.
        Movements::instance->move([&seen](float par, MoveState state) { seen.emplace_back(par, state); }, c.animTime);
        // More frames than the longer move needs, so a step reported after END would show up as a
        // wrong count.
        app.RunFrames(5);
        // An assertion, because the loop below indexes c.steps by the length of what was seen.
        ASSERT_EQ(seen.size(), c.steps.size()) << c.animTime;
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_NEAR(seen[i].first, c.steps[i].first, 1e-5f) << c.animTime << " step " << i;
            EXPECT_EQ(seen[i].second, c.steps[i].second) << c.animTime << " step " << i;
        }
    }

    Node& sprite = Node::Create("Faded");
    auto& renderer = sprite.Add<SpriteRenderer>();
    // With a length of 0 the target alpha is there when the call returns; no frame is run before
    // the check.
    Movements::instance->startFadeOut(sprite, 0, 0.25f);
    EXPECT_FLOAT_EQ(renderer.Alpha(), 0.25f);
    // Three frames long, so after two of them the alpha must lie strictly between its start of
    // 0.25 and its target of 1.
    Movements::instance->startFadeIn(sprite, 0.3f, 1);
    app.RunFrames(2);
    EXPECT_GT(renderer.Alpha(), 0.25f);
    EXPECT_LT(renderer.Alpha(), 1);
    // A fade whose element goes ends with it.
    sprite.Destroy();
    // Runs past the 0.3 the fade would have lasted, so a fade that still reached for its renderer
    // would do so here.
    app.RunFrames(5);
    // Nothing to fade: no handle runs.
    EXPECT_FALSE(Movements::instance->startFadeIn(Node::Create("Bare"), 0.2f, 1).IsRunning());
}

TEST(RisingShieldServices, TheMusicPlaysSilentlyUntilSwitchedOnAndFadesWithTheSwitch) {
    TestApp app;
    app.Enter("PlayVaulto");
    ASSERT_TRUE(VaultoSoundManager::instance);
    // Off means volume 0, not a stopped source: the music is already playing here and is still
    // playing after the last switch off.
    EXPECT_TRUE(VaultoSoundManager::instance->node().Need<AudioSource>().IsPlaying());
    EXPECT_EQ(MusicVolume(), 0);
    EXPECT_FLOAT_EQ(MusicButtonAlpha(), 0.2f);

    app.Tap("toggleMusic");
    app.Wait(0.4f);
    // Half volume is the full level of the music; the wait of 0.4 leaves room for the fade to
    // finish.
    EXPECT_FLOAT_EQ(MusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(MusicButtonAlpha(), 1);
    EXPECT_EQ(app.Store().GetInt("music"), 1);

    // Two presses within the fade: the second decides.
    app.Tap("toggleMusic");
    // The first of the pair switches off and this one on again, with no wait between, so the fade
    // to 0 must not outlive the fade to 0.5.
    app.Tap("toggleMusic");
    app.Wait(0.4f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.5f);
    EXPECT_EQ(app.Store().GetInt("music"), 1);

    app.Tap("toggleMusic");
    app.Wait(0.4f);
    EXPECT_EQ(MusicVolume(), 0);
    EXPECT_TRUE(VaultoSoundManager::instance->node().Need<AudioSource>().IsPlaying());
}

TEST(RisingShieldServices, AReloadInTheMiddleOfAMusicFadeLeavesTheVolumeOfTheStoredSwitch) {
    TestApp app;
    app.Enter("PlayVaulto");
    // Held to compare identities later: the manager has to be the same object after the reload,
    // not an equal one.
    const Ref<VaultoSoundManager> first = VaultoSoundManager::instance;
    app.Tap("toggleMusic");
    // Follows the tap directly, so the scene goes while the fade to 0.5 is still under way.
    BrennoUtils::openScene("Game");
    app.WaitUntil("the reload", [&] { return Movements::instance && app.CanTap("onStartClicked"); });
    app.Wait(0.5f);
    EXPECT_EQ(VaultoSoundManager::instance.Get(), first.Get());
    EXPECT_FLOAT_EQ(MusicVolume(), 0.5f);
    // The reloaded scene must not leave a second manager beside the one that was kept.
    EXPECT_EQ(Node::FindComponents<VaultoSoundManager>().size(), 1u);
}

TEST(RisingShieldServices, TheWayBackEndsTheMusicAndTheSlowMotion) {
    TestApp app;
    app.Enter("PlayVaulto");
    ASSERT_TRUE(VaultoSoundManager::instance);
    app.ReturnToHub();
    EXPECT_FALSE(VaultoSoundManager::instance);
    EXPECT_TRUE(Node::FindComponents<VaultoSoundManager>().empty());
    EXPECT_EQ(Time::Scale(), 1);
    app.Enter("PlayVaulto");
    EXPECT_TRUE(VaultoSoundManager::instance);
}

TEST(RisingShieldServices, ARunStartsAtItsOwnPaceWhateverAnAdLeftBehind) {
    TestApp app;
    app.Enter("PlayVaulto");
    // Replaces whatever scale the title had, so the 1.2 found below can only have been set by
    // starting the run.
    Time::SetScale(1);
    app.Tap("onStartClicked");
    app.WaitUntil("the run", [] { return RiseGameController::running; });
    EXPECT_FLOAT_EQ(Time::Scale(), 1.2f);
}

TEST(RisingShieldServices, ColoursAndWholeNumbersReadAsTheGameWritesThem) {
    struct ColorCase {
        std::string_view hex;
        Color color;
    };
    // Six digits are red, green and blue in either case; an eighth-digit form adds alpha, so 80 is
    // 128 of 255. A wrong length, a sign, a leading # or a letter beyond f gives white instead of
    // a partly read colour.
    const ColorCase colors[] = {
        {"ee4035", BrennoUtils::Color(238, 64, 53)},
        {"EE403580", BrennoUtils::Color(238, 64, 53).WithAlpha(128 / 255.0f)},
        {"3fa9d8", Color::Hex(0x3FA9D8)},
        {"12345", kWhite},
        {"zz4035", kWhite},
        {"-e4035", kWhite},
        {"#ee4035", kWhite},
    };
    for (const ColorCase& c : colors) EXPECT_EQ(BrennoUtils::HexToColor(c.hex), c.color) << c.hex;

    // Halves go up: 12.5 gives 13 and 0.5 gives 1, where printf's %.0f would round to even and
    // give 12 and 0.
    const std::pair<float, std::string_view> numbers[] = {{12.9f, "13"}, {12.5f, "13"}, {12.49f, "12"},
                                                          {0.5f, "1"},   {0, "0"},      {274.4f, "274"}};
    for (const auto& [value, text] : numbers) EXPECT_EQ(ScoreController::F0(value), text) << value;
}

TEST(RisingShieldServices, DamagedStoredValuesAndLevelFilesGiveDefaultsAndALoggedError) {
    TestApp app;
    app.GoToMenu();
    // Written from the menu, before the game is entered, so that the game meets them while
    // loading. The number 7 is neither on nor off, and the other two are of a type the game does
    // not read them as.
    app.Store().SetInt("music", 7);
    app.Store().SetString("attempt", "many");
    app.Store().SetFloat("best", 3.5f);
    // Three kinds of damage: JSON cut short, no content at all, and a well-formed file in which
    // one of two pieces has an unknown shape.
    Resources::StandIn(LevelPath(0) + ".json", "{\"pieces\": [");
    Resources::StandIn(LevelPath(1) + ".json", std::nullopt);
    Resources::StandIn(LevelPath(2) + ".json", R"({"pieces": [{"shape": "star", "size": 1}, {"size": 0.5}]})");

    Node& listener = Node::Create("LogListener");
    // Entering the game changes the scene, and the listener must outlive that to collect what is
    // logged during the load.
    listener.KeepAcrossScenes();
    std::vector<std::string> errors;
    Log::SetEnabled(true);
    Log::OnLine().Subscribe(listener, [&errors](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });

    app.Tap("PlayVaulto");
    app.WaitForButton("onStartClicked");
    const Spawner& spawner = *Spawner::instance;
    for (int broken : {0, 1}) {
        const Node& level = *spawner.levels[broken];
        EXPECT_NE(level.FindChild("LevelBack/Grad"), nullptr);
        // LevelBack is the only child: the level still exists with its backdrop, but without
        // pieces.
        EXPECT_EQ(level.ChildCount(), 1) << broken;
    }
    EXPECT_EQ(spawner.levels[2]->ChildCount(), 2);  // the good piece stays
    // Three errors in all, and every one mentions a level, so the damaged stored values add none.
    EXPECT_EQ(errors.size(), 3u);
    for (const std::string& line : errors) EXPECT_NE(line.find("level"), std::string::npos) << line;

    EXPECT_FLOAT_EQ(MusicButtonAlpha(), 0.2f);
    app.Tap("onStartClicked");
    app.WaitUntil("the run", [] { return RiseGameController::running; });
    // The word stored as the attempt count is taken as 0, so this first run brings it to 1.
    EXPECT_EQ(app.Store().GetInt("attempt"), 1);
    app.Wait(2);
    EXPECT_TRUE(RiseGameController::running);
}

TEST(RisingShieldServices, ANumberBeyondAnyLevelIsClampedAndAStreamSendsAThousandAtMost) {
    std::string problem;
    // 1e39 is beyond the largest float, about 3.4e38, and the count is beyond 64 bits, so both
    // have to be limited before or while they are narrowed. Mass and angle stop at 10000 in size,
    // the angle keeping its sign, and the count at 1000.
    const auto level = ParseLevel(R"({"pieces": [{"size": 0.5, "mass": 1e39, "angle": -1e39}],
                                      "emitters": [{"kind": "stream", "count": 99999999999999999999,
                                                    "piece": {"size": 0.5}}]})",
                                  problem, "test level");
    // Has to hold before level is dereferenced below.
    ASSERT_TRUE(level);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(level->pieces.at(0).mass, 1e4f);
    EXPECT_EQ(level->pieces[0].angle, -1e4f);
    EXPECT_EQ(level->emitters.at(0).count, 1000);
}

TEST(RisingShieldServices, ObstacleRulesChangeTheirBodyAtWorldHeightsAndSkipWhatIsGone) {
    TestApp app;
    app.Enter("PlayVaulto");

    // Passing its velocity height before its gravity height: the push once, the gravity later.
    Node& piece = Node::Create("Piece", {0, 4, 0});
    // Without gravity of its own the body changes speed only through the rules under test.
    auto& body = piece.Add<Body2D>().SetGravityScale(0);
    piece.Add<CircleCollider2D>(0.2f);
    auto& values = piece.Add<StartValues>();
    values.velocity = {0, -2, 0};
    values.velocityHeight = 3;
    values.gravityHeight = 1;
    values.gravityScale = 0.5f;
    values.additionalVelocity = {1, 0};
    values.SetEnabled(true);
    // The values were filled in after the component was added, so the piece is switched off and on
    // to go through activation with them in place.
    piece.SetActive(false);
    piece.SetActive(true);
    // Activation does not pass the velocity on unchanged: the -2 set above reads back as -3.
    EXPECT_FLOAT_EQ(body.Velocity().y, -3);
    // Waits until a little below the height of 3, so the rule has had its chance to act, while the
    // gravity height of 1 is still far off.
    app.WaitUntil("the velocity height", [&] { return piece.Position().y < 2.9f; });
    EXPECT_NEAR(body.Velocity().x, 1, 0.01f);
    EXPECT_EQ(body.GravityScale(), 0);
    app.WaitUntil("the gravity height", [&] { return piece.Position().y < 0.9f; });
    EXPECT_EQ(body.GravityScale(), 0.5f);
    // Still 1 and not 2 or more: the additional velocity was not added again on the frames spent
    // below its height.
    EXPECT_NEAR(body.Velocity().x, 1, 0.05f);

    // A root below the floor has no level to take with it; a far stray goes.
    Node& back = Node::Create("LevelBack", {0, -150, 0});
    back.Add<Destroyer>();
    Node& stray = Node::Create("Stray", {150, 0, 0});
    stray.Add<Destroyer>();
    const Ref<Node> strayRef = stray;
    // The rain goes on when its squares are taken away at once.
    Node& rain = Node::Create("Rain", {0, 15, 0});
    rain.Add<Level9>().squareKastel = Templates::Original("rising_shield/squareKastel");
    app.RunFrames(1);
    // Tag and name together pick out the squares. The rain's own node is given no tag here and has
    // to survive, as its count is read at the end.
    for (Node* root : Node::FindAllWithTag("Enemy")) {
        if (root->Name() == "Rain") root->DestroyNow();
    }
    app.Wait(1.5f);
    EXPECT_FALSE(strayRef);
    EXPECT_NE(Node::Find("LevelBack"), nullptr);
    EXPECT_LT(rain.Need<Level9>().count, Level9::kSquares);
}

TEST(RisingShieldServices, AStreamWithoutLevelsDrawsLevelZeroAndBringsNothing) {
    TestApp app;
    app.Enter("PlayVaulto");
    // Added to a bare node, so its list of levels is empty, unlike that of the scene's own
    // spawner.
    Spawner& empty = Node::Create("EmptySpawner").Add<Spawner>();
    EXPECT_EQ(empty.getNextIndex(), 0);
    empty.start();
    app.Wait(1);
    EXPECT_FALSE(empty.spawn.IsRunning());
}

TEST(RisingShieldServices, BackdropTilesStackUpwardsInTheirColoursAndThoseFarBelowGo) {
    TestApp app;
    app.Enter("PlayVaulto");
    BackgroundController& backdrop = *BackgroundController::instance;
    Node& root = backdrop.node();
    // References to this tile and to the first spawned one let the end of the test see that they
    // are gone.
    const Ref<Node> startBackground(root.Child(0));
    for (int i = 0; i < 3; ++i) backdrop.spawnBackground();
    // The tile the scene starts with and the three just spawned; the children 1 to 3 are read
    // next.
    ASSERT_EQ(root.ChildCount(), 4);
    EXPECT_EQ(backdrop.index, 3);
    // Tiles stand 12 apart in the root's own space: 12.83, 24.83 and 36.83.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(root.Child(i + 1).LocalPosition().y, i * 12 + 12.83f, 1e-4f) << i;
    const Node& first = root.Child(1);
    const Ref<Node> firstTile(root.Child(1));
    EXPECT_EQ(first.Child("Grad").Need<SpriteRenderer>().Tint(), BrennoUtils::Color(243, 207, 212));
    // The next tile's foot takes this one's top, unless it is a bordered one.
    const Node& second = root.Child(2);
    // Whether a tile has a border is not fixed here, so the colours are compared only when it has
    // none.
    if (!second.Child("TopBorder").Active()) {
        EXPECT_EQ(second.Child("Grad").Need<SpriteRenderer>().Tint(), first.Need<SpriteRenderer>().Tint());
    }

    // Once the backdrop has gone far down, the next tile clears what is out of sight below.
    root.SetPosition(root.Position() - kUp * 35.0f);
    backdrop.spawnBackground();
    app.RunFrames(1);
    EXPECT_FALSE(startBackground);
    EXPECT_FALSE(firstTile);
    // Four tiles and the new one make five, less the two lowest. Lowered by 35, the first spawned
    // tile sits 22.17 below the root's old place and goes, while the second, at 10.17 below,
    // stays.
    EXPECT_EQ(root.ChildCount(), 3);
}

TEST(RisingShieldServices, TheNarrowScreenScalerDoesWithoutATopRow) {
    TestApp app({.size = {540, 1170}});
    app.Enter("PlayVaulto");
    Node& root = Node::Create("Menu");
    Node& child = root.AddChild("Only");
    // This root has no TopContainer, so the scaler's top stays unset while the remaining child is
    // still shrunk.
    root.Add<IphoneXScaler>();
    EXPECT_FALSE(root.Need<IphoneXScaler>().top);
    EXPECT_NEAR(child.LocalScale().x, 0.8209f, 0.001f);
}

}  // namespace
}  // namespace rising_shield

namespace rising_shield {
namespace {

TEST(RisingShieldServices, AMenuScreenShowsTheStoredValuesAndItsDebugEntryLoadsOnlyALevel) {
    TestApp app;
    app.GoToMenu();
    app.Store().SetInt("attempt", 3);
    app.Store().SetInt("best", 41);
    app.Enter("PlayVaulto");
    ScoreController::score = 17.5f;

    // The menu is put together by hand under the game's canvas, so a scene load, which takes the
    // canvas with it, also removes this panel. That is how the checks below tell whether an entry
    // loaded anything.
    Node& screen = ui::AddPanel(*Node::Find("Canvas"), "Menu");
    const auto text = [&screen](std::string name) { return Ref<ui::Text>(ui::AddText(screen, name, "", {}, 40)); };
    Node& music = ui::AddPanel(screen, "Music", {}, {140, 140});
    ui::Paint(music, Sprite());
    Node& debug = ui::AddPanel(screen, "Debug");
    auto& field = ui::AddPanel(debug, "InputField", {}, {400, 140}).Add<ui::InputField>();
    auto& menu = screen.Add<MenuController>();
    menu.attemptText = text("Attempt");
    menu.bestText = text("Best");
    menu.scoreText = text("Score");
    menu.musicButton = music;
    menu.debug = debug;
    // Called once the fields are wired, since it fills these texts and tints the button from the
    // store and the current score.
    menu.init();
    EXPECT_EQ(menu.attemptText->Value(), "ATTEMPT 3");
    EXPECT_EQ(menu.bestText->Value(), "41");
    // The score of 17.5 is shown rounded, as 18.
    EXPECT_EQ(menu.scoreText->Value(), "18");
    EXPECT_FLOAT_EQ(music.Need<ui::Image>().Alpha(), 0.2f);
    EXPECT_EQ(Time::Scale(), 1);

    // Neither a word nor a level that does not exist loads anything.
    for (const char* entry : {"abc", "26", "4.5"}) {
        field.SetText(entry);
        menu.openTutorial();
        app.RunFrames(2);
        EXPECT_NE(Node::Find("Canvas/Menu"), nullptr) << entry;
        // -1 stands for no chosen level, so a refused entry must leave it untouched.
        EXPECT_EQ(RiseGameController::level, -1) << entry;
    }
    // Set to true so that the false found below can only come from openTutorial.
    RiseGameController::contiuned = true;
    field.SetText("12");
    menu.openTutorial();
    EXPECT_EQ(RiseGameController::level, 12);
    EXPECT_FALSE(RiseGameController::contiuned);
    app.RunFrames(2);
    EXPECT_EQ(Node::Find("Canvas/Menu"), nullptr);

    // Its way into the game draws levels at random again.
    RiseGameController::rewarded = false;
    MenuController& again = Node::Create("Menu").Add<MenuController>();
    // At this point level is still 12 and rewarded is false, so both checks need a real change.
    // None of this controller's fields are wired, and openGame has to manage without them.
    again.openGame();
    EXPECT_EQ(RiseGameController::level, -1);
    EXPECT_TRUE(RiseGameController::rewarded);
}

}  // namespace
}  // namespace rising_shield
