#include "engine/core/clock.h"
#include "engine/services/store.h"
#include "engine/ui/build.h"
#include "engine/ui/canvas.h"
#include "framework/GameFramework/SimpleGame/Rate/rate_popup.h"
#include "framework/GameFramework/SimpleGame/continue_manager.h"
#include "framework/GameFramework/SimpleGame/menus.h"
#include "framework/GameFramework/SimpleGame/score_manager.h"
#include "framework/GameFramework/game.h"
#include "framework/VornActivation/activation.h"
#include "framework/VornAudio/audio.h"
#include "framework/VornLocalisation/localisation.h"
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

constexpr Color kVeil = kit::kInk.WithAlpha(0.6f);
// Behind the score, which lies over the field: solid, so that no block or wall shows through it.
constexpr Color kBacking = kit::kInk;
// The game over's card ends here, from the bottom of the canvas, without and with the continue offer on it.
constexpr float kShortFoot = 960;
constexpr float kTallFoot = 600;
constexpr float kScoreSize = 140;  // the number that the game over is about, above the title's size
// The game over's veil, card and offer fade in as long as the layers fade from one state to the next.
constexpr float kGameOverFadeSeconds = FadeActivation::kSeconds;

/// "BEST 30" as one line, centred together whatever either comes to say.
kit::Row& BestLine(Node& best) {
    auto& line = best.Add<kit::Row>();
    line.gap = 30;
    return line;
}

ui::Text& Number(Node& parent, Vec2 position, float size) {
    return kit::Outlined(parent, "0", position, size);
}

/// The caption follows the language; the text given is the one it is built with.
ui::Text& Localised(ui::Text& text, const std::string& id) {
    text.node().Add<VornLocalisation::LocalisedUIText>().localisedText.localisationID = id;
    return text;
}

