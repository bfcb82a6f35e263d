#include "engine/services/store.h"
#include "engine/ui/build.h"
#include "engine/ui/canvas.h"
#include "framework/GameFramework/SimpleGame/menus.h"
#include "framework/GameFramework/game.h"
#include "framework/VornActivation/activation.h"
#include "games/ball_snake/play/level.h"
#include "games/ball_snake/scene/scene.h"
#include "kit/kit.h"
#include "shell/menu/back_button.h"

namespace Coilrun {
namespace {

using namespace GameFramework::SimpleGame;
using VornActivation::ActivationGroup;
using VornActivation::Activator;

/// A place on the 1080 × 1920 canvas, measured from its bottom left.
constexpr Vec2 FromBottom(float x, float y) {
    return kit::At(x, kit::kCanvasSize.y - y);
}

constexpr Color kVeil = Color(0, 0, 0, 0.6f);

ui::Text& Number(Node& parent, Vec2 position, float size) {
    return kit::Outlined(parent, "0", position, size);
}

Node& Layer(Node& canvas, const std::string& name) {
    return ui::AddPanel(canvas, name);
}

/// The switch that shows one of several layers.
Activator& AddActivator(Node& node, std::vector<ActivationGroup> groups) {
    auto& activator = node.Add<Activator>();
    activator.activationGroups = std::move(groups);
    return activator;
}

void BuildCover(Node& cover, Node& canvas) {
    kit::Pin(kit::Title(cover, "BALL SNAKE", FromBottom(540, 1450), kit::kPaper).node());
    Node& best = ui::AddPanel(cover, "Best", FromBottom(540, 1280), {600, 100});
    kit::Outlined(best, "BEST", {-90, 0}, kit::kBodySize);
    auto& bestCounter = best.Add<BestScoreCounter>();
    bestCounter.textComponent = Number(best, {90, 0}, kit::kHeadingSize);
    kit::Pin(best);
    cover.Add<ActivateOnlyWhenHaveABestScore>().activationRoot = best;

    kit::Pin(kit::Prompt(cover, "TAP TO START", FromBottom(540, 420)).node());
    kit::Pin(kit::Outlined(cover, "DRAG TO STEER", FromBottom(540, 320), kit::kBodySize).node());

    // Options: opened by the gear, shown by the cover's own activator.
    Node& options = kit::Dimmer(canvas, "Options");
    Node& card = kit::Card(options, "Card", {0, 0}, {820, 600});
    kit::Heading(card, "OPTIONS", {0, 200});
    ui::Toggle& sound = kit::Toggle(card, "SOUND", {0, 40});
    sound.node().SetName("SoundToggle");
    sound.node().Add<SoundSwitch>();
    auto& menu = cover.Add<OptionsMenu>();
    menu.activator = AddActivator(cover, {ActivationGroup{}, ActivationGroup{.corvels = {options}}});
    ui::Button& close = kit::PrimaryButton(card, "CLOSE", {0, -170}, {440, 150});
    close.node().SetName("CloseOptions");
    close.node().Add<OpenOptionsMenu>().optionsMenu = menu;
    options.SetActive(false);

    ui::Button& gear = kit::IconButton(cover, kit::Icon::Settings, FromBottom(250, 1830));
    gear.node().SetName("Options");
    gear.node().Add<OpenOptionsMenu>().optionsMenu = menu;
    kit::Pin(gear.node(), kit::Edge::Top);
}

void BuildPlay(Node& play) {
    auto& score = play.Add<ScoreCounter>();
    score.textComponent = Number(play, FromBottom(540, 1780), kit::kTitleSize);
    score.hideZeroScore = true;
    kit::Pin(score.textComponent->node(), kit::Edge::Top);
}

void BuildGameOver(Node& over) {
    ui::AddImage(over, "Veil", {}, kVeil);
    kit::Pin(kit::Title(over, "GAME OVER", FromBottom(540, 1450), kit::kPaper).node());
    auto& score = over.Add<ScoreCounter>();
    score.textComponent = Number(over, FromBottom(540, 1270), kit::kTitleSize);
    kit::Pin(score.textComponent->node());
    Node& best = ui::AddPanel(over, "Best", FromBottom(540, 1130), {600, 100});
    kit::Outlined(best, "BEST", {-90, 0}, kit::kBodySize);
    best.Add<BestScoreCounter>().textComponent = Number(best, {90, 0}, kit::kHeadingSize);
    kit::Pin(best);
    kit::Pin(kit::Prompt(over, "TAP TO RESTART", FromBottom(540, 420)).node());
}

void BuildContinue(Node& offer) {
    ui::Button& button = kit::VideoButton(offer, "CONTINUE", FromBottom(540, 830), {560, 170});
    button.node().SetName("Continue");
    button.node().Add<ContinueButton>();
    kit::Pin(button.node());

    Node& ring = ui::AddPanel(offer, "Countdown", FromBottom(540, 640), {170, 170});
    ui::AddImage(ring, "Ring", Sprite::Ring(0.16f), kit::kPaper);
    ring.Add<CountdownCounter>().textComponent = Number(ring, {0, 0}, kit::kHeadingSize);
    kit::Pin(ring);
}

}  // namespace

bool SoundSwitch::SoundOn() {
    return Saved().GetInt(kMuteKey, 0) == 0;
}

void SoundSwitch::SetSoundOn(bool on) {
    Saved().SetInt(kMuteKey, on ? 0 : 1);
    if (SoundSnake::Instance) SoundSnake::Instance->SoundSfx = on;
}

void SoundSwitch::Start() {
    auto* toggle = node().Get<ui::Toggle>();
    if (!toggle) return;
    toggle->SetOnSilently(SoundOn());
    if (SoundSnake::Instance) SoundSnake::Instance->SoundSfx = SoundOn();
    toggle->onChanged.Subscribe(*this, [](bool on) { SetSoundOn(on); });
}

void BuildScreens() {
    Node& canvas = kit::Canvas("Canvas");

    // Behind everything: the catcher of the taps that start and restart a play.
    Node& catcher = ui::AddPanel(canvas, "Catcher");
    catcher.Add<ui::Target>();
    catcher.Add<GameFramework::GameScreenButton>().handleRestart = true;

    Node& cover = Layer(canvas, "Cover");
    Node& play = Layer(canvas, "Play");
    Node& over = Layer(canvas, "GameOver");
    Node& offer = Layer(canvas, "ContinueOffer");
    ui::Button& back = shell::AddBackButton(canvas);

    BuildPlay(play);
    BuildGameOver(over);
    BuildContinue(offer);
    BuildCover(cover, canvas);

    // The menus: never inside a switched layer, so that they hear every change.
    Node& menus = canvas.AddChild("Menus");
    Activator& byState =
        AddActivator(menus, {ActivationGroup{.corvels = {cover, back.node()}}, ActivationGroup{.corvels = {play}},
                             ActivationGroup{.corvels = {over, back.node()}}});
    menus.Add<ActivatorController_GameState>().activator = byState;
    Activator& byCountdown =
        AddActivator(menus.AddChild("Continue"), {ActivationGroup{}, ActivationGroup{.corvels = {offer}}});
    menus.Add<ActivatorController_Continue>().activator = byCountdown;

    // Authored as group 0 shows it.
    play.SetActive(false);
    over.SetActive(false);
    offer.SetActive(false);
}

}  // namespace Coilrun
