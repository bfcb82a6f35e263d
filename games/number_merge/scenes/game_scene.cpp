#include "engine/core/screen.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "games/number_merge/Kvesta/art_controllers.h"
#include "games/number_merge/Kvesta/data_controller.h"
#include "games/number_merge/Kvesta/layout.h"
#include "games/number_merge/Kvesta/play_controller.h"
#include "games/number_merge/Kvesta/skill_controller.h"
#include "games/number_merge/Kvesta/spawn_controller.h"
#include "games/number_merge/Kvesta/ui_controller.h"
#include "games/number_merge/Root/services_manager.h"
#include "games/number_merge/scenes/scenes.h"
#include "kit/kit.h"
#include "shell/shell.h"

namespace number_merge {
namespace {

using namespace Kvesta;

constexpr float kHalfWidth = 5.4f;  // world units: 100 canvas units to one
constexpr float kCanvasToWorld = 0.01f;
constexpr Vec2 kBoardCentre{0, -0.6f};  // world
constexpr float kBoardSide = 1000;      // canvas units
constexpr float kPlateSide = 10.2f;     // world
constexpr float kPlateRadius = 0.5f;
constexpr float kCoverBottom = 4.5f;  // world y above which falling tiles are hidden
constexpr int kCoverOrder = 40;
constexpr Vec2 kViewAreaCentre{0, 1};  // of the old art's board copy
constexpr float kViewAreaSide = 6;
constexpr Color kClearColor = kClear;

/// Gives a button the event that it raises.
ui::Button& Raising(ui::Button& button, EventObject* event, std::string name) {
    button.node().SetName(std::move(name));
    button.node().Add<EventButton>().m_EventObj = event;
    return button;
}

/// A full-screen sheet that swallows every touch, so that nothing behind it is reached.
Node& Sheet(Node& canvas, std::string name, Color color = kClearColor) {
    return kit::Dimmer(canvas, std::move(name), color);
}

Node& BuildWorld(Node*& boardPlay, Node*& tilesRoot, Node*& boardView, BoxCollider2D*& viewArea,
                 Node*& tilesGameOverRoot) {
    Node& board = Node::Create("Board");
    board.AddChild("Plate", Vec3(kBoardCentre, 0))
        .Add<SpriteRenderer>(Sprite::RoundedRect(kPlateRadius * 100), Vec2(kPlateSide), kPlate, 0);
    tilesRoot = &board.AddChild("Tiles");
    boardPlay = &board;

    Node& cover = Node::Create("Cover", {0, kCoverBottom + 10, 0});
    cover.Add<SpriteRenderer>(Sprite(), Vec2{2 * kHalfWidth + 2, 20}, kGround, kCoverOrder);

    Node& view = Node::Create("BoardView");
    Node& area = view.AddChild("ViewArea", Vec3(kViewAreaCentre, 0));
    area.Add<SpriteRenderer>(Sprite::RoundedRect(kPlateRadius * 100), Vec2(kViewAreaSide + 0.2f), kPlate, 0);
    viewArea = &area.Add<BoxCollider2D>(Vec2(kViewAreaSide));
    tilesGameOverRoot = &view.AddChild("Tiles");
    view.SetActive(false);
    boardView = &view;
    return board;
}

/// The invisible square over the board that takes its taps, in a canvas placed in the world.
Node& BuildPlayArea(Node& playCanvas, BoxCollider2D*& playArea) {
    Node& ui = ui::AddPanel(playCanvas, "PlayAreaUI");
    ui::FrameOf(ui).Stretch();
    Node& portrait = ui::AddPanel(ui, "Portrait");
    ui::FrameOf(portrait).Stretch();
    portrait.Add<PotraitUI>();
    Node& holder = ui::AddPanel(portrait, "BoardHolder", kBoardCentre / kCanvasToWorld, Vec2(kBoardSide));
    Node& square = ui::AddPanel(holder, "PlayArea");
    ui::FrameOf(square).Stretch();
    square.Add<SquareBoxUI>().isSquareToSmaller = true;
    playArea = &square.Add<BoxCollider2D>(Vec2(kBoardSide));
    Raising(square.Add<ui::Button>(), Content().list.PLAY_CLICK, "PlayClick");
    return ui;
}

/// Says what a tap does while a tile is being chosen to break.
class BreakHint final : public ::Component {
public:
    Ref<Node> hint;

private:
    void Update() override {
        if (hint) hint->SetActive(Components::GameData.state == Kvesta::Component::MergerGameState::BREAK_ONE);
    }
};

void BuildHud(Node& canvas, UIController& ui) {
    const EventsList& events = Content().list;
    Node& hud = ui::AddPanel(canvas, "InGameUI");
    ui::FrameOf(hud).Stretch();
    ui.m_InGameUI = hud;

    kit::Pin(Raising(kit::IconButton(hud, kit::Icon::Pause, kit::At(110, 130)), events.UI_PAUSE, "Pause"),
             kit::Edge::Top);
    // The counters and break mode's instruction stay just above the board, which keeps to the middle on a taller
    // screen.
    ui.m_TextBestNumber =
        kit::Pin(kit::Counter(hud, kit::Prize::Crown, "0", kit::At(540, 200), 240), kit::Edge::Middle);
    ui.m_TextStar =
        kit::Pin(kit::Counter(hud, kit::Prize::Star, "0", kit::At(540, 380), 240, kit::kInk), kit::Edge::Middle);

    ui::Button& undo = kit::ColorButton(hud, "UNDO", kit::At(340, 1640), kit::kGrape, {340, 150});
    kit::WithIcon(undo, kit::Icon::Undo);
    kit::VideoBadge(undo.node(), {150, 60});
    ui.m_BtnSkillUndo = kit::Pin(Raising(undo, events.PLAY_UNDO, "Undo"), kit::Edge::Middle);

    ui::Button& breakOne = kit::ColorButton(hud, "BREAK", kit::At(740, 1640), kit::kSky, {340, 150});
    kit::WithIcon(breakOne, kit::Icon::Hammer);
    ui::Text& cost = kit::Badge(breakOne.node(), "50", {150, 60}, kit::kSun, 72);
    ui.m_SkillBreakValue = cost;
    ui.m_BtnSkillBreak = kit::Pin(Raising(breakOne, events.PLAY_BREAK_ONE, "BreakOne"), kit::Edge::Middle);

    // The one instruction of break mode, so it is body text rather than a footnote.
    ui.m_TextStar->node().Parent()->Add<BreakHint>().hint =
        kit::Pin(kit::Body(hud, "Tap a tile to break it", kit::At(540, 470), kit::kSlate), kit::Edge::Middle).node();

    // Sound and the leader board have no handlers, so their controls stay switched off.
    Node& silent = ui::AddPanel(hud, "Unused", {}, {});
    ui.m_SoundOn = kit::IconButton(silent, kit::Icon::SoundOn, kit::At(970, 130)).node();
    ui.m_SoundOff = kit::IconButton(silent, kit::Icon::SoundOff, kit::At(970, 130)).node();
    Raising(kit::IconButton(silent, kit::Icon::Trophy, kit::At(970, 290)), events.UI_LEADER_BOARD, "LeaderBoard");
    silent.SetActive(false);
}

/// The way home from the pause panel. A move that was still under way when the game paused goes on behind the panel;
/// the board is saved once it has settled, so that leaving never takes the last move back.
class LeaveWhenStill final : public ::Component {
    static constexpr float kLongestWait = 3;  // seconds; a move settles well within it

