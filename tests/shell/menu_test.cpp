/*
 * Drives the booted shell from the logo screens to the menu, into a game's scene and back, and
 * reads the result from the current scene, the saved values, the active ad slots and the device's
 * record. A test steers by button names through TestHub, which fails it when a button cannot be
 * reached. The waits count simulated seconds, so two of them in a row can pin a change between two
 * moments. The steps of a test build on each other: a tap starts from the screen that the step
 * before it left.
 */
#include "engine/audio/audio.h"
#include "engine/core/scenes.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/ui/build.h"
#include "kit/motion.h"
#include "shell/sound.h"
#include "tests/shell/test_hub.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Launch, TheFirstStartAsksAboutPrivacyAndShowsNoAd) {
    TestHub hub;
    // Still on the first screen after 3.9 s and on the next at most 0.3 s later, so the change has
    // to fall near 4 s.
    hub.Wait(3.9f);
    EXPECT_EQ(hub.Scene(), "Logo");
    hub.WaitForScene("Looogo", 0.3f);
    EXPECT_EQ(hub.Store().GetInt("COUT_TIMETOPLAYZZZ"), 1);
    // The question fades in over the screen, and its buttons wait for it.
    const kit::FadeIn& question = Node::Find("PopupPrivacyPolicy")->Need<kit::FadeIn>();
    EXPECT_LT(question.Alpha(), 0.35f);
    EXPECT_FALSE(hub.CanTap("OKPricacy"));
    hub.Wait(0.3f);
    EXPECT_EQ(question.Alpha(), 1);
    hub.Tap("ViewPolicy");
    EXPECT_THAT(Device::Record().opened, ElementsAre(Settings::GetString("links.privacy")));
    hub.Tap("OKPricacy");
    EXPECT_FALSE(hub.CanTap("OKPricacy"));

    // The second screen is held to its length in the same way: 5.4 s after the answer it is still
    // up, and the menu has 0.4 s more to arrive. The first-start key is missing until then.
    hub.Wait(5.4f);
    EXPECT_EQ(hub.Scene(), "Looogo");
    EXPECT_FALSE(hub.Store().HasKey("FIRSTTIMETOPLAYZZZ"));
    hub.WaitForScene("MainMenuGame", 0.4f);
    EXPECT_FALSE(sight::Ad());
    // The key has to exist now and hold 0, the value that the next test stores beforehand to pose
    // as a later start.
    EXPECT_EQ(hub.Store().FindInt("FIRSTTIMETOPLAYZZZ"), 0);
    EXPECT_THAT(TestHub::Slots(), ElementsAre(MyAds::_SHOW_MIDLE_MAIN));
}

TEST(Launch, LaterStartsShowAnAdAndSomeAskForARatingAgain) {
    // Pairs of a launch number and the "_isRate" expected after it. The start itself counts one
    // up, so the store gets launch - 1: for launch 3 it holds 2, and the saved 1 falls to 0, while
    // launch 2 leaves it at 1.
    for (const auto [launch, stillRated] : {std::pair{2, 1}, {3, 0}, {12, 1}, {25, 0}, {26, 1}}) {
        TestHub hub;
        hub.Store().SetInt("FIRSTTIMETOPLAYZZZ", 0);
        hub.Store().SetInt("COUT_TIMETOPLAYZZZ", launch - 1);
        hub.Store().SetInt("_isRate", 1);
        hub.WaitForScene("Looogo");
        EXPECT_EQ(Node::Find("PopupPrivacyPolicy"), nullptr) << "only the first start asks";
        hub.Wait(6.1f);
        EXPECT_EQ(sight::Ad(), "interstitial");
        EXPECT_FALSE(hub.Store().HasKey("AdsManager_FirstInterstitial8"));
        EXPECT_EQ(hub.Store().GetInt("_isRate"), stillRated) << "launch " << launch;
    }
}

