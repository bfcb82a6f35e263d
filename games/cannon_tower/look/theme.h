#pragma once

#include <memory>
#include <vector>

#include "engine/render/light.h"
#include "engine/render/material.h"

namespace cannon_tower {

/// A colour scheme: the playfield's materials, light, fog and tower block colours.
struct ColorClass {
    Color FogColor = kWhite;
    Color BaseColor = kWhite;
    Color PillarColor = kWhite;
    Color StoneColor = kWhite;
    Color WaterColor = kWhite;
    Color GroundColor = kWhite;
    Color LightColor = kWhite;
    Color ColliderColor = kWhite;
    Color ColliderParentColor = kWhite;
    Color PlayerColor = kWhite;
    Color PlayerBallColor = kWhite;
    Color UIColor1 = kWhite;
    std::vector<Color> StackArray;
};

/// Picks each level's colour scheme and tells every painter when it changes.
class ColorManager final : public Component {
public:
    static inline Event<> changeColor;
    static inline Ref<ColorManager> instance;

    ColorClass BoostTheme;
    Ref<Node> BoostLightObj;
    std::vector<ColorClass> AllColors;
    std::vector<int> ColorIndexes;
    int counter = 0;
    ColorClass CurrentColorObj;
    int prevColorClassIndex = 0;

    void SetColor();
    void ActivateBoostMode();
    void DeactivateBoostMode();
    static void CopyObjects(ColorClass& _Destin, const ColorClass& _Source);
    static void ChangeLayers(Node& node, int layer);

private:
    void Awake() override;
    const ColorClass& Scheme() const;
};

/// Repaints the shared materials of the playfield from the live scheme.
class ColorAssigner final : public Component {
public:
    std::shared_ptr<Material> BaseMat, PillarMat, StoneMat, WaterMat, GroundMat, ColliderMat, ColliderParentMat,
        PlayerMat, PlayerBallMat, MaskMat;
    Ref<::DirectionalLight> DirectionalLight;
    Ref<Node> BarImage;
    Ref<Node> FireBallBtnImage;

    void SelectType();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Shows the terrain and water of the world's theme.
class ThemeManager final : public Component {
public:
    static inline Ref<ThemeManager> instance;

    bool isIceTheme = false;
    bool isDesertTheme = false;
    bool isForestTheme = false;
    bool isSuperBowl = false;
    bool isGreenTheme = false;
    bool isChocolateTheme = false;
    Ref<Node> SeaWater, ChocolateWater, SeaTerrain, IceTerrain, DesertTerrain, ForestTerrain, SuperBowlTerrain,
        GreenThemeTerrain, ChocolateThemeTerrain;
    /// Scenery rock groups, shown again after each change so that they pick the theme's variant.
    std::vector<Ref<Node>> rockGroups;

    void SetTheme();
    void ClearThemes() {
        isIceTheme = isDesertTheme = isForestTheme = isSuperBowl = isGreenTheme = isChocolateTheme = false;
    }

private:
    void Awake() override;
};

/// The variants of one group of scenery rocks; it shows the theme's each time it is shown.
class RockParentElement final : public Component {
public:
    Ref<Node> SeaTheme, IceTheme, DesertTheme, ForestTheme, ChocolateTheme;

private:
    void OnEnable() override;
};

/// Places scenery rocks by bases; nothing in play uses it.
class RockManager final : public Component {
public:
    static inline Ref<RockManager> instance;
    std::vector<Ref<Node>> RockSmallArray;
    std::vector<Ref<Node>> EnvironmentRockArray;
    std::vector<Ref<Node>> RockList;

    void ResetRocks();
    void PickAndSetRock(Node& _base);
    void SetEnvironmentRocks();

private:
    void Awake() override {
        if (!instance) instance = this;
    }
};

}  // namespace cannon_tower
