/*
 * Applies each level's colours and each world's scenery to the playfield. ColorManager copies the
 * chosen scheme into CurrentColorObj and raises changeColor, upon which the enabled ColorAssigners
 * repaint their materials, the light and the camera from that live copy. ThemeManager's flags
 * select the terrain, the rock variants and a few colour exceptions, so they must be set before
 * SetTheme runs or the colours change. RockManager works apart from this, handing out rocks from a
 * pool.
 */
#include "games/cannon_tower/look/theme.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "games/cannon_tower/data/prefs.h"
#include "games/cannon_tower/look/effects.h"
#include "games/cannon_tower/play/base_manager.h"
#include "games/cannon_tower/play/camera_manager.h"
#include "games/cannon_tower/play/game_manager.h"

namespace cannon_tower {
namespace {

constexpr Color kRedBarrier = Color::Bytes(240, 44, 44, 255);

// The material is shared, so the change shows on whatever is drawn with it. Slots left empty are
// skipped.
void Paint(const std::shared_ptr<Material>& material, Color color) {
    if (material) material->color = color;
}

}  // namespace

void ColorManager::Awake() {
    // The first manager to wake stays the instance; a later one does not replace it.
    if (!instance) instance = this;
    CurrentColorObj = {};
}

void ColorManager::CopyObjects(ColorClass& _Destin, const ColorClass& _Source) {
    _Destin = _Source;
}

void ColorManager::ChangeLayers(Node& node, int layer) {
    node.SetLayerOfTree(layer);
}

// Looks the scheme up in two steps: counter picks an entry of ColorIndexes, and that entry picks
// from AllColors. With ColorIndexes {2, 0} and counter 1 the result is AllColors[0]. Empty lists
// or an entry out of range give the all-white scheme, which is static because a reference to it is
// returned.
const ColorClass& ColorManager::Scheme() const {
    static const ColorClass plain;
    if (ColorIndexes.empty() || AllColors.empty()) return plain;
    const int index = ColorIndexes[counter % ColorIndexes.size()];
    return index >= 0 && index < std::ssize(AllColors) ? AllColors[index] : plain;
}

void ColorManager::SetColor() {
    if (ColorIndexes.empty()) {
        Log::Error("cannon_tower: no colour schemes");
        return;
    }
    // Levels count from 1 and the schemes repeat: with 5 indexes, level 1 gives 0 and level 7
    // gives 6 mod 5 = 1.
    counter = prefs::PositiveMod(prefs::CurrentLevel() - 1, static_cast<int>(ColorIndexes.size()));
    // The copy must come before the event, since listeners read CurrentColorObj.
    CopyObjects(CurrentColorObj, Scheme());
    if (changeColor.HasListeners()) {
        changeColor.Raise();
        if (BlinkEffect::instance) BlinkEffect::instance->ActivateBlinkEffect();
    }
}

void ColorManager::ActivateBoostMode() {
    // Only these two colours change; the rest of the level's scheme stays. The edit is made on the
    // live copy, so AllColors keeps the originals for DeactivateBoostMode.
    CurrentColorObj.BaseColor = BoostTheme.BaseColor;
    CurrentColorObj.ColliderParentColor = BoostTheme.ColliderParentColor;
    if (changeColor.HasListeners()) changeColor.Raise();
}

void ColorManager::DeactivateBoostMode() {
    // counter has not moved during the boost, so Scheme still returns the level's own colours.
    CopyObjects(CurrentColorObj, Scheme());
    if (changeColor.HasListeners()) changeColor.Raise();
}

void ColorAssigner::OnEnable() {
    // Subscribing does not repaint. A change raised while this component was disabled stays unseen
    // until the next one, or until SelectType is called directly.
    ColorManager::changeColor.Subscribe(*this, &ColorAssigner::SelectType);
}

void ColorAssigner::OnDisable() {
    ColorManager::changeColor.Unsubscribe(*this);
}

void ColorAssigner::SelectType() {
    if (!ColorManager::instance) return;
    const ColorClass& scheme = ColorManager::instance->CurrentColorObj;
    const bool ice = ThemeManager::instance && ThemeManager::instance->isIceTheme;
    const bool green = ThemeManager::instance && ThemeManager::instance->isGreenTheme;
    Paint(BaseMat, scheme.BaseColor);
    Paint(MaskMat, scheme.BaseColor);
    Paint(PillarMat, scheme.PillarColor);
    Paint(GroundMat, scheme.GroundColor);
    Paint(StoneMat, ice ? kWhite : scheme.StoneColor);
    // The flag overrides the barrier colour of every scheme.
    Paint(ColliderMat, Flags().isV15_RedBarrier ? kRedBarrier : scheme.ColliderColor);
    Paint(ColliderParentMat, scheme.ColliderParentColor);
    Paint(PlayerMat, scheme.PlayerColor);
    Paint(PlayerBallMat, scheme.PlayerBallColor);
    Paint(WaterMat, scheme.WaterColor);
    if (DirectionalLight) DirectionalLight->color = scheme.LightColor;
    if (CameraManager::instance) {
        if (Camera* camera = CameraManager::instance->GameCamera()) {
            if (camera->fog) camera->fog->color = scheme.FogColor;
            // The green theme keeps the camera's own background, though its fog still takes the
            // scheme's colour.
            if (!green) {
                camera->background = scheme.FogColor;
                camera->backgroundBottom = scheme.FogColor;
            }
        }
    }
}

void ThemeManager::Awake() {
    if (!instance) instance = this;
}

void ThemeManager::SetTheme() {
    // Everything is hidden first, so nothing of the previous theme remains whichever branch
    // follows.
    for (auto* part : {&SeaWater, &ChocolateWater, &SeaTerrain, &IceTerrain, &DesertTerrain, &ForestTerrain,
                       &SuperBowlTerrain, &GreenThemeTerrain, &ChocolateThemeTerrain}) {
        if (*part) (*part)->SetActive(false);
    }
    const auto show = [](const Ref<Node>& part) {
        if (part) part->SetActive(true);
    };
    // The first flag set wins, so ice beats desert if both are on. With no flag set the sea theme
    // is shown.
    if (isIceTheme) {
        show(IceTerrain);
    } else if (isDesertTheme) {
        show(DesertTerrain);
    } else if (isForestTheme) {
        show(ForestTerrain);
    } else if (isSuperBowl) {
        show(SuperBowlTerrain);
    } else if (isGreenTheme) {
        show(GreenThemeTerrain);
    } else if (isChocolateTheme) {
        show(ChocolateThemeTerrain);
        show(ChocolateWater);
    } else {
        show(SeaTerrain);
        show(SeaWater);
    }
    for (auto& group : rockGroups) {
        if (!group) continue;
        // Switching a group off and on makes RockParentElement::OnEnable run again and pick the
        // variant for the new flags. A group that was hidden ends up shown.
        group->SetActive(false);
        group->SetActive(true);
    }
}

void RockParentElement::OnEnable() {
    for (auto* variant : {&SeaTheme, &IceTheme, &DesertTheme, &ForestTheme, &ChocolateTheme}) {
        if (*variant) (*variant)->SetActive(false);
    }
    const ThemeManager* themes = ThemeManager::instance.Get();
    // The sea variant is the fallback, also when there is no ThemeManager.
    Ref<Node> chosen = SeaTheme;
    if (themes) {
        if (themes->isIceTheme) {
            chosen = IceTheme;
        } else if (themes->isDesertTheme) {
            chosen = DesertTheme;
        } else if (themes->isForestTheme) {
            chosen = ForestTheme;
        } else if (themes->isSuperBowl || themes->isGreenTheme) {
            // These two themes have no rock variant, so the group stays empty.
            chosen = nullptr;
        } else if (themes->isChocolateTheme) {
            chosen = ChocolateTheme;
        }
    }
    if (chosen) chosen->SetActive(true);
}

void RockManager::ResetRocks() {
    // Without this, rocks still in the list would be entered twice and could be picked for two
    // bases.
    RockList.clear();
    for (auto& rock : RockSmallArray) {
        if (!rock) continue;
        rock->SetParent(&node());
        rock->SetActive(false);
        RockList.push_back(rock);
    }
}

void RockManager::PickAndSetRock(Node& _base) {
    if (RockList.empty()) return;
    const int pick = Random::Shared().Range(0, static_cast<int>(RockList.size()));
    Ref<Node> rock = RockList[pick];
    // Taken out of the list so that no other base gets the same rock before ResetRocks refills it.
    RockList.erase(RockList.begin() + pick);
    if (!rock) return;
    rock->SetParent(&_base);
    rock->SetLocalPosition({0, -1.99f, 7.99f});
    rock->SetRotation(_base.Rotation());
    rock->SetActive(true);
}

void RockManager::SetEnvironmentRocks() {
    if (EnvironmentRockArray.empty()) return;
    const int pick = Random::Shared().Range(0, static_cast<int>(EnvironmentRockArray.size()));
    // Exactly one index stays active. This happens before the base is looked up, so without a
    // current base the picked rock is shown where it already stood.
    for (int i = 0; i < std::ssize(EnvironmentRockArray); ++i) {
        if (EnvironmentRockArray[i]) EnvironmentRockArray[i]->SetActive(i == pick);
    }
    Ref<Node> rock = EnvironmentRockArray[pick];
    Base* base = BaseManager::instance ? BaseManager::instance->Current() : nullptr;
    if (!rock || !base) return;
    rock->SetRotation(base->node().Rotation());
    // Puts the rock 20 units behind the base and keeps the rock's own height. A base at x = 10
    // whose forward is +x gets it at x = -10.
    Vec3 place = base->node().Position() - base->node().Forward() * 20.0f;
    place.y = rock->Position().y;
    rock->SetPosition(place);
}

}  // namespace cannon_tower
