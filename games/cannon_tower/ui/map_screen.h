#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics3d/physics3d.h"
#include "engine/render/light.h"
#include "engine/ui/graphic.h"

class Camera;

namespace cannon_tower {

/// One level's base on the map: a tower with rings while it is to be played, a flag once it is cleared.
class MapScreen_BaseElement final : public Component {
public:
    Ref<Node> TowerObj;
    std::vector<Ref<Node>> RingsObjsArray;
    Ref<Node> Flag;
    Ref<Node> GreenCircle;
    int levelNumber = 0;

    void SetLevel(int currentLevel);
    void StartTowerAnimation();
    void StartFlagAnimation();
    void RaiseRings();
    void RaiseTower();
    void RotateIdleTower();
    void RaiseFlag();
    void ReduceTower();
    void ReduceRings();
    void ReduceTower_Animated();
    void ReduceRings_Animated();
    void RaiseFlag_Animation();
    void PlayParticle();
    void DoKillEverything();
};

/// One world of seven levels.
class MapScreen_World final : public Component {
public:
    std::vector<Ref<MapScreen_BaseElement>> AllBase;
    int myNumber = 0;
    float myDifferenceInZ = -56;
    std::string themeName;
    int LevelThemeNumber = 0;
    Ref<Node> Background;

    void SetTheme(int currentLevel);
    void ClearLevelEffect(int baseIndex);
    void KillEverythingInWorld();
};

/// The map's own camera, scrolled by a finger.
class MapCamera final : public Component {
public:
    static inline Ref<MapCamera> instance;
    /// The mark of a ray that met no background.
    static constexpr Vec3 kNoHit{0, 5000, 0};
    /// The smoothing step never takes more than this, or the drag feeds back through the camera at low frame rates.
    static constexpr float kLongestStep = 1.0f / 60;

    Ref<Camera> thisCamera;
    std::optional<RayHit3D> hit;
    Ray ray;
    Vec3 CurrentPoint;
    Vec3 PrevCurrentPoint;
    Vec3 targetPosition;
    float smoothTime = 0.3f;
    Vec3 velocity;

    void MouseDown(Vec3 screenPosition);
    void MouseOn(Vec3 screenPosition);
    Vec3 GetColliderWorldPos(Vec3 screenPosition);
    /// Keeps the camera's z between the first world and the world after the current one.
    void ApplyBounds();

private:
    void Start() override;
    void Update() override;
};

/// The world map: six world objects recycled in a ring, so the strip of worlds scrolls without end.
class MapScreen final : public Component {
public:
    static inline Ref<MapScreen> instance;
    static constexpr float kWorldSpacing = -56;

    std::vector<Ref<MapScreen_World>> AllWorldsArray;
    Ref<Node> MapScreen_HomeBtnObj;
    Ref<Node> MapScreen_MainMenuObj;
    Ref<ui::Text> CurrentLevelText;
    std::vector<Ref<MapScreen_World>> RepositionedWorldsArray;
    Ref<Node> prevTouchBG;
    Ref<MapScreen_World> currentMap;
    Ref<Node> CloudObj;
    int currentPartNumber = 0;
    int scrollingPartNumber = 0;
    Ref<Node> CurrentLevelParticleObj;
    bool isThemeChanged = false;
    Ref<DirectionalLight> MapLight;
    Ref<DirectionalLight> DefaultLight;
    Color MapFogColor = kWhite;
    Color prevFogColor = kWhite;
    int levelNumberOnEffect = 0;

    static int GetThemeNumber(int level);
    void EnableScreen(int level);
    void ActivateLevelClearEffect(int level);
    void DeactivateMapScreen();
    void BackBtnClick();
    void ChangeMap(Node& background);
    Node* RepositionedObject(int worldNumber) const;
    void SetCloud();
    void RemoveCloud();
    void ChangeFogColor();
    void ActivateCurrentLevelParticle();
    void DelayLevelClearEffect();
    void MoveCamera();
    void EnableMenu();

    bool IsShown() const { return node().ActiveInTree(); }

private:
    void Start() override;
    Vec3 CirclePosition(int level) const;
    void Renumber();
    void PlaceAfter(int position);
    float CloudZ(int theme) const;
};

}  // namespace cannon_tower