template <class Control>
Control& Clicks(Control& control) {
    auto& sound = control.node().template Add<VornAudio::PlaySoundOnClick>();
    sound.sound.type = VornAudio::SoundProperty::EPropertyType::ByName;
    sound.sound.soundName = "click";
    return control;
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

void BuildCover(Node& cover, Node& canvas, Node& menus) {
    // A row of little numbered blocks over the title, like those on the field.
    kit::Pin(
        ui::AddImage(cover, "Emblem", Sprite::Load("ball_snake/art/emblem"), FromBottom(540, 1610), {520, 144}).node());
    kit::Pin(kit::Title(cover, "BALL SNAKE", FromBottom(540, 1450), kit::kPaper).node());
    Node& best = ui::AddPanel(cover, "Best", FromBottom(540, 1280), {600, 100});
    auto& bestLine = BestLine(best);
    bestLine.lead = Localised(kit::Outlined(best, "BEST", {0, 0}, kit::kBodySize), "best");
    auto& bestCounter = best.Add<BestScoreCounter>();
    bestCounter.textComponent = Number(best, {0, 0}, kit::kHeadingSize);
    bestLine.label = *bestCounter.textComponent;
    kit::Pin(best, kit::Edge::Top);  // under the title on any frame
    cover.Add<ActivateOnlyWhenHaveABestScore>().activationRoot = best;

    // Under the ball, which keeps its distance from the middle of the frame: so do they, on a taller one too.
    kit::Pin(Localised(kit::Prompt(cover, "TAP TO START", FromBottom(540, 420)), "start").node(), kit::Edge::Middle);
    kit::Pin(Localised(kit::Outlined(cover, "DRAG TO STEER", FromBottom(540, 320), kit::kBodySize), "steer").node(),
             kit::Edge::Middle);

    // Options: opened by the gear, shown by the cover's own activator. It fades in as its card springs, as a modal
    // does.
    Node& options = kit::Dimmer(canvas, "Options");
    options.Add<kit::FadeIn>();
    Node& card = kit::Card(options, "Card", {0, 0}, {820, 600});
    card.Add<kit::PopIn>();
    kit::Heading(card, "OPTIONS", {0, 200});
    ui::Toggle& sound = Clicks(kit::Toggle(card, "SOUND", {0, 40}));
    sound.node().SetName("SoundToggle");
    Localised(*sound.node().GetBelow<ui::Text>(Search::All), "sound");
    menus.Add<SoundSwitch>().toggle = sound;
    auto& menu = cover.Add<OptionsMenu>();
    menu.activator = AddActivator(cover, {ActivationGroup{}, ActivationGroup{.corvels = {options}}});
    ui::Button& close = Clicks(kit::PrimaryButton(card, "CLOSE", {0, -170}, {440, 150}));
    Localised(kit::CaptionOf(close), "close");
    close.node().SetName("CloseOptions");
    close.node().Add<OpenOptionsMenu>().optionsMenu = menu;
    options.SetActive(false);

    ui::Button& gear = Clicks(kit::IconButton(cover, kit::Icon::Settings, FromBottom(250, 1830)));
    gear.node().SetName("Options");
    gear.node().Add<OpenOptionsMenu>().optionsMenu = menu;
    kit::Pin(gear.node(), kit::Edge::Top);
}

void BuildPlay(Node& band, Node& play) {
    // The score keeps a band of its own along the top, with rounded lower corners and a shadow, which the field slides
    // under as it comes down: the band is the field's edge, so no block, wall or pick-up mingles with the number. It
    // stays under the game over's veil, so that the field does not grow at its top as the play ends.
    constexpr float kBand = 190;  // from the top of the canvas
    constexpr float kAbove = 60;  // of the card past the top, so that only its lower corners are round
    const float middle = kit::kCanvasSize.y - (kBand - kAbove) / 2;
    kit::Pin(kit::Card(band, "ScoreBand", FromBottom(540, middle), {kit::kCanvasSize.x, kBand + kAbove}, kBacking),
             kit::Edge::Top);
    auto& score = play.Add<ScoreCounter>();
    score.textComponent = Number(play, FromBottom(540, kit::kCanvasSize.y - kBand / 2), kit::kTitleSize);
    kit::Pin(score.textComponent->node(), kit::Edge::Top);
}

/// When the continue offer runs out, the card without it draws its foot up from where the taller card's was, so the
/// restart prompt rises into its place instead of jumping there as the offer goes.
class FootGlide final : public Component {
public:
    float from = 0;  // the taller card's height
    float seconds = 0.3f;

private:
    // From the start: the card first wakes as the offer ends, after the news of it has gone by.
    void OnAdded() override {
        to = ui::FrameOf(node()).Size().y;
        ContinueManager::onContinueCountdownToggle.Subscribe(*this, [this](bool running) {
            if (running) return;
            age = 0;
            ui::FrameOf(node()).SetHeight(from);
        });
    }
    // A continue that was paid for hides the card before it has risen; the next game over shows it risen.
    void OnDisable() override {
        age = seconds;
        ui::FrameOf(node()).SetHeight(to);
    }
    void Update() override {
        if (age >= seconds) return;
        age += Time::UnscaledDelta();
        const float left = 1 - Clamp01(age / seconds);
        ui::FrameOf(node()).SetHeight(Lerp(from, to, 1 - left * left * left));
    }

    float to = 0;
    float age = 1;
};

/// A paper card of the game over, hung from its top and closed by the restart prompt; the texts that both cards share
/// lie over it.
Node& GameOverCard(Node& sheet, std::string name, float top, float foot) {
    constexpr float kPromptAbove = 90;  // from the foot
    Node& card = kit::Card(sheet, std::move(name), FromBottom(540, (top + foot) / 2), {900, top - foot});
    ui::FrameOf(card).SetPivot(ui::kTop).SetAnchoredPosition(FromBottom(540, top));
    // Narrower than the card by its margins and the pulse, for the longer French prompt.
    ui::Text& restart = kit::Heading(card, "TAP TO RESTART", {0, 0}).SetSize(kit::kPromptSize).ShrinkToFit(760);
    ui::FrameOf(restart).SetAnchor(ui::kBottom).SetAnchoredPosition({0, kPromptAbove});
    Localised(restart, "restart").node().SetName("Prompt").Add<kit::Pulse>();
    kit::Pin(card, kit::Edge::Middle);
    return card;
}

/// The game over is one card over the veiled field: its texts, then the continue offer while that runs, and the restart
/// prompt at its foot. It is two cards, one with room for the offer and one without, so that the prompt always closes
/// the card and never floats apart from it.
struct GameOverCards {
    Node& alone;
    Node& withOffer;  // shown by the offer's countdown in place of the other
};

GameOverCards BuildGameOver(Node& over) {
    // The veil fades in as the card springs up and fades in over it, as a modal does; the offer on it comes with it,
    // on the same clock, so that neither stands whole over the other half-clear.
    ui::AddImage(over, "Veil", {}, kVeil).node().Add<kit::FadeIn>().seconds = kGameOverFadeSeconds;
    Node& sheet = ui::AddPanel(over, "Sheet");
    sheet.Add<kit::PopIn>();
    sheet.Add<kit::FadeIn>().seconds = kGameOverFadeSeconds;
    constexpr float kTop = 1560;
    Node& alone = GameOverCard(sheet, "Card", kTop, kShortFoot);
    Node& withOffer = GameOverCard(sheet, "CardWithOffer", kTop, kTallFoot);
    alone.Add<FootGlide>().from = kTop - kTallFoot;
    withOffer.SetActive(false);
    // The texts keep together with the cards on any frame.
    constexpr kit::Edge kCard = kit::Edge::Middle;
    // Failure's coral, rimmed in ink: coral alone is too faint on paper.
    ui::Text& title = kit::Outlined(sheet, "GAME OVER", FromBottom(540, 1475)).ShrinkToFit(800);
    title.SetTint(kit::kCoral);
    kit::Pin(Localised(title, "gameOver").node(), kCard);
    auto& score = over.Add<RunScore>();
    score.text = kit::Title(sheet, "0", FromBottom(540, 1340)).SetSize(kScoreSize);
    kit::Pin(score.text->node(), kCard);
    Node& best = ui::AddPanel(sheet, "Best", FromBottom(540, 1205), {600, 100});
    auto& newBest = best.Add<NewBestRibbon>();
    newBest.ribbon = kit::Plate(best, "NewBest", {0, 0}, {440, 96}, kit::kSun, 48);
    auto& bestLine = BestLine(best);
    bestLine.lead = newBest.caption =
        Localised(kit::Label(best, "BEST", {0, 0}, kit::kBodySize, kit::kSlate).SetAlign(Align::Center), "best");
    bestLine.label = best.Add<BestScoreCounter>().textComponent =
        kit::Label(best, "0", {0, 0}, kit::kHeadingSize, kit::kInk).SetAlign(Align::Center);
    kit::Pin(best, kCard);
    return {alone, withOffer};
}

}  // namespace

