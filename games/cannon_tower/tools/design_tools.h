#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"

namespace cannon_tower {

class PresetPattern;

/// A whole decimal number, or none for anything else.
std::optional<int> ParseWhole(const std::string& text);

/// Lays out rings of 36 parts to click on and off, and makes a pattern from them.
class CircleGenerator_Editor final : public Component {
public:
    static inline Ref<CircleGenerator_Editor> instance;

    Ref<ui::InputField> RingInputField;
    Ref<Node> RingParent;
    std::function<Node&(Node& parent)> RingKastel;
    /// The rings being edited; a loaded pattern's own rings, or arrays of the designer's.
    std::vector<std::array<int, 36>*> RingList;
    std::vector<Ref<PresetPattern>> presetsDesignArray;
    Ref<ui::InputField> LoadPatternInput;

    void ClearAll();
    void ClearRings();
    void GenerateRings();
    void GenerateDesignPresets();
    void LoadRing();

    /// Makes ring r of the template: named r, at the centre, larger with each index.
    Node& MakeRing(int r);

private:
    void Start() override;

    Transient<std::vector<std::unique_ptr<std::array<int, 36>>>> ownRings;
};

/// One clickable part of a designed ring.
class PartElement_Editor final : public Component {
public:
    bool isHighLight = false;
    Color highLightColor = Color::Hex(0xF02C2C);
    Color dimColor = Color::Hex(0xA9B0CC);
    Ref<ui::Image> image;
    int myParentNumber = 0;
    int myNumber = 0;

    void ClickOnMe();
    void SetColor(bool _isHighLight);
    void LoadColor(int _number);

private:
    void Start() override { ReadNumbers(); }
    void ReadNumbers();
};

/// One ring's row of inputs in the rotation tester.
class RotateInputData final : public Component {
public:
    int ringNumber = 0;
    int rotationType = 0;
    int duration = 0;
    Ref<ui::InputField> ringInput;
    Ref<ui::InputField> rotationTypeInput;
    Ref<ui::InputField> durationInput;

    void SetRingNumber();
    void SetRotationType();
    void SetDuration();
};

/// Spins the rings of a pattern with typed tiers and durations, and makes a new pattern with them.
class CircleRotatetor_Editor final : public Component {
public:
    static inline Ref<CircleRotatetor_Editor> instance;

    Ref<ui::InputField> LoadPatternInput;
    Ref<Node> RingParent;
    /// The ring template; by default the turning one, for a holder that is turned to face the screen.
    std::function<Node&(Node& parent)> RingKastel;
    std::vector<Ref<PresetPattern>> presetsDesignArray;
    /// The template of one ring's row of inputs, which carries its `RotateInputData`.
    std::function<Node&(Node& parent)> RotateInputKastel;
    Ref<Node> RotateInputParent;
    std::vector<Ref<RotateInputData>> InputList;
    Ref<PresetPattern> presetPattern;

    void ClearAll();
    void ClearRings();
    void ClearInputs();
    void LoadRing();
    void Rotate();
    void SaveToPreset();

private:
    void Start() override;
};

/// The ring templates of the two tools: 36 parts round a circle, each with its clickable image. The turning one lays
/// its parts in its own x-z plane, each turned back to face the screen: under a holder turned by -90 degrees about x,
/// a turn about the ring's vertical axis is a spin in the plane of the screen.
Node& FlatRingTemplate(Node& parent);
Node& TurningRingTemplate(Node& parent);
/// The rotation tester's row of inputs: ring, tier and duration, each bound to its setter.
Node& InputRowTemplate(Node& parent);

/// A staging panel for trying out the play scene's looks: what to show, the camera, the theme and the colours. Its
/// fields are references into the play scene; it only hides itself.
class CreativeTestApp final : public Component {
public:
    static inline Ref<CreativeTestApp> instance;
    bool isCreativeWorkOn = false;
    bool isNewColorSet = false;
    Ref<Node> ScoreObj, GemsObj, LevelNumberObj;
    Ref<ui::Toggle> ScoreToggle, GemsToggle, LevelNumberToggle, LevelDotsToggle;
    Ref<ui::InputField> LevelNumberField, SubLevelNumberField, GemsField;
    Ref<Node> SmallPopup, CameraPopup, TowerColorPopup, SmallPopupUpBtnObj;
    Ref<ui::Slider> xCameraPosSlider, yCameraPosSlider, zCameraPosSlider, xCameraRotSlider, yCameraRotSlider,
        zCameraRotSlider, cameraFieldOfViewSlider;
    Ref<ui::Text> xCameraPosText, yCameraPosText, zCameraPosText, xCameraRotText, yCameraRotText, zCameraRotText,
        cameraFieldOfViewText;
    Ref<Camera> mainCamera;
    Vec3 cameraDefaultPos{0, 8.9f, -16.84f};
    Vec3 cameraDefaultRot{35, 0, 0};
    Ref<ui::Toggle> WaterToggle, RocksToggle, FogToggle, GroundToggle, BossLevelTextToggle, PlayerToggle,
        PowerBtnToggle, GiftBoxToggle, FeverToggle, SplashToggle, NearMissToggle;
    /// The list of themes to pick from.
    Ref<Node> ThemeSelectorDropDown;
    Ref<Node> WaterObj, GroundObj, PlayerObj, PlayerBarObj;
    std::vector<Ref<Node>> RocksObjArray;
    Ref<ui::Text> TowerValueText, ThemeValueText;
    int towerCounter = 0;
    int themeCounter = 0;
    std::shared_ptr<Material> WaterMat, GroundMat, ColliderMat, PlayerMat, PlayerBallMat;
    Ref<::DirectionalLight> DirectionalLight;
    Ref<Node> PickerObj;
    Ref<ui::Image> Stack1Image, Stack2ValueImage, BackgroundImageValueImage, WaterImageValueImage, BallImageValueImage,
        LightValueImage, ObstacleValueImage, GroundValueImage, PlayerValueImage;
    bool isCameraMoved = false;
    int subLevelCount = 0;

private:
    void Start() override;
};

/// Marks the staging panel's opener; it has no behaviour.
class ActivateCreativeApp final : public Component {};

}  // namespace cannon_tower