    void Update() override {
        const auto* skill = Controllers::Get<SkillController>();
        const bool moving = Components::GameData.state == Kvesta::Component::MergerGameState::MOVE_DOWN ||
                            (skill && skill->IsBreakRunning());
        waited += Time::UnscaledDelta();
        if (moving && waited < kLongestWait) return;
        if (auto* hub = Controllers::Get<EventController>()) hub->RaiseEvent(Content().list.UI_PAUSE, EventParam());
        node().Add<shell::MainAll>().BackMM();
        SetEnabled(false);
    }

    float waited = 0;
};

void BuildPause(Node& canvas, UIController& ui) {
    const EventsList& events = Content().list;
    Node& card = kit::Modal(canvas, "PausePanel", {820, 1080});
    kit::Heading(card, "PAUSED", kit::At(540, 560));
    Raising(kit::PrimaryButton(card, "RESUME", kit::At(540, 800)), events.UI_RESUME, "Resume");
    ui.m_ButtonRestartAtPause =
        Raising(kit::QuietButton(card, "RESTART", kit::At(540, 1000)), events.UI_RESTART, "RestartAtPause").node();
    kit::WithIcon(kit::QuietButton(card, "HOME", kit::At(540, 1200)), kit::Icon::Home).OnClick("BackMM", [] {
        if (!Node::Find("WayBack")) Node::Create("WayBack").Add<LeaveWhenStill>();
    });
    Raising(kit::IconButton(card, kit::Icon::Star, kit::At(440, 1375), kit::kSun), events.UI_RATE, "Rate");
    Raising(kit::IconButton(card, kit::Icon::Share, kit::At(640, 1375), kit::kSky), events.UI_SHARE, "Share");
    ui.m_Pause = kit::ModalOf(card);
    kit::ModalOf(card).SetActive(false);
}

void BuildGetTarget(Node& canvas, UIController& ui) {
    Node& card = kit::Modal(canvas, "NewGoal", {820, 900});
    kit::Heading(card, "NEW GOAL!", kit::At(540, 600));
    ui::Image& plate = kit::Plate(card, "Tile", kit::At(540, 830), Vec2(240), kit::kSun, 40);
    ui.m_TextTarget = kit::Label(plate.node(), "13", {}, 130, kit::kInk);
    // The new goal's gold reads only on a dark ground: the message lies on an ink plate.
    ui::Image& ground = kit::Plate(card, "Message", kit::At(540, 1075), {700, 150}, kit::kInk, kit::kCornerRadius);
    ui::Text& message = kit::Body(ground.node(), "", {}, kit::kPaper);
    message.SetMarkup(true);
    ui.m_TextNextTarget = message;
    // Behind the card's texts, so that the heading stays readable while the confetti falls.
    ParticleSystem& confetti = kit::Confetti(card, kit::At(540, 700));
    confetti.node().SetActive(true);
    confetti.node().SetSiblingIndex(0);
    ui.m_CongratParticle = confetti;
    Raising(kit::PrimaryButton(card, "OK", kit::At(540, 1300)), Content().list.UI_NEW_TARGET_OK, "NewGoalOk");
    ui.m_GetTarget = kit::ModalOf(card);
    kit::ModalOf(card).SetActive(false);
}

// The game-over panel's row of buttons, from the left: home, RESTART and, until it is taken, MORE STARS. Home is
// a round button, so that both captions keep the full letter size.
constexpr float kRowY = 1640;
constexpr Vec2 kHomeSize{150, 150};
constexpr Vec2 kRestartSize{330, 150};
constexpr Vec2 kMoreStarsSize{420, 150};
constexpr float kRowGap = 20;

/// Shows the get-more-stars panel, once a game, and keeps the row of buttons centred with or without it.
class MoreStarsButton final : public ::Component {
public:
    Ref<Node> home;
    Ref<Node> restart;