void NewBestRibbon::OnEnable() {
    using GameFramework::SimpleGame::ScoreManager;
    const ScoreManager* score = ScoreManager::Instance();
    const bool beaten = score && score->HighScoreBeaten();
    if (ribbon) ribbon->node().SetActive(beaten);
    if (caption) caption->SetTint(beaten ? kit::kInk : kit::kSlate);
}

namespace {

void BuildContinue(Node& offer) {
    offer.Add<kit::PopIn>();
    offer.Add<kit::FadeIn>().seconds = kGameOverFadeSeconds;
    // It lies on the game over's taller card, between the best score and the restart prompt.
    ui::Button& button = Clicks(kit::VideoButton(offer, "CONTINUE", FromBottom(540, 1040), {560, 170}));
    Localised(kit::CaptionOf(button), "continue");
    button.node().SetName("Continue");
    button.node().Add<ContinueButton>();
    kit::Pin(button.node(), kit::Edge::Middle);

    Node& ring = ui::AddPanel(offer, "Countdown", FromBottom(540, 860), {150, 150});
    ui::AddImage(ring, "Disc", Sprite::Circle(), kit::kSky);
    ring.Add<CountdownCounter>().textComponent =
        kit::Label(ring, "0", {0, 0}, kit::kHeadingSize, kit::kInk).SetAlign(Align::Center);
    kit::Pin(ring, kit::Edge::Middle);
}

/// The rating pop-up, over everything but the shell; it fades in as its card springs. Answers its layer.
Node& BuildRating(Node& canvas, Rate::RatePopUp& popUp) {
    Node& layer = kit::Dimmer(canvas, "Rating");
    layer.Add<kit::FadeIn>();
    Node& card = kit::Card(layer, "Card", FromBottom(540, 900), {900, 620});
    card.Add<kit::PopIn>();
    Localised(kit::Heading(card, "RATE THIS GAME", {0, 190}), "rate");
    auto& row = card.Add<Rate::Stars>();
    row.popUp = popUp;
    for (int i = 0; i < 5; ++i) {
        ui::Toggle& toggle = Clicks(kit::StarToggle(card, {240 + 150.0f * i - 540, 930 - 900.0f}, 130));
        toggle.node().SetName("Star" + std::to_string(i + 1));
        auto& star = toggle.node().Add<Rate::Star>();
        auto& button = toggle.node().Add<Rate::SelectStarButton>();
        star.stars = row;
        star.selectStarButton = button;
        button.star = star;
        row.stars.emplace_back(star);
    }
    ui::Button& later = Clicks(kit::TextButton(card, "LATER", {0, 740 - 900.0f}));
    Localised(kit::CaptionOf(later), "later");
    later.node().SetName("Later");
    later.node().Add<Rate::CloseRatePopUp>().popUp = popUp;
    return layer;
}

}  // namespace

void SoundSwitch::Apply(bool on) {
    if (VornAudio::AudioManager* audio = VornAudio::AudioManager::Instance()) audio->SetMute(!on);
    // The game's own sound bank does not hear the mute.
    if (SoundSnake::Instance) SoundSnake::Instance->SoundSfx = on;
}

void SoundSwitch::Start() {
    const VornAudio::AudioManager* audio = VornAudio::AudioManager::Instance();
    const bool on = !audio || !audio->Mute();
    if (toggle) {
        toggle->SetOnSilently(on);
        toggle->onChanged.Subscribe(*this, [](bool value) { Apply(value); });
    }
    if (SoundSnake::Instance) SoundSnake::Instance->SoundSfx = on;
}