TEST(Menu, EachEntryLeadsToItsSceneAndBack) {
    struct Entry {
        const char* button;
        const char* scene;
        std::vector<int> slots;
    };
    // A row's position is the index that MainAll::_indexGame must take, so rows cannot be
    // reordered freely. PlayHopBall and PlayHole both lead to a "GameScene", which only the index
    // tells apart. The last column lists the ad slots active in that scene.
    const Entry entries[] = {
        {"PlayBallTop", "Game", {1}},        {"PlayBallDown", "gameBallDown", {2}},
        {"PlayFireBall", "GamePlay", {2}},   {"PlayWaterBall", "main", {1}},
        {"PlayHopBall", "GameScene", {1}},   {"PlayBuilding2018", "PlayScene", {0}},
        {"PlayMerger13", "FirstScene", {0}}, {"PlaySnake", "scene_Coilrun", {0}},
        {"PlaySolute", "OneSceneOnly", {1}}, {"PlayHole", "GameScene", {0}},
        {"PlayBootle", "SampleScene", {0}},  {"Play2048", "Board", {}},
        {"PlayBlockColoring", "Init", {}},   {"PlayPevvyDunk", "Launch", {1}},
        {"PlayVaulto", "RiseGame", {1}},
    };
    // One hub serves the whole table, so gravity or slots left over from one entry would show up
    // in the next. GoBack may leave an ad open; Play closes it before it taps.
    TestHub hub;
    for (int id = 0; id < std::ssize(entries); ++id) {
        SCOPED_TRACE(entries[id].button);
        hub.Play(entries[id].button);
        EXPECT_EQ(MainAll::_indexGame, id);
        EXPECT_EQ(hub.Scene(), entries[id].scene);
        EXPECT_TRUE(hub.Sees("Not in this release"));
        EXPECT_EQ(TestHub::Slots(), entries[id].slots);
        // Index 9 is PlayHole and 10 is PlayBootle, which need gravity down the y axis; the other
        // entries expect it along z. Index 12 in the next check is PlayBlockColoring.
        EXPECT_EQ(Physics3D::Gravity(), id == 9 || id == 10 ? Vec3(0, -9.81f, 0) : Vec3(0, 0, 9.81f));
        EXPECT_EQ(Physics2D::QueriesStartInside(), id == 12);
        hub.GoBack();
    }
    std::vector<std::string> logged;
    for (const AnalyticsEvent& event : Analytics::Events()) {
        if (event.name == "Game" && event.value == "Click") logged.push_back(event.parameter);
    }
    // Fifteen entries were played, yet just these three report a click, in the order of the table.
    EXPECT_THAT(logged, ElementsAre("PlayFireBall", "PlayWaterBall", "PlayMerger13"));
}