    void Offer() {
        node().SetActive(true);
        Arrange();
    }
    void Take() {
        node().SetActive(false);
        Arrange();
        if (auto* art = Controllers::Get<IArtTest>()) art->ShowGetStar();
    }
    void Arrange() {
        const bool offered = node().Active();
        const float width = kHomeSize.x + kRowGap + kRestartSize.x + (offered ? kRowGap + kMoreStarsSize.x : 0);
        const float left = (kit::kCanvasSize.x - width) / 2;
        PlaceX(home.Get(), left + kHomeSize.x / 2);
        PlaceX(restart.Get(), left + kHomeSize.x + kRowGap + kRestartSize.x / 2);
        PlaceX(&node(), left + width - kMoreStarsSize.x / 2);
    }

private:
    static void PlaceX(Node* node, float fromLeft) {
        if (!node) return;
        ui::Frame& frame = ui::FrameOf(*node);
        frame.SetAnchoredPosition({kit::At(fromLeft, 0).x, frame.AnchoredPosition().y});
    }
};

MoreStarsButton& BuildMoreStarsButton(Node& parent) {
    ui::Button& button = kit::ColorButton(parent, "MORE STARS", kit::At(0, kRowY), kit::kSun, kMoreStarsSize);
    auto& offer = button.node().Add<MoreStarsButton>();
    button.OnClick("MoreStars", offer, &MoreStarsButton::Take);
    return offer;
}

/// Offers more stars at each game over, and shows on the panel all that this game over has paid.
class MoreStarsOffer final : public ControllerBase, public IEventStart {
public:
    Ref<MoreStarsButton> offer;
    Ref<ui::Text> reward;

