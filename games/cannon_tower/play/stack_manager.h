#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace cannon_tower {

/// One tower shape: which block every block shows, and how the blocks are placed, scaled and twisted.
struct StackTower {
    enum class StackElementType {
        // clang-format off
        RoundRing, TriangleRing, SquareRing, PentagonRing, HexagonRing, SeptagonRing, OctagonRing, Round, Triangle,
        Square, Pentagon, Hexagon, Septagon, Octagon, Oval, Rectangle, DiamondRing, OvalRing, Apple, Cloud, Gear,
        Heart, Plus, RoundedPlus, Strawberry, Building_1, Building_2, Building_3, Bread, Building_4, Cutter_1,
        Cutter_2, Leaf, CurveSquare, Cutter3, Dollar, Fan, Building_5, Round_Shape_1, star, LeafSingle, Leaf8, Fish,
        CenterRound
        // clang-format on
    };

    StackElementType StackType = StackElementType::RoundRing;
    std::vector<Vec3> PositionArray;
    std::vector<Vec3> ScaleArray;
    float AngleY = 0;
};

/// One block of the tower, showing the one shape it keeps.
class StackElement final : public Component {
public:
    Color myColor = kWhite;
    std::shared_ptr<Material> MyMaterial;
    Ref<Node> CurrentActiveChild;
    std::vector<Ref<Node>> ChildsArray;

    void SetMatColors(int _index, const std::shared_ptr<Material>& _sharedMat);
    MeshPtr ShapeMesh() const;
};

/// The block template: a block with its element, and only the child of the shape that it keeps.
Node& BlockTemplate(Node& tower, int shape);

/// Array shuffles for the order of the tower shapes.
struct ShuffleManager {
    static inline Random rng{0};

    template <class T>
    static void ShuffleOrmund(std::vector<T>& items) {
        const int length = static_cast<int>(items.size());
        for (int i = 0; i < length; ++i) std::swap(items[i], items[Random::Shared().Range(0, length)]);
    }
    template <class T>
    static void Shuffle(std::vector<T>& items) {
        // A fresh source for each shuffle, drawn from the run's own so that a seeded run repeats.
        rng.Seed(Random::Shared().Next());
        rng.Shuffle(items);
    }
};

/// The target tower on the current base: built from a shape, risen into place, spun, and shot away from the bottom.
class StackManager final : public Component {
public:
    static inline Ref<StackManager> instance;

    /// Makes one block under the tower it is given, its `StackElement` holding the shape child to keep.
    std::function<Node&(Node& tower, int shape)> StackKastel;
    std::shared_ptr<Material> SourceMat;
    std::vector<Ref<Node>> stackList;
    Vec3 defaultPos;
    Vec3 newPos;
    std::vector<std::shared_ptr<Material>> StackMaterials;
    float spaceDiffInHeight = 0.55f;
    int stackSkinsCounter = 0;
    std::vector<StackTower> StackTowerArray;
    StackTower CurrentTower;
    int currentTowerNumber = 0;
    bool isStackOut = false;
    int stackRotateDir = 1;
    int stackAngleDir = 1;
    std::vector<StackTower> StackTowerArrayV15AB;
    std::vector<StackTower> StackTowerFruitsArrayV17AB;
    std::vector<StackTower> StackTowerOtherArrayV17AB;
    std::vector<StackTower> StackTowerSharpArrayV17AB;

    void AssignCurrentTower(int _index, int _number);
    /// One material per colour of the current scheme's tower colours: what the next tower is built from.
    std::vector<std::shared_ptr<Material>> SchemeMaterials() const;
    void GenerateStack(int _number);
    void ClearStack();
    void StartDownEffect();
    void StartEffect();
    void StartSlowRotate();
    void StopRotation();
    void StartInput();
    void RemoveLast();
    void Remove_FireBallEffect(int _destroyNumber);
    void SwallowEffect(int _destroyNumber);

    /// Reads the presets and the sets from a data file; a damaged one is logged and leaves them empty.
    bool LoadPresets(std::string_view text);

private:
    void Start() override;
    Node& MakeBlock(const StackTower& tower, int k);
};

}  // namespace cannon_tower