TEST(Menu, LinksVibrationAndTheBackKeyReachTheDevice) {
    TestHub hub;
    hub.OpenMenu();
    for (const char* button : {"Rating", "GoToFacebook", "RemoveAds"}) hub.Tap(button);
    EXPECT_THAT(Device::Record().opened,
                ElementsAre(kStorePage, Settings::GetString("links.social"), Settings::GetString("links.developer")));
    EXPECT_THAT(Audio::Started(), testing::Contains("click").Times(3));

    // One call before the switch and one after it: a count of 1 shows that the second was held
    // back.
    MainAll::Vibrate();
    hub.Tap("VibrationOnOFF");
    MainAll::Vibrate();
    EXPECT_EQ(Device::Record().vibrations, 1);
    EXPECT_EQ(Node::Find("VibrationOnOFF")->Need<ui::Image>().Tint(), (Color{0.5f, 0.5f, 0.5f, 1}));

    hub.Play("PlayHole");
    hub.PressKey(Key::Escape);
    EXPECT_EQ(Device::Record().minimizations, 1);

    // A menu built afresh shows the switch as it stands.
    hub.Tap("BackMM");
    hub.WaitForText("TOUCH TO CONTINUE!");
    hub.Tap("Close");
    hub.WaitForScene("MainMenuGame");
    EXPECT_EQ(Node::Find("VibrationOnOFF")->Need<ui::Image>().Tint(), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST(Return, UndoesWhatAGameChangedAndWaitsThreeSeconds) {
    std::vector<std::string> calls;
    // Builds a hook that logs its label and the scene current when it runs. The label is captured
    // by value because the hook outlives this call, and the log is declared before the hub so that
    // it is still there while the hub exists.
    const auto note = [&calls](std::string what) {
        return [&calls, what] { calls.push_back(what + " in " + Scenes::CurrentName()); };
    };
    TestHub hub({}, {{MainAll::_PlayWater, {.enter = note("enter"), .cleanUp = note("clean-up")}},
                     {MainAll::_PlaySnake, {.cleanUp = note("another game's clean-up")}}});
    hub.Play("PlayWaterBall");
    // Moves these settings away from the values checked below, so that a setting the return
    // forgets to restore is noticed.
    Time::SetScale(0);
    Time::SetFixedStep(0.005f);
    Physics2D::SetGravity({1, 1});
    Input::SetMultiTouch(false);
    Audio::SetListenerVolume(0.05f);
    Sound::Instance->PlaySoundBG(0);

    hub.Tap("BackMM");
    // The enter hook runs while the menu is still the current scene, and the clean-up while the
    // game's is. The snake game's hook must stay out of the log, since that game was not played.
    EXPECT_THAT(calls, ElementsAre("enter in MainMenuGame", "clean-up in main"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FixedStep(), 0.02f);
    EXPECT_EQ(Physics2D::Gravity(), Vec2(0, -9.81f));
    EXPECT_TRUE(Input::MultiTouch());
    EXPECT_EQ(Audio::ListenerVolume(), 1);
    EXPECT_FALSE(Sound::Instance->SoundBG[0]->Need<AudioSource>().IsPlaying());
    EXPECT_THAT(TestHub::Slots(), IsEmpty());

    // At 2.8 s the button can already be tapped but leads nowhere. The text changes within the
    // next 0.3 s, and from then on the same tap opens the menu.
    hub.Wait(2.8f);
    hub.Tap("Close");
    EXPECT_TRUE(hub.Sees("LOADING..."));
    hub.WaitForText("TOUCH TO CONTINUE!", 0.3f);
    hub.Tap("Close");
    EXPECT_EQ(hub.Scene(), "MainMenuGame");
    EXPECT_THAT(TestHub::Slots(), ElementsAre(MyAds::_SHOW_MIDLE_MAIN));
}

TEST(Return, AFaultInTheCleanUpDoesNotBarTheWay) {
    // Calling through an empty Ref raises an error inside the hook. The way back has to carry on
    // to the menu regardless, with exactly one error recorded.
    TestHub hub({}, {{MainAll::_PlayHole, {.cleanUp = [] { Ref<Node>()->Destroy(); }}}});
    hub.Play("PlayHole");
    hub.GoBack();
    EXPECT_EQ(hub.Scene(), "MainMenuGame");
    EXPECT_EQ(Errors::Take().size(), 1u);
}

TEST(Return, WorksFromAButtonThatHidesWithItsTap) {
    const auto buildGame = [] {
        Node& canvas = ui::Canvas::Overlay(Node::Create("Canvas")).node();
        AddBackButton(canvas).onClick.Subscribe(canvas, [&canvas] { canvas.SetActive(false); });
    };
    // Registers a scene of the game's own under the name that otherwise shows the placeholder. Its
    // back button switches off its own canvas during the tap, and the return must still begin.
    TestHub hub({}, {{MainAll::_PlayVaulto, {.registerContent = [=] { Scenes::Register("RiseGame", buildGame); }}}});
    hub.Play("PlayVaulto");
    EXPECT_FALSE(hub.Sees("Not in this release"));
    hub.Tap("BackMM");
    EXPECT_EQ(hub.Scene(), "LoadingBackMM");
}

TEST(Prompts, TheRatingIsOfferedOnceARunWhileOnlineAndUnrated) {
    TestHub hub;
    hub.Play("PlayHole");
    MyRate& prompt = *MyRate::GetInstance();
    Settings::Override(R"({"online": false})");
    // An offer refused for being offline does not use up the run's single one: the prompt still
    // opens further down, once the game is online and unrated.
    prompt.Show();
    EXPECT_FALSE(hub.CanTap("ButtonClickedOK"));
    Settings::Override(R"({"online": true})");
    hub.Store().SetInt("_isRate", 1);
    EXPECT_FALSE(prompt._isCanShowRate());
    hub.Store().SetInt("_isRate", 0);

    prompt.Show();
    EXPECT_FALSE(hub.CanTap("BackMM"));
    hub.Tap("CloseRate");
    // Closed without a rating, but already offered in this run, so a second Show does nothing. The
    // forced call below opens the prompt all the same.
    prompt.Show();
    EXPECT_FALSE(hub.CanTap("ButtonClickedOK"));

    prompt.ShowNOWXXXXXXXXXXXXXXXXXXXXXXXx();
    hub.Tap("ButtonClickedOK");
    EXPECT_TRUE(hub.Sees("Thank for yout Rate on Store!"));
    EXPECT_EQ(hub.Store().GetInt("_isRate"), 1);
    // The thanks come first and the store page follows within 0.6 s, so right after the tap
    // nothing has been opened.
    EXPECT_THAT(Device::Record().opened, IsEmpty());
    hub.Wait(0.6f);
    EXPECT_THAT(Device::Record().opened, ElementsAre(kStorePage));
    EXPECT_TRUE(hub.CanTap("BackMM"));
}

TEST(Prompts, AnEarlierToastsTimeHidesALaterOne) {
    // With no toast view in existence yet, the call must simply pass.
    MyTipView::ShowTips("there is no toast yet", 1);
    TestHub hub;
    hub.OpenMenu();
    MyTipView::ShowTips("first", 2);
    hub.Wait(0.5f);
    MyTipView::ShowTips("second", 2);
    // The first toast is due to end at 2 s and the second, shown at 0.5 s, at 2.5 s. The second is
    // still seen at 1.9 s but gone at 2.1 s, hidden by the first one's time.
    hub.Wait(1.4f);
    EXPECT_TRUE(hub.Sees("second"));
    EXPECT_TRUE(hub.CanTap("Play2048"));
    hub.Wait(0.2f);
    EXPECT_FALSE(hub.Sees("second"));

    MyTipView::ShowTips("third", 2);
    // The second toast's own end at 2.5 s falls within this wait and must not hide the third,
    // shown at about 2.1 s.
    hub.Wait(1);
    EXPECT_TRUE(hub.Sees("third"));
}

}  // namespace
}  // namespace shell