    void LocateController() override {}
    void SetListenEvents(EventController& controller, EventsList& events) override {
        controller.ListenEvent(events.GAME_OVER, [this](const EventParam&) {
            paid = Components::Temp.starAdd;
            ShowPaid();
            if (offer) offer->Offer();
        });
        controller.ListenEvent(events.UI_MORE_STAR_YES, [this](const EventParam&) {
            paid += Components::Temp.starAdd;
            ShowPaid();
            // Taking the offer hid the board; the game-over panel, still open behind it, shows it again.
            if (auto* art = Controllers::Get<IArtTest>()) art->ShowGameOver();
        });
    }
    void BehaviourStart() override {}

private:
    void ShowPaid() {
        if (reward) reward->SetText("+" + std::to_string(paid));
    }

    int paid = 0;
};

/// A record in the records' gold, rimmed in ink so that it reads on the paper of the sheet.
ui::Text& Record(Node& panel, Vec2 position) {
    ui::Text& label = kit::Outlined(panel, "NEW BEST!", position, kit::kTitleSize);
    label.SetTint(kit::kSun);
    return label;
}

void BuildNewGameOver(Node& canvas, ArtNewController& art, MoreStarsOffer& offers) {
    const EventsList& events = Content().list;
    Node& panel = Sheet(canvas, "GameOverPanel");
    // It comes over the wobbling board as the play's counters and skills go, rather than in the same frame.
    panel.Add<kit::FadeIn>();
    art.m_NormalLabel = kit::Pin(kit::Title(panel, "GAME OVER", kit::At(540, 170)), kit::Edge::Middle).node();
    // A new best bursts into confetti as it shows, from behind its heading.
    Node& best =
        kit::Pin(ui::AddPanel(panel, "NewBest", kit::At(540, 170), {1000, kit::kTitleSize * 1.5f}), kit::Edge::Middle);
    kit::Confetti(best, {}).node().SetActive(true);
    Record(best, {});
    art.m_BestLabel = best;
    // The heading and results stay just above the board, which keeps to the middle on a taller screen. The three
    // results share the room left of the house ad's corner, which stays up beside them after the game.
    constexpr float kLabels = 290;
    constexpr float kCounters = 370;
    constexpr float kColumns[] = {180, 470, 760};
    kit::Pin(kit::Small(panel, "HIGHEST", kit::At(kColumns[0], kLabels)), kit::Edge::Middle);
    art.m_Score =
        kit::Pin(kit::Counter(panel, kit::Prize::Trophy, "0", kit::At(kColumns[0], kCounters), 240, kit::kSky),
                 kit::Edge::Middle);
    kit::Pin(kit::Small(panel, "BEST", kit::At(kColumns[1], kLabels)), kit::Edge::Middle);
    art.m_Best =
        kit::Pin(kit::Counter(panel, kit::Prize::Crown, "0", kit::At(kColumns[1], kCounters), 240), kit::Edge::Middle);
    kit::Pin(kit::Small(panel, "STARS", kit::At(kColumns[2], kLabels)), kit::Edge::Middle);
    offers.reward =
        kit::Pin(kit::Counter(panel, kit::Prize::Star, "+0", kit::At(kColumns[2], kCounters), 240, kit::kInk),
                 kit::Edge::Middle);
    ui::Button& home = kit::IconButton(panel, kit::Icon::Home, kit::At(0, kRowY), kit::kCloud, kHomeSize.x);
    kit::Pin(shell::BindBackMM(home), kit::Edge::Middle);
    ui::Button& restart = kit::PrimaryButton(panel, "RESTART", kit::At(0, kRowY), kRestartSize);
    art.m_ButtonRestartGameOver =
        kit::Pin(Raising(restart, events.UI_RESTART, "RestartAtGameOver"), kit::Edge::Middle).node();
    offers.offer = BuildMoreStarsButton(panel);
    kit::Pin(offers.offer->node(), kit::Edge::Middle);
    offers.offer->home = kit::WidgetOf(home.node());
    offers.offer->restart = kit::WidgetOf(restart.node());
    offers.offer->Arrange();
    art.m_GameOver = panel;
    panel.SetActive(false);
}

void BuildNewGetStar(Node& canvas, ArtNewController& art) {
    const EventsList& events = Content().list;
    Node& card = kit::Modal(canvas, "MoreStarsPanel", {820, 1000});
    kit::Heading(card, "MORE STARS?", kit::At(540, 540));
    art.m_StarTrans = kit::Picture(card, kit::Prize::Star, kit::At(540, 720), 220).node();
    art.m_TextGetStar = kit::Label(card, "0", kit::At(540, 900), kit::kTitleSize, kit::kInk);
    ui::Image& fill = kit::ProgressBar(card, kit::At(540, 1010), {560, 36}, kit::kSun);
    fill.SetFill(Fill::Way::FromLeft, 1);
    art.m_CountDown = fill;
    Raising(kit::PrimaryButton(card, "YES", kit::At(540, 1150)), events.UI_MORE_STAR_YES, "MoreStarsYes");
    Raising(kit::TextButton(card, "NO THANKS", kit::At(540, 1330)), events.UI_MORE_STAR_NO, "MoreStarsNo");
    art.m_GetMoreStar = kit::ModalOf(card);
    kit::ModalOf(card).SetActive(false);
}

void BuildOldGameOver(Node& canvas, ArtOldController& art, Node*& boardUI) {
    const EventsList& events = Content().list;
    Node& panel = Sheet(canvas, "OldGameOverPanel");
    art.m_NormalGameOver = kit::Pin(kit::Title(panel, "GAME OVER", kit::At(540, 250)), kit::Edge::Top).node();
    art.m_NewBestGameOver = kit::Pin(Record(panel, kit::At(540, 250)), kit::Edge::Top).node();
    art.m_TextNumberGameOver = kit::Pin(kit::Outlined(panel, "0", kit::At(540, 400), kit::kTitleSize), kit::Edge::Top);
    ui::Button& restart = kit::PrimaryButton(panel, "RESTART", kit::At(540, 1470));
    art.m_ButtonRestartAtGameOver =
        kit::Pin(Raising(restart, events.UI_RESTART, "RestartAtOldGameOver"), kit::Edge::Middle).node();
    kit::Pin(shell::BindBackMM(kit::QuietButton(panel, "HOME", kit::At(540, 1640), {420, 140})), kit::Edge::Middle);
    art.m_GameOver = panel;
    Node& boardLabel = ui::AddPanel(canvas, "OldBoardUI");
    ui::FrameOf(boardLabel).Stretch();
    kit::Small(boardLabel, "YOUR BOARD", kit::At(540, 505));
    boardUI = &boardLabel;
    boardLabel.SetActive(false);
    panel.SetActive(false);
}

void BuildOldGetStar(Node& canvas, ArtOldController& art) {
    const EventsList& events = Content().list;
    Node& card = kit::Modal(canvas, "OldMoreStarsPanel");
    art.m_TextGetStar = kit::Label(card, "+0", kit::At(540, 820), kit::kTitleSize, kit::kInk);
    ui::Image& fill = kit::ProgressBar(card, kit::At(540, 960), {560, 36}, kit::kSun);
    fill.SetFill(Fill::Way::FromLeft, 1);
    art.m_CountDown = fill;
    Raising(kit::PrimaryButton(card, "YES", kit::At(540, 1100)), events.UI_MORE_STAR_YES, "OldMoreStarsYes");
    Raising(kit::TextButton(card, "NO", kit::At(540, 1250)), events.UI_MORE_STAR_NO, "OldMoreStarsNo");
    art.m_GetMoreStar = kit::ModalOf(card);
    kit::ModalOf(card).SetActive(false);
}

}  // namespace

void BuildGameScene() {
    Assets& assets = Content();
    Physics2D::ResetLayers();

    Camera& camera = Camera::Orthographic("Main Camera", kHalfWidth / Screen::Aspect(), kGround, {0, 0, -10});
    camera.node().SetTag("MainCamera");

    Node* boardPlay = nullptr;
    Node* tilesRoot = nullptr;
    Node* boardView = nullptr;
    Node* tilesGameOverRoot = nullptr;
    BoxCollider2D* viewArea = nullptr;
    BuildWorld(boardPlay, tilesRoot, boardView, viewArea, tilesGameOverRoot);

    // The play area lives in a canvas in the world, so that its rectangle has world bounds.
    Node& playCanvas = Node::Create("PlayCanvas");
    playCanvas.SetLocalScale(kCanvasToWorld);
    ui::Canvas::InWorld(playCanvas,
                        {2 * kHalfWidth / kCanvasToWorld, 2 * kHalfWidth / Screen::Aspect() / kCanvasToWorld});
    BoxCollider2D* playArea = nullptr;
    Node& playAreaUI = BuildPlayArea(playCanvas, playArea);

    Node& services = Node::Create("ServicesManager");
    services.Add<Root::ServicesManager>().m_Config = &assets.services;
    services.Add<shell::MainAll>();

    // The controllers, in the order of their hooks. The layout is fixed before the board reads it, the record is
    // loaded before the board is built, and the HUD starts after the board so that it shows the new board's undo.
    Node& hub = Node::Create("EventController");
    auto& events = hub.Add<EventController>();
    events.m_EventsList = &assets.list;
    hub.AddChild("AutoFixUIController").Add<AutoFixUIController>();
    auto& data = hub.AddChild("DataController").Add<DataController>();
    data.m_BoardData = &assets.board;
    data.m_SoundPathData = &assets.sounds;
    auto& spawn = hub.AddChild("SpawnController").Add<SpawnController>();
    spawn.m_PlayArea = playArea;
    spawn.m_ViewAreaGameOver = viewArea;
    spawn.m_TilesRoot = tilesRoot;
    spawn.m_TilesGameOverRoot = tilesGameOverRoot;
    hub.AddChild("PlayController").Add<PlayController>();
    hub.AddChild("SkillController").Add<SkillController>();
    hub.AddChild("AdsController").Add<AdsController>();
    auto& debug = hub.AddChild("DebugController").Add<DebugController>();
    Node& artNewNode = hub.AddChild("ArtNewController");
    auto& artNew = artNewNode.Add<ArtNewController>();
    auto& offers = artNewNode.AddChild("MoreStarsOffer").Add<MoreStarsOffer>();
    Node& artOldNode = hub.AddChild("ArtOldController");
    auto& artOld = artOldNode.Add<ArtOldController>();
    auto& ui = hub.AddChild("UIController").Add<UIController>();
    artNewNode.SetActive(useNewArt);
    artOldNode.SetActive(!useNewArt);

    ui.m_BoardPlay = boardPlay;
    ui.m_PlayAreaUI = playAreaUI;
    ui.m_BoardView = boardView;

    Node& canvas = kit::Canvas("Canvas");
    BuildHud(canvas, ui);
    Node& block = Sheet(canvas, "Block");
    block.SetActive(false);
    ui.m_Block = block;

    Node& tests = ui::AddPanel(canvas, "TestButtons");
    ui::FrameOf(tests).Stretch();
    ui::Button& testOver = kit::TextButton(tests, "GAME OVER", kit::At(200, 1500));
    testOver.OnClick("TestGameOver", debug, &DebugController::TestGameOver);
    ui::Button& testTarget = kit::TextButton(tests, "GOAL", kit::At(880, 1500));
    testTarget.OnClick("TestGetTarget", debug, &DebugController::TestGetTarget);
    debug.m_TestGameOver = testOver.node();
    debug.m_TestGetTarget = testTarget.node();

    Node* oldBoardUI = nullptr;
    BuildNewGameOver(canvas, artNew, offers);
    BuildOldGameOver(canvas, artOld, oldBoardUI);
    ui.m_BoardUI = useNewArt ? nullptr : oldBoardUI;
    BuildPause(canvas, ui);
    BuildGetTarget(canvas, ui);
    BuildNewGetStar(canvas, artNew);
    BuildOldGetStar(canvas, artOld);
}

}  // namespace number_merge
