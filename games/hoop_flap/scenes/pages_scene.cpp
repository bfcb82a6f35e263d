#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/screen.h"
#include "engine/ui/build.h"
#include "games/hoop_flap/challenges/challenge.h"
#include "games/hoop_flap/pages/challenge_pages.h"
#include "games/hoop_flap/pages/game_pages.h"
#include "games/hoop_flap/scenes/scenes.h"
#include "games/hoop_flap/stats/scores.h"
#include "games/hoop_flap/ui/services.h"
#include "shell/shell.h"

namespace hoop_flap {
namespace {

using kit::At;
using kit::Edge;
using kit::Icon;

constexpr int kChallengeCount = 20;
constexpr int kGridColumns = 4;
constexpr float kCellSize = 160;
constexpr float kCellStep = 180;
// On the tallest screens the cells grow by this share, and the grid settles this far lower, so that it fills the card.
constexpr float kTallCellGrowth = 0.22f;
constexpr float kTallGridDrop = 30;
// The canvas height a 9:20 screen has beyond the canvas's own.
constexpr float kTallestExtraHeight = kit::kCanvasSize.x * 20 / 9 - kit::kCanvasSize.y;
// The same for a 1:2 screen. Up to that shape the page keeps the whole screen: its header stays at the top while the
// card's foot goes down, so the grid takes its whole drop by then rather than in step with the cells' growth.
constexpr float kHalfTallExtraHeight = kit::kCanvasSize.x * 2 - kit::kCanvasSize.y;
constexpr float kScoresY = 610;  // the menu's scores card, and the ribbon of a new best across it
constexpr float kEventTextSize = 96;
constexpr float kEventPopPeak = 1.15f;
// The pop's easing carries it a little past its peak.
constexpr float kEventPopReach = 1.25f;

/// A page's node: it fills its parent and carries the canvas group that shows and hides it.
Node& PageNode(Node& parent, std::string name) {
    Node& page = ui::AddPanel(parent, std::move(name));
    page.Add<ui::Group>();
    return page;
}

/// A text that the translator passes, in capitals.
ui::Text& Translated(ui::Text& text) {
    text.node().Add<TextTraduction>().caps = true;
    return text;
}

/// A dimmed page that fills the screen and shields the game.
Node& DimmedPage(Node& parent, std::string name) {
    Node& page = kit::Dimmer(parent, std::move(name));
    page.Add<ui::Group>();
    return page;
}

Animator& Clip(Node& node, std::string state, AnimationClip clip) {
    Animator& animator = node.Add<Animator>();
    animator.AddState("Idle");
    animator.AddState(std::move(state), std::move(clip)).Then("Idle");
    return animator;
}

SoundButton& AddSoundButton(Node& parent, Vec2 position, Color color = kit::kPaper) {
    ui::Button& button = kit::IconButton(parent, Icon::SoundOn, position, color);
    button.node().SetName("Sound");
    const ui::Image& on = button.node().Child(0).Need<ui::Image>();
    ui::Image& off =
        kit::Glyph(button.node(), Icon::SoundOff, Vec2(on.node().LocalPosition()), ui::FrameOf(on).Size().x, on.Tint());
    off.node().SetName("IconOff");
    return button.node().Add<SoundButton>();
}

/// A ribbon across the scores card, which it hides while it shows, so that it stays clear of the ball below.
void BuildNewBest(Node& canvas) {
    Node& banner = ui::AddPanel(canvas, "NewBest", At(540, kScoresY), {720, 150});
    ui::Canvas::Nested(banner, 5);
    auto& group = banner.Add<ui::Group>();
    group.SetAlpha(0);
    group.interactable = false;
    group.blocksPointers = false;
    ui::Text& text = kit::Pill(banner, "NEW BEST", {}, {720, 130}, kit::kInk);
    text.SetSize(kit::kHeadingSize).SetMarkup(true);
    auto& celebration = banner.Add<BestScoreAnimation>();
    celebration.bestScoreText = text;
    celebration.anim = Clip(banner, "Show",
                            AnimationClip()
                                .Field("", &ui::Group::SetAlpha, {{0, 0}, {0.25f, 1}, {2.1f, 1}, {2.5f, 0}})
                                .Scale("", {{0, 0.6f}, {0.3f, 1.08f, Ease::OutBack}, {0.45f, 1}}));
    AddSound(banner, "new_best");
    celebration.source = banner.Need<AudioSource>();
    for (const float x : {-260.0f, 0.0f, 260.0f}) celebration.particles.emplace_back(kit::Confetti(banner, {x, 40}));
    kit::Pin(banner, Edge::Top);
}

void BuildMainMenu(Node& menu) {
    Node& page = PageNode(menu, "MainMenuPage");
    auto& main = page.Add<MainMenuPage>();
    kit::Pin(kit::Title(page, "HOOP FLAP", At(540, 330)), Edge::Top);
    kit::Pin(kit::Body(page, "Tap to flap. Drop through the hoops.", At(540, 440), kit::kSlate), Edge::Top);

    Node& scores = kit::Card(page, "Scores", At(540, kScoresY), {560, 200});
    main.bestScoreText = kit::Label(scores, "BEST: 0", {0, 38}, kit::kHeadingSize).SetMarkup(true);
    main.lastScoreText = kit::Label(scores, "LAST: 0", {0, -48}, kit::kBodySize, kit::kSlate);
    kit::Pin(scores, Edge::Top);

    main.playButton = kit::PrimaryButton(page, "PLAY", At(540, 1290));
    kit::Pin(*main.playButton, Edge::Bottom);

    ui::Button& challenges = kit::QuietButton(page, "CHALLENGES", At(540, 1480));
    kit::Pin(challenges, Edge::Bottom);
    auto& entry = challenges.node().Add<ChallengesMenuButton>();
    entry.progressionBar = kit::ProgressBar(challenges.node(), {0, -112}, {440, 22}, kit::kSky);
    ui::Text& count = kit::Badge(challenges.node(), "0", {290, 66});
    entry.pinCount = count;
    entry.pin = count.node().Parent()->Need<ui::Image>();
    entry.pin->node().SetActive(false);
    challenges.onClick.Subscribe(entry, [&entry] {
        entry.SetChecked();
        if (MenuPage::i()) MenuPage::i()->OpenChallengesPage();
    });

    AddSoundButton(page, At(980, 100), kit::kPaper);
    kit::Pin(page.Child("Sound"), Edge::Top);
    shell::AddBackButton(page);

    // There is no leaderboard here: its button stays unseen.
    auto& leaderboard = ui::Add<ui::Button>(page, "Leaderboard", At(830, 100), {120, 120});
    ui::Paint(leaderboard.node(), Sprite::Circle(), kit::kSun);
    leaderboard.node().Add<GameCenterButton>();
    kit::Pin(leaderboard.node(), Edge::Top);
}

void BuildTab(Node& page, Node& tabs, const char* name, float x, bool isDefault) {
    ui::Button& button = kit::TextButton(tabs, name, {x, 0}, kit::kInk);
    auto& tab = button.node().Add<SubpageButton>();
    tab.parentPage = page;
    tab.subpageName = name;
    tab.text = kit::CaptionOf(button);
    tab.underline = kit::Plate(button.node(), "Underline", {0, -52}, {180, 10}, kit::kSky, 5);
    tab.isDefault = isDefault;
}

void BuildChallengesPage(Node& menu) {
    Node& page = PageNode(menu, "ChallengesPage");
    auto& challenges = page.Add<ChallengesPage>();
    // From below the ceiling to above the banner, however tall the screen.
    ui::FrameOf(kit::Card(page, "Sheet", {}, {}))
        .Cover({0.045f, 1 - 1745 / kit::kCanvasSize.y}, {0.955f, 1 - 150 / kit::kCanvasSize.y});
    kit::Pin(kit::Heading(page, "CHALLENGES", At(540, 290)), Edge::Top);
    ui::Button& back = kit::IconButton(page, Icon::Back, At(90, 290), kit::kCloud);
    back.node().SetName("ChallengesBack");
    back.onClick.Subscribe(challenges, [&challenges] {
        challenges.Hide();
        if (MainMenuPage::i()) MainMenuPage::i()->Show();
    });
    kit::Pin(back.node(), Edge::Top);

    Node& tabs = ui::AddPanel(page, "Tabs", At(540, 420), {700, 120});
    BuildTab(page, tabs, "Normal", -170, true);
    BuildTab(page, tabs, "Mirror", 170, false);
    kit::Pin(tabs, Edge::Top);

    Node& progress = ui::AddPanel(page, "Progress", At(540, 545), {600, 90});
    ui::Image& fill = kit::ProgressBar(progress, {0, 22}, {600, 30}, kit::kSky);
    auto& bar = progress.Add<ProgressionBar>();
    bar.fill = fill;
    bar.isNewDesign = true;
    bar.amount = kit::Label(progress, "0 / 40", {0, -30}, kit::kSmallSize, kit::kSlate);
    challenges.progressionBar = bar;
    kit::Pin(progress, Edge::Top);

    // The card grows with the screen, and the grid with it, rather than leaving a band above and below.
    const float extra = std::max(kit::kCanvasSize.x / Screen::Aspect() - kit::kCanvasSize.y, 0.0f);
    const float tallness = std::min(extra / kTallestExtraHeight, 1.0f);
    const float scale = 1 + kTallCellGrowth * tallness;
    const float drop = kTallGridDrop * std::min(extra / kHalfTallExtraHeight, 1.0f);
    const float step = kCellStep * scale;
    const float cellSize = kCellSize * scale;
    Node& grid = ui::AddPanel(page, "Grid", At(540, 1120 + drop), {step * kGridColumns, step * 5});
    challenges.subpageTransform = ui::FrameOf(grid);
    for (int number = 1; number <= kChallengeCount; ++number) {
        const int column = (number - 1) % kGridColumns;
        const int row = (number - 1) / kGridColumns;
        const Vec2 at{(column - 1.5f) * step, (2 - row) * step};
        ui::Button& cell = kit::ColorButton(grid, std::to_string(number), at, Challenge::whiteColor, Vec2(cellSize));
        cell.node().SetName(std::to_string(number));
        ui::Text& label = kit::CaptionOf(cell);
        label.SetSize(kit::kHeadingSize * scale).SetOutline(3, kit::kInk);
        ui::AddImage(cell.node(), "Pin", Sprite::Circle(), Vec2(58 * scale), Vec2(34 * scale), kit::kCoral);
        auto& challenge = cell.node().Add<Challenge>();
        challenge.difficulty = number <= 7    ? Challenge::Difficulty::Easy
                               : number <= 14 ? Challenge::Difficulty::Medium
                                              : Challenge::Difficulty::Hard;
    }
}

void BuildDescriptionPage(Node& menu) {
    Node& page = DimmedPage(menu, "ChallengeDescriptionPage");
    auto& description = page.Add<ChallengeDescriptionPage>();
    // Tall enough that CANCEL and its lip keep a margin above the card's lower edge.
    Node& card = kit::Card(page, "Card", {0, 0}, {820, 820});
    description.challengeTitle = kit::Heading(card, "CHALLENGE", {0, 290});
    description.description = kit::Body(card, "", {0, 130});
    description.play = kit::PrimaryButton(card, "START", {0, -90});
    description.cancel = kit::QuietButton(card, "CANCEL", {0, -260});
}

void BuildGamePage(Node& canvas) {
    Node& page = PageNode(canvas, "GamePage");
    AddSound(page, "whistle");
    auto& game = page.Add<GamePage>();
    ui::Button& pause = kit::IconButton(page, Icon::Pause, At(100, 100));
    pause.node().SetName("Pause").Add<ui::Group>();
    kit::Pin(pause.node(), Edge::Top);
    game.pauseButton = pause;

    // Narrow enough that the pop's overshoot still keeps the margins: "CHALLENGE COMPLETE!" gets smaller letters.
    ui::Text& event = kit::Label(page, "", At(540, 620), kEventTextSize, kit::kInk)
                          .SetOutline(7, kit::kPaper)
                          // The combo colours are mid-tones: on the pale sky a drop of ink gives them an edge.
                          .SetShadow({0, -8}, kit::kInk.WithAlpha(0.45f))
                          .ShrinkToFit((kit::kCanvasSize.x - 2 * kit::kMargin) / kEventPopReach);
    event.node().SetName("EventText");
    event.SetAlign(Align::Center);
    kit::Pin(event.node(), Edge::Top);
    Clip(event.node(), "Pop",
         AnimationClip()
             .Scale("", {{0, 0.5f}, {0.18f, kEventPopPeak, Ease::OutBack}, {0.3f, 1}})
             .Alpha("", {{0, 1}, {0.7f, 1}, {1, 0}}));
    event.SetAlpha(0);
    game.EventText = event;

    for (const char* name : {"swish1", "swish2", "swish3"}) {
        game.swishSounds.emplace_back(AddSound(page.AddChild(name), name));
    }
    game.additionalSwishSound = AddSound(page.AddChild("swish_extra"), "swish_extra");
}

void BuildScorePage(Node& canvas) {
    Node& page = PageNode(canvas, "ScorePage");
    AddSound(page, "fail");
    auto& score = page.Add<ScorePage>();
    score.score = kit::Outlined(page, "0", At(540, 250), 160);
    kit::Pin(score.score->node(), Edge::Top);
    score.cross = kit::Glyph(page, Icon::Close, At(540, 250), 160, kit::kCoral);
    score.cross->node().SetActive(false);
    kit::Pin(score.cross->node(), Edge::Top);
}

void BuildTutorialPage(Node& canvas) {
    Node& page = PageNode(canvas, "TutorialPage");
    page.Add<TutorialPage>();
    kit::Pin(Translated(kit::Prompt(page, "Tap to flap", At(540, 1330))), Edge::Middle);
    // Over the first hoop, which always waits level at (3, 0).
    ui::Image& arrow = kit::Glyph(page, Icon::ArrowDown, At(815, 690), 110, kit::kInk);
    arrow.node().Add<kit::Pulse>().amount = 0.12f;
    kit::Pin(kit::Picture(page, kit::Prize::Finger, At(640, 1450), 130), Edge::Middle);
}

void BuildPausePage(Node& canvas, GamePage& game) {
    Node& page = DimmedPage(canvas, "PausePage");
    auto& pause = page.Add<PausePage>();
    // Below the two lines of a combo, which stays up while the game is paused.
    // The dim over a light sky leaves paper text short of contrast; an ink rim keeps both lines readable.
    Translated(kit::Heading(page, "Paused", At(540, 880), kit::kPaper)).SetOutline(4, kit::kInk);
    kit::Body(page, "Tap anywhere to play on", At(540, 980), kit::kPaper).SetOutline(3, kit::kInk);
    SoundButton& sound = AddSoundButton(page, At(540, 1160), kit::kPaper);
    pause.soundButton = ui::FrameOf(sound.node());
    // There is no vibration switch in this game; its place stays empty.
    pause.vibrateButton = ui::FrameOf(ui::AddPanel(page, "Vibrate", At(540, 1300), {}));
    pause.pauseButton = ui::FrameOf(*game.pauseButton);
}

void BuildContinuePage(Node& canvas) {
    Node& page = DimmedPage(canvas, "ContinuePage");
    auto& offer = page.Add<ContinuePage>();
    Node& card = kit::Card(page, "SecondChance", {0, 40}, {820, 920});
    offer.SecondChance = card;
    offer.SecondChanceText = Translated(kit::Heading(card, "Second chance", {0, 350}));
    offer.TapToContinue = kit::Body(card, "Watch a video to carry on.", {0, 255}, kit::kSlate);
    offer.fill = kit::CountdownRing(card, {0, 60}, 260, kit::kSky);
    kit::Glyph(*offer.fill->node().Parent(), Icon::Heart, {}, 110, kit::kCoral);
    offer.anim = card.Add<Animator>();
    offer.anim->AddState("Pulse", AnimationClip().Scale("Ring", {{0, 1}, {0.4f, 1.06f}, {0.8f, 1}}).Looping());
    ui::Button& video = kit::VideoButton(card, "CONTINUE", {0, -190});
    video.onClick.Subscribe(offer, [&offer] { offer.TryContinue(); });
    ui::Button& decline = kit::TextButton(card, "NO THANKS", {0, -350});
    decline.onClick.Subscribe(offer, [&offer] { offer.Abort(); });
    page.Add<ContinueCountdown>().page = offer;
}

}  // namespace

void BuildPages(Node& canvas) {
    BuildNewBest(canvas);
    Node& menuNode = PageNode(canvas, "MenuPage");
    menuNode.Add<MenuPage>();
    BuildMainMenu(menuNode);
    BuildChallengesPage(menuNode);
    BuildDescriptionPage(menuNode);
    BuildGamePage(canvas);
    BuildScorePage(canvas);
    BuildTutorialPage(canvas);
    BuildPausePage(canvas, *GamePage::i());
    BuildContinuePage(canvas);
}

}  // namespace hoop_flap
