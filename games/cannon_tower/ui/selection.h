#pragma once

#include <optional>

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"

namespace cannon_tower {

class TankElement;
class ShakeEffect;

/// How a character on offer is unlocked.
struct UnlockValues {
    enum class LockBased { GemBased = 0, AchievementBased = 1, GemOrAchievement = 3 };

    bool isActivate = true;
    std::string ABTestName;
    int GemCount = 0;
    int AchvmentArrayNumber = 0;
    int AchvmentValue = 0;
    LockBased lockBase = LockBased::GemBased;
};

/// One entry of the selection carousel, with its own copy of a character.
class CannonElement_Selection final : public Component {
public:
    Ref<TankElement> tankElement;
    Ref<Node> Rotator;
    int myNumber = 0;
    bool isUnlocked = false;
    bool isRecentlyUnlocked = false;
    UnlockValues currentObj;
    std::vector<UnlockValues> UnlockValuesArray;

    void CurrentSelected();
    void Deselect();
    bool CheckForUnlock();
    std::string Name() const;

private:
    void Awake() override;
};

/// The character selection screen: a carousel of every character on offer, to select, buy or read about.
class CannonSelectionScreen final : public Component {
public:
    static inline Ref<CannonSelectionScreen> instance;
    static constexpr float kSpacing = 175 * 3;
    /// The scale of every move of the characters on this screen.
    static constexpr int kCharacterScale = 55;

    Ref<Node> UiRootObj;
    Ref<ui::Carousel> centerOnChild;
    Ref<CannonElement_Selection> curr_CannonElement;
    Ref<CannonElement_Selection> prev_CannonElement;
    std::vector<Ref<CannonElement_Selection>> CannonElementsArray;
    Ref<ui::Text> AchivementText;
    Ref<ui::Text> GemText;
    Ref<Node> Gem;
    Ref<Node> Lock;
    Ref<Node> Select;
    Ref<Node> ExplainObj;
    std::vector<std::string> AchivementTextKeysArray;
    Ref<ShakeEffect> shakeCamera;
    Ref<ui::Text> TotalGemText;
    std::vector<bool> achievementsArray;

    void ActivateCannonSelection(bool _isEnable);
    void CenterOnObj();
    CannonElement_Selection* GetCurrentCannon() const;
    void CenterOn(Node& item);
    void ActivateBtnAccordingly();
    void SelectBtnClick();
    void BackBtn();
    std::vector<bool> CheckForUnlock();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refuse();
};

/// The tower-shape viewer: steps through the shapes on a ten-block tower.
class SkinScreen final : public Component {
public:
    static inline Ref<SkinScreen> instance;
    static constexpr int kPreviewBlocks = 10;
    /// How far the camera draws back from the menu's close-up while the viewer is open, so that the whole preview
    /// tower and its gem show on a short screen too.
    static constexpr Vec3 kViewerStepBack{0, 2.6f, -3.4f};

    Ref<Node> RingObj, CanvasObj, TankObj, HudManager;
    Ref<Node> LeftBtnObj, RightBtnObj;
    int counter = 0;

    void EnableScreen(bool e);
    void SetLeftRightBtn();
    void LeftBtn();
    void RightBtn();
    void GenerateSelectedTower();
    void BackBtn();
    void EnableMenu();

private:
    void Start() override;

    std::optional<Vec3> cameraBefore;  // while the viewer is open
};

/// Scales a carousel item down with its distance from the middle.
class coverFlowUnit final : public Component {
public:
    Ref<Node> mTrans;
    Ref<ui::ScrollView> mPanel;
    float cellWidth = 175;
    float downScale = 0.6f;
    float pos = 0;
    float dist = 0;

    /// The scale of an item that far from the middle.
    static float ScaleAt(float offset, float cellWidth, float downScale);

private:
    void Start() override;
    void Update() override;
};

}  // namespace cannon_tower
