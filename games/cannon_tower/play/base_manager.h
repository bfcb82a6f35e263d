#pragma once

#include <functional>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "games/cannon_tower/look/models.h"

namespace cannon_tower {

/// One base of a level: where the character stands, where the tower stands, and its labels.
class Base final : public Component {
public:
    Ref<Node> TankPos;
    Ref<Node> StackPos;
    Ref<Node> MiddlePos;
    Ref<Node> StaticCollider;
    Ref<ui::Text> HitText;
    Ref<Node> BossLevelText;
    Ref<Node> ArrowsImage;
    std::vector<Ref<Node>> ConfettiParticlePos;
    Color Arrow_HighlightColor = kWhite;
    Color Arrow_DullColor = kWhite;

    void ChangeColorOfArrow(bool _isBase);
    /// The boss label stands up on its platform while the base lies ahead, so that it reads from the bases before
    /// it, and falls flat in front of the rings when the player lands there.
    void StandBossLabel();
    void DropBossLabel();
    void LateUpdate() override;
    /// Whether the arrows are lit now.
    bool ArrowsLit() const { return arrowsLit; }

private:
    bool arrowsLit = true;
    /// The boss label's own scale, which the drop starts above.
    Vec3 bossLabelScale{0};
    /// Its place on the platform, which it leaves sideways while standing only to stay on the screen.
    Vec3 bossLabelRest{0};
    bool bossLabelPlaced = false;
    bool bossLabelStanding = false;
};

/// The reward on top of a tower: a gem, or on the last base the chest.
class Gem final : public Component {
public:
    bool isGem = true;
    Ref<Node> DoorSkeleton;
    Ref<Node> DoorMiddle;
    Ref<Node> DoorInside;
    Ref<Node> BodySkeleton;
    Ref<Node> BodyMiddle;
    int hitCount = 1;
    Vec3 defaultPos;
    Vec3 UpperPos;
    std::vector<Ref<Node>> GemsForAnimArray;
    std::vector<Color> particleColorArray;
    int colorCounter = 0;
    MeshPtr burstMesh;

    void Hit();
    void AssignMat(const std::vector<std::shared_ptr<Material>>& materials);
    void SetAnimPos();
    void StartPosAnim();
    void SentForLevelClear();

private:
    void Start() override;
    void StartRotating();
    void BackToNormalPos();
    void OpenDoor();
    void StartGemAnim();
};

/// Lays the bases of a level out in a zig-zag and puts a reward on each.
class BaseManager final : public Component {
public:
    static inline Ref<BaseManager> instance;

    std::vector<Ref<Base>> BaseArray;
    /// The reward templates: each builds one copy under the given parent.
    std::function<Node&(Node& parent)> GemKastel = models::MakeGem;
    std::function<Node&(Node& parent)> ChestKastel = models::MakeChest;
    std::vector<Ref<Gem>> GemList;

    void SetAllBase();
    void SetStaticCollider();
    void AssignParent(Node& _parent);
    void GenerateGem(int _index);
    void ClearAllGems();
    static Vec3 RandomCircle(Vec3 center, float radius, float angle);

    /// The current base; null when there is none.
    Base* Current() const;
    /// Puts the current reward back on its base if it rides on a tower.
    void DetachCurrentReward();

private:
    void Start() override;
};

}  // namespace cannon_tower