void RunScore::Awake() {
    // Also when a run ends before the card of the one before has faded out.
    GameFramework::Game::onGameOver.Subscribe(*this, [this] { Refresh(); });
}

void RunScore::Refresh() {
    using GameFramework::SimpleGame::ScoreManager;
    if (!text) return;
    const ScoreManager* scores = ScoreManager::Instance();
    text->SetNumber(scores ? scores->Score() : 0);
}

void FadeActivation::OnAwake() {
    if (layer) group = layer->GetOrAdd<ui::Group>();
}

void FadeActivation::OnActiveChange() {
    if (!layer || !group) return;
    const bool on = Active();
    group->interactable = group->blocksPointers = on;
    if (on) layer->SetActive(true);
    if (!placed || (on && !fadesIn) || (!on && goesAtOnce && goesAtOnce())) {
        placed = true;
        group->SetShown(on);
        layer->SetActive(on);
        if (on) NotifyRuntimeActivationEnd();
        return;
    }
    fading = true;
}

void FadeActivation::Update() {
    if (!fading || !layer || !group) return;
    const float step = seconds > 0 ? Time::UnscaledDelta() / seconds : 1;
    const bool on = Active();
    group->SetAlpha(group->Alpha() + (on ? step : -step));
    if (group->Alpha() != (on ? 1.0f : 0.0f)) return;
    fading = false;
    if (on) {
        NotifyRuntimeActivationEnd();
    } else {
        layer->SetActive(false);
        NotifyRuntimeDeactivationEnd();
    }
}

void BuildScreens() {
    Node& canvas = kit::Canvas("Canvas");

    // Behind everything: the catcher of the taps that start and restart a play.
    Node& catcher = ui::AddPanel(canvas, "Catcher");
    catcher.Add<ui::Target>();
    catcher.Add<GameFramework::GameScreenButton>().handleRestart = true;

    Node& cover = Layer(canvas, "Cover");
    Node& band = Layer(canvas, "Band");
    Node& play = Layer(canvas, "Play");
    Node& over = Layer(canvas, "GameOver");
    Node& offer = Layer(canvas, "ContinueOffer");
    ui::Button& back = Clicks(shell::AddBackButton(canvas));
    // The menus: never inside a switched layer, so that they hear every change.
    Node& menus = canvas.AddChild("Menus");

    BuildPlay(band, play);
    const GameOverCards cards = BuildGameOver(over);
    BuildContinue(offer);
    BuildCover(cover, canvas, menus);

    // The layers that stay from one state to the next fade in and out. The game over's own layer is switched on at
    // once, over a field that has stopped, and its veil and card fade themselves in, with the offer; it fades out as
    // the cover fades in, with the run's score on it to the end; after a continue the play is already moving under it,
    // and it goes at once.
    const auto fade = [&menus](Node& layer, bool shown, bool fadesIn = true) -> FadeActivation& {
        auto& fading = menus.AddChild(layer.Name() + "Fade").Add<FadeActivation>();
        fading.layer = layer;
        fading.active = shown;
        fading.fadesIn = fadesIn;
        return fading;
    };
    using Controller = Ref<VornActivation::ActivationControllerBase>;
    FadeActivation& overFading = fade(over, false, false);
    overFading.goesAtOnce = [] {
        const GameFramework::Game* game = GameFramework::Game::Instance();
        return game && game->IsGameStarted();
    };
    const Controller coverFade{fade(cover, true)}, bandFade{fade(band, false)}, playFade{fade(play, false)},
        backFade{fade(back.node(), true)}, overFade{overFading};
    Activator& byState =
        AddActivator(menus, {ActivationGroup{.activationControllers = {coverFade, backFade}},
                             ActivationGroup{.activationControllers = {bandFade, playFade}},
                             ActivationGroup{.activationControllers = {bandFade, backFade, overFade}}});
    menus.Add<ActivatorController_GameState>().activator = byState;
    Activator& byCountdown =
        AddActivator(menus.AddChild("Continue"),
                     {ActivationGroup{.corvels = {cards.alone}}, ActivationGroup{.corvels = {offer, cards.withOffer}}});
    menus.Add<ActivatorController_Continue>().activator = byCountdown;
    Node& rateMenu = menus.AddChild("Rate");
    auto& popUp = rateMenu.Add<Rate::RatePopUp>();
    rateMenu.Add<Rate::OpenRatePopUp>().popUp = popUp;
    Node& rating = BuildRating(canvas, popUp);
    popUp.activator = AddActivator(rateMenu, {ActivationGroup{}, ActivationGroup{.corvels = {rating}}});
    rating.SetActive(false);

    // Authored as group 0 shows it.
    band.SetActive(false);
    play.SetActive(false);
    over.SetActive(false);
    offer.SetActive(false);
}

}  // namespace Coilrun
