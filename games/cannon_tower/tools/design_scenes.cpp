/*
 * Builds three tool interfaces in code: a screen for designing ring patterns, a screen for trying
 * out rotations, and a staging panel that points at objects of a play scene. Each builder creates
 * its controls and stores references to them in the fields of one tool component, which then has
 * what it needs to act. The two screens share a camera and backdrop setup, and each loads its own
 * full list of presets. The staging panel makes no camera and instead looks up live components by
 * type or name, so the play scene's objects must exist before it is built.
 */
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "games/cannon_tower/look/theme.h"
#include "games/cannon_tower/play/camera_manager.h"
#include "games/cannon_tower/play/level_manager.h"
#include "games/cannon_tower/play/tank_animation.h"
#include "games/cannon_tower/scenes/scenes.h"
#include "games/cannon_tower/tools/design_tools.h"
#include "games/cannon_tower/ui/hud.h"
#include "kit/kit.h"

namespace cannon_tower {
namespace {

/// Every preset of the data file, easy ones first, under one root.
std::vector<Ref<PresetPattern>> LoadAllPresets() {
    // The holder is a node of its own, outside the tool's canvas, and each call makes a new one.
    Node& holder = Node::Create("Presets");
    Node& levelNode = holder.AddChild("Levels");
    auto& levels = levelNode.Add<LevelManager>();
    // If the data cannot be read, nothing is loaded and the function returns an empty list instead
    // of failing.
    if (auto text = Resources::Read("cannon_tower/patterns.json")) LevelManager::LoadPresets(holder, levels, *text);
    std::vector<Ref<PresetPattern>> all;
    // The order of these four lists fixes the index of every preset in the joined result. With 3
    // easy and 2 medium presets, the first hard one lands at index 5, so adding an easy preset
    // shifts all the later ones.
    for (auto* list : {&levels.EasyPatterns, &levels.MediumPatterns, &levels.HardPatterns, &levels.ExpertPatterns}) {
        all.insert(all.end(), list->begin(), list->end());
    }
    return all;
}

// Sets up what both full-screen tools have in common and returns the canvas, to which the caller
// adds its component and controls. The camera gets a node separate from that canvas.
Node& Screen(std::string name) {
    Camera::Orthographic("Main Camera", 5, kit::kCloud).node().SetTag("MainCamera");
    Node& canvas = kit::Canvas(std::move(name));
    kit::Backdrop(canvas, kit::kPaper, kit::kCloud);
    return canvas;
}

}  // namespace

void BuildPatternDesigner() {
    Node& canvas = Screen("PatternDesigner");
    // The component sits on the canvas itself, and the buttons below bind their clicks to this one
    // instance, so it has to be added before them.
    auto& designer = canvas.Add<CircleGenerator_Editor>();
    kit::Pin(kit::Heading(canvas, "PATTERNS", kit::At(540, 110)), kit::Edge::Top);
    designer.RingParent = ui::AddPanel(canvas, "Rings", {0, 250}, {600, 600});
    // The controls keep to the bottom, above the banner, whatever the screen's height.
    Node& controls = kit::Pin(ui::AddPanel(canvas, "Controls", kit::At(540, 1460), {1080, 560}), kit::Edge::Bottom);
    designer.RingInputField = kit::InputField(controls, "RINGS", {-240, 210}, {360, 110});
    designer.LoadPatternInput = kit::InputField(controls, "PATTERN", {240, 210}, {360, 110});
    // The array is filled while the screen is being built, so the presets are in place before any
    // button can be pressed.
    designer.presetsDesignArray = LoadAllPresets();
    kit::QuietButton(controls, "MAKE RINGS", {-240, 70}, {400, 130})
        .OnClick("GenerateRings", designer, &CircleGenerator_Editor::GenerateRings);
    kit::QuietButton(controls, "LOAD", {240, 70}, {400, 130})
        .OnClick("LoadRing", designer, &CircleGenerator_Editor::LoadRing);
    kit::PrimaryButton(controls, "SAVE PATTERN", {0, -80}, {600, 130})
        .OnClick("GenerateDesignPresets", designer, &CircleGenerator_Editor::GenerateDesignPresets);
    kit::TextButton(controls, "CLEAR", {-240, -210}).OnClick("ClearAll", designer, &CircleGenerator_Editor::ClearAll);
    kit::TextButton(controls, "CLEAR RINGS", {240, -210})
        .OnClick("ClearRings", designer, &CircleGenerator_Editor::ClearRings);
}

void BuildRotationTester() {
    Node& canvas = Screen("RotationTester");
    auto& tester = canvas.Add<CircleRotatetor_Editor>();
    kit::Pin(kit::Heading(canvas, "ROTATIONS", kit::At(540, 110)), kit::Edge::Top);
    tester.RingParent = ui::AddPanel(canvas, "Rings", kit::At(540, 560), {600, 600});
    // Turned so that the rings' vertical axis points out of the screen: the game's rotation spins them in view.
    tester.RingParent->SetLocalScale(0.85f);
    tester.RingParent->SetLocalEuler({-90, 0, 0});
    Node& controls = kit::Pin(ui::AddPanel(canvas, "Controls", kit::At(540, 1340), {1080, 800}), kit::Edge::Bottom);
    // Only the container is made here, and it starts with no input fields in it.
    tester.RotateInputParent = ui::AddPanel(controls, "Inputs", {0, 150}, {900, 420});
    tester.LoadPatternInput = kit::InputField(controls, "PATTERN", {-330, -150}, {300, 110});
    tester.presetsDesignArray = LoadAllPresets();
    kit::QuietButton(controls, "LOAD", {20, -150}, {340, 130})
        .OnClick("LoadRing", tester, &CircleRotatetor_Editor::LoadRing);
    kit::TextButton(controls, "CLEAR", {350, -150}).OnClick("ClearAll", tester, &CircleRotatetor_Editor::ClearAll);
    kit::PrimaryButton(controls, "ROTATE", {-220, -290}, {400, 130})
        .OnClick("Rotate", tester, &CircleRotatetor_Editor::Rotate);
    kit::QuietButton(controls, "SAVE", {220, -290}, {400, 130})
        .OnClick("SaveToPreset", tester, &CircleRotatetor_Editor::SaveToPreset);
}

void BuildStagingPanel(const SceneMaterials& materials) {
    Node& canvas = kit::Canvas("CreativeCanvas", 30);
    Node& root = ui::AddPanel(canvas, "CreativeTestApp");
    ui::FrameOf(root).Stretch();
    kit::Dimmer(root, "Dim");
    auto& staging = root.Add<CreativeTestApp>();
    // node() leads from the new component back to its own child node, so only that child is
    // switched off; the canvas and the panel stay active.
    canvas.AddChild("ActivateCreativeApp").Add<ActivateCreativeApp>().node().SetActive(false);
    Node& card = kit::Card(root, "Sheet", {0, 0}, {1000, 1560});
    kit::Heading(card, "STAGING", {0, 700});

    // What the play scene shows, two switches a row.
    Ref<ui::Toggle>* switches[] = {&staging.ScoreToggle,     &staging.GemsToggle,     &staging.LevelNumberToggle,
                                   &staging.LevelDotsToggle, &staging.WaterToggle,    &staging.RocksToggle,
                                   &staging.FogToggle,       &staging.GroundToggle,   &staging.BossLevelTextToggle,
                                   &staging.PlayerToggle,    &staging.PowerBtnToggle, &staging.GiftBoxToggle,
                                   &staging.FeverToggle,     &staging.SplashToggle,   &staging.NearMissToggle};
    // Captions pair with the switches above by position alone. A new switch needs its caption at
    // the same index in this array, and the loop's count of 15 has to grow with both.
    const char* captions[] = {"SCORE", "GEMS",   "LEVEL", "DOTS", "WATER", "ROCKS",  "FOG",      "GROUND",
                              "BOSS",  "PLAYER", "POWER", "GIFT", "FEVER", "SPLASH", "NEAR MISS"};
    for (int i = 0; i < 15; ++i) {
        // Integer division puts two switches on a row: i = 5 gives row 2 and the right column, at
        // (235, 380). The fifteenth, i = 14, stands alone on the left of row 7 at y = -120, which
        // leaves room for the input fields at -260.
        const int row = i / 2;
        const Vec2 at{i % 2 == 0 ? -235.0f : 235.0f, 580 - 100.0f * static_cast<float>(row)};
        *switches[i] = kit::Toggle(card, captions[i], at, 440);
    }
    staging.LevelNumberField = kit::InputField(card, "LEVEL", {-310, -260}, {280, 100});
    staging.SubLevelNumberField = kit::InputField(card, "SUB", {0, -260}, {280, 100});
    staging.GemsField = kit::InputField(card, "GEMS", {310, -260}, {280, 100});
    staging.TowerValueText = kit::Body(card, "TOWER 0", {-235, -380});
    staging.ThemeValueText = kit::Body(card, "THEME 0", {235, -380});
    Node& themesList = ui::AddPanel(card, "ThemeSelectorDropDown", {235, -480}, {440, 360});
    const char* themeNames[] = {"SEA", "CHOCOLATE", "ICE", "DESERT", "FOREST", "STADIUM"};
    // The six names run from y = 150 down to -150, which fits the panel's height of 360.
    for (int i = 0; i < 6; ++i) kit::Small(themesList, themeNames[i], {0, 150 - 60.0f * static_cast<float>(i)});
    themesList.SetActive(false);
    staging.ThemeSelectorDropDown = themesList;

    // The popups: one that opens the others, the camera's sliders and the colours.
    Node& small = ui::AddPanel(card, "SmallPopup", {0, -640}, {900, 140});
    staging.SmallPopup = small;
    kit::QuietButton(small, "CAMERA", {-230, 0}, {400, 120});
    kit::QuietButton(small, "COLOURS", {230, 0}, {400, 120});
    Node& up = kit::IconButton(card, kit::Icon::ArrowRight, {420, 700}, kit::kPaper, 100).node();
    // The button starts hidden, while the small popup it is stored beside starts visible.
    up.SetActive(false);
    staging.SmallPopupUpBtnObj = up;

    Node& cameraCard = kit::Card(root, "CameraPopup", {0, 0}, {1000, 1100});
    staging.CameraPopup = cameraCard;
    Ref<ui::Slider>* sliders[] = {&staging.xCameraPosSlider,       &staging.yCameraPosSlider, &staging.zCameraPosSlider,
                                  &staging.xCameraRotSlider,       &staging.yCameraRotSlider, &staging.zCameraRotSlider,
                                  &staging.cameraFieldOfViewSlider};
    // Sliders, value texts and axis names are three parallel arrays of seven: index i must mean
    // the same camera setting in each, or a slider would sit beside another setting's number.
    Ref<ui::Text>* values[] = {&staging.xCameraPosText,       &staging.yCameraPosText, &staging.zCameraPosText,
                               &staging.xCameraRotText,       &staging.yCameraRotText, &staging.zCameraRotText,
                               &staging.cameraFieldOfViewText};
    const char* axes[] = {"X", "Y", "Z", "PITCH", "YAW", "ROLL", "FOV"};
    for (int i = 0; i < 7; ++i) {
        // Rows run from y = 420 down to -420, centred in the card's height of 1100.
        const float y = 420 - 140.0f * static_cast<float>(i);
        kit::Small(cameraCard, axes[i], {-380, y});
        *sliders[i] = kit::Slider(cameraCard, {0, y}, 520);
        *values[i] = kit::Body(cameraCard, "0", {380, y});
    }
    // Hidden only after its children are built and stored, so the staging component already holds
    // every slider and text while the card is off.
    cameraCard.SetActive(false);

    Node& colourCard = kit::Card(root, "TowerColorPopup", {0, 0}, {1000, 1100});
    staging.TowerColorPopup = colourCard;
    staging.PickerObj = ui::AddImage(colourCard, "Picker", Sprite::Circle(), {0, 250}, {420, 420}).node();
    Ref<ui::Image>* swatches[] = {
        &staging.Stack1Image,          &staging.Stack2ValueImage,    &staging.BackgroundImageValueImage,
        &staging.WaterImageValueImage, &staging.BallImageValueImage, &staging.LightValueImage,
        &staging.ObstacleValueImage,   &staging.GroundValueImage,    &staging.PlayerValueImage};
    for (int i = 0; i < 9; ++i) {
        // Five swatches fill the first row and four the second. For i = 8 the row is 1 and the
        // column 3, which gives (160, -290).
        const int row = i / 5;
        const Vec2 at{-320 + 160.0f * static_cast<float>(i % 5), -120 - 170.0f * static_cast<float>(row)};
        *swatches[i] = kit::Plate(colourCard, "Swatch", at, {130, 130}, kWhite);
    }
    colourCard.SetActive(false);

    // What the panel would change in the play scene.
    if (auto* hud = Node::FindComponent<HUD_Manager>()) {
        if (hud->scoreText) staging.ScoreObj = hud->scoreText->node();
        // The gem field takes the parent of the text, unlike the score, so it covers the whole
        // group around the number and not just the number.
        if (hud->gemText) staging.GemsObj = hud->gemText->node().Parent();
        if (hud->LevelNumberText) staging.LevelNumberObj = hud->LevelNumberText->node();
        // Found by its name, so renaming that child in the HUD would break this link without a
        // compile error. The same goes for "Characters" and "DefaultLight" below.
        staging.PlayerBarObj = hud->node().FindChild("V16Canvas");
    }
    // The camera is taken from the manager's own node. As with the other lookups, a missing
    // manager just leaves the field as it was.
    if (auto* cameras = Node::FindComponent<CameraManager>()) staging.mainCamera = cameras->node().Get<Camera>();
    if (auto* themes = Node::FindComponent<ThemeManager>()) {
        staging.WaterObj = themes->SeaWater;
        staging.GroundObj = themes->SeaTerrain;
        staging.RocksObjArray = themes->rockGroups;
    }
    if (auto* tanks = Node::FindComponent<TankAnimation>()) staging.PlayerObj = tanks->node().FindChild("Characters");
    // The materials come from the caller and not from a lookup, so they are assigned even when
    // none of the play scene's components were found.
    staging.WaterMat = materials.water;
    staging.GroundMat = materials.ground;
    staging.ColliderMat = materials.collider;
    staging.PlayerMat = materials.player;
    staging.PlayerBallMat = materials.playerBall;
    // The leading :: picks the light type at global scope, whatever else might carry that name
    // inside cannon_tower.
    if (Node* sun = Node::Find("DefaultLight")) staging.DirectionalLight = sun->Get<::DirectionalLight>();
}

}  // namespace cannon_tower
