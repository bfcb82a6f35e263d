/*
 * Builds the tower of blocks, brings it up from below and takes blocks off its lower end.
 * AssignCurrentTower either builds at once or first sinks the old tower, whose last tween step
 * calls GenerateStack; that makes the blocks and hands over to StartEffect, which ends in
 * StartInput and the slow rotation. The front of stackList is the lowest block, and newPos is the
 * height the tower should rest at after the removals so far. LoadPresets has to run before Start,
 * which picks from the loaded sets and shuffles the choice.
 */
#include "games/cannon_tower/play/stack_manager.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/animation/tween.h"
#include "engine/core/data_reader.h"
#include "engine/render/mesh_renderer.h"
#include "games/cannon_tower/look/block_shapes.h"
#include "games/cannon_tower/look/effects.h"
#include "games/cannon_tower/look/theme.h"
#include "games/cannon_tower/play/base_manager.h"
#include "games/cannon_tower/play/game_manager.h"
#include "games/cannon_tower/ui/hud.h"

namespace cannon_tower {
namespace {

// The rise and the drops after a removal share this id, so a new drop replaces the one still
// running instead of pulling against it.
constexpr const char* kMoveId = "Stack_1";
constexpr const char* kTurnId = "Stack_2";
constexpr int kSinkId = 1;
constexpr float kSinkTime = 1;
constexpr float kSpinTime = 18;
constexpr float kHitMoveTime = 0.12f;

}  // namespace

// Settles the block's shape for good: the child at _index is kept and the others are destroyed, so
// a later call cannot switch to another shape. Empty slots are skipped, and without a material the
// colour is white.
void StackElement::SetMatColors(int _index, const std::shared_ptr<Material>& _sharedMat) {
    MyMaterial = _sharedMat;
    myColor = _sharedMat ? _sharedMat->color : kWhite;
    for (int i = 0; i < std::ssize(ChildsArray); ++i) {
        if (!ChildsArray[i]) continue;
        if (i == _index) {
            CurrentActiveChild = ChildsArray[i];
            ChildsArray[i]->SetActive(true);
            if (auto* renderer = ChildsArray[i]->Get<MeshRenderer>()) renderer->SetMaterial(_sharedMat);
        } else {
            ChildsArray[i]->Destroy();
        }
    }
}

// Gives null when no shape has been kept or the kept one has no renderer.
MeshPtr StackElement::ShapeMesh() const {
    if (!CurrentActiveChild) return nullptr;
    auto* renderer = CurrentActiveChild->Get<MeshRenderer>();
    return renderer ? renderer->mesh : nullptr;
}

void StackManager::Start() {
    if (!instance) instance = this;
    defaultPos = node().LocalPosition();
    const VariantFlags& flags = Flags();
    // Takes pointers because an initializer list of vectors would copy each set before joining it.
    const auto join = [](std::initializer_list<const std::vector<StackTower>*> sets) {
        std::vector<StackTower> all;
        for (const auto* set : sets) all.insert(all.end(), set->begin(), set->end());
        return all;
    };
    bool chosen = true;
    // The first match wins, so the order decides mixed flags: 3D shapes beat the rest, fruit with
    // sharp but without other gives fruit alone, and sharp with other gives sharp alone.
    if (flags.isV15_3DShapes) {
        StackTowerArray = StackTowerArrayV15AB;
    } else if (flags.isV17_FruitShapes && flags.isV17_OtherShapes && flags.isV17_SharpShapes) {
        StackTowerArray = join({&StackTowerFruitsArrayV17AB, &StackTowerOtherArrayV17AB, &StackTowerSharpArrayV17AB});
    } else if (flags.isV17_FruitShapes && flags.isV17_OtherShapes) {
        StackTowerArray = join({&StackTowerFruitsArrayV17AB, &StackTowerOtherArrayV17AB});
    } else if (flags.isV17_FruitShapes) {
        StackTowerArray = StackTowerFruitsArrayV17AB;
    } else if (flags.isV17_SharpShapes) {
        StackTowerArray = StackTowerSharpArrayV17AB;
    } else if (flags.isV17_OtherShapes) {
        StackTowerArray = StackTowerOtherArrayV17AB;
    } else {
        // StackTowerArray keeps what it held, which after LoadPresets is the 3D set.
        chosen = false;
    }
    // The shared generator gets a fixed seed right before the shuffle, so later draws from it
    // follow from that seed too, until it is seeded again.
    Random::Shared().Seed(chosen ? 0 : 14);
    ShuffleManager::ShuffleOrmund(StackTowerArray);
}

// Both early returns come before the sets are assigned, so they leave the earlier towers in place.
bool StackManager::LoadPresets(std::string_view text) {
    try {
        // With exceptions turned off, broken text comes back as a discarded value. The catch below
        // still serves for type errors met while reading.
        const auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded() || !json.is_object() || !json.contains("towers") || !json["towers"].is_array()) {
            Log::Error("cannon_tower/towers: not a list of towers");
            return false;
        }
        const DataReader file("cannon_tower/towers.json");
        const auto size = [&file](const nlohmann::json& value) {
            return file.NumberOf(value, "scales", 1.0f, 0.1f, 4.0f);
        };
        std::vector<StackTower> all;
        for (const auto& entry : json["towers"]) {
            StackTower tower;
            tower.StackType =
                static_cast<StackTower::StackElementType>(file.Number(entry, "shape", 0, 0, kBlockShapeCount - 1));
            tower.AngleY = file.Number(entry, "twist", 0.0f, -360.0f, 360.0f);
            for (const auto& scale : file.List(entry, "scales")) {
                // An entry without exactly three numbers is dropped, so the scales after it move
                // up one place in the cycle that MakeBlock runs through.
                if (scale.is_array() && scale.size() == 3)
                    tower.ScaleArray.push_back({size(scale[0]), size(scale[1]), size(scale[2])});
            }
            all.push_back(tower);
        }
        // Each set lists positions in the towers array and copies those towers in the order given,
        // so one tower may stand in several sets.
        const auto set = [&](const char* name) {
            std::vector<StackTower> towers;
            for (const auto& index : file.List(json["sets"], name)) {
                // An index outside the towers is skipped.
                const int i = file.NumberOf(index, name, -1, -1, INT_MAX);
                if (i >= 0 && i < std::ssize(all)) towers.push_back(all[i]);
            }
            return towers;
        };
        // Must come before the first use of the lambda: json is const, and operator[] with a
        // missing key is undefined on a const object.
        if (!json.contains("sets") || !json["sets"].is_object()) {
            Log::Error("cannon_tower/towers: no shape sets");
            return false;
        }
        StackTowerArrayV15AB = set("3d");
        StackTowerFruitsArrayV17AB = set("fruit");
        StackTowerOtherArrayV17AB = set("other");
        StackTowerSharpArrayV17AB = set("sharp");
        StackTowerArray = StackTowerArrayV15AB;
        return true;
    } catch (const nlohmann::json::exception& error) {
        Log::Error(std::string("cannon_tower/towers: ") + error.what());
        return false;
    }
}

// The index is clamped to the list, and an empty list leaves CurrentTower as it was. The number is
// stored first because the sinking tower reads it only when it has gone down.
void StackManager::AssignCurrentTower(int _index, int _number) {
    if (!StackTowerArray.empty())
        CurrentTower = StackTowerArray[std::clamp<int>(_index, 0, std::ssize(StackTowerArray) - 1)];
    currentTowerNumber = _number;
    if (stackList.empty()) {
        GenerateStack(_number);
    } else {
        StartDownEffect();
    }
}

void StackManager::StartDownEffect() {
    Tween::KillAll(node());
    // One spacing more than the tower's height, so the top block goes below the starting level as
    // well.
    const float down = spaceDiffInHeight * static_cast<float>(stackList.size() + 1);
    Tween::LocalMove(node(), defaultPos - Vec3{0, down, 0}, kSinkTime)
        .SetEase(Ease::OutSine)
        .Id(kSinkId)
        .OnComplete(*this, [this] { GenerateStack(currentTowerNumber); });
    Tween::LocalRotate(node(), {0, 360.0f * static_cast<float>(stackRotateDir), 0}, kSinkTime, Turn::Whole)
        .SetEase(Ease::Linear)
        .Id(kTurnId);
}

// The list goes together with the nodes, since its entries point at them. A snapshot is walked
// because destroying children may change the live list.
void StackManager::ClearStack() {
    for (Node* child : node().ChildrenSnapshot()) child->Destroy();
    stackList.clear();
}

std::vector<std::shared_ptr<Material>> StackManager::SchemeMaterials() const {
    std::vector<std::shared_ptr<Material>> materials;
    if (ColorManager::instance) {
        for (Color color : ColorManager::instance->CurrentColorObj.StackArray) {
            // Each colour gets its own copy, so setting it does not tint SourceMat or the other
            // blocks.
            auto material = std::make_shared<Material>(SourceMat ? *SourceMat : Material{});
            material->color = color;
            materials.push_back(material);
        }
    }
    // At least one material must come back, as MakeBlock takes k % StackMaterials.size().
    if (materials.empty()) materials.push_back(SourceMat ? SourceMat : Material::Lit());
    return materials;
}

void StackManager::GenerateStack(int _number) {
    stackRotateDir = Random::Shared().Range(0, 2) != 0 ? -1 : 1;
    // Derived from stackRotateDir, so that has to be drawn first; the twist then runs with or
    // against the turn.
    stackAngleDir = Random::Shared().Range(1, 3) == 1 ? stackRotateDir : -stackRotateDir;
    // The reward that rides on the tower must survive the clearing, or a rebuilt tower loses its gem.
    if (BaseManager::instance) BaseManager::instance->DetachCurrentReward();
    ClearStack();
    isStackOut = false;
    Tween::KillAll(node());
    // Removals subtract from newPos, so each new tower has to start again from defaultPos.
    newPos = defaultPos;
    node().SetLocalPosition(defaultPos - Vec3{0, spaceDiffInHeight * static_cast<float>(_number + 1), 0});

    // Needed before the blocks are made, as MakeBlock picks its material from this list.
    StackMaterials = SchemeMaterials();

    node().SetLocalEuler({});
    if (BaseManager::instance) BaseManager::instance->AssignParent(node());
    for (int k = 0; k < _number; ++k) stackList.push_back(MakeBlock(CurrentTower, k));
    StartEffect();
}

Node& BlockTemplate(Node& tower, int shape) {
    Node& block = tower.AddChild("Stack");
    auto& element = block.Add<StackElement>();
    // Only the shape that is kept is built.
    Node& child = block.AddChild("Shape");
    child.Add<MeshRenderer>(BlockMesh(shape));
    // The slot number stands for the shape, so the list has full length with one slot filled, and
    // SetMatColors finds the child by its shape index.
    element.ChildsArray.assign(kBlockShapeCount, nullptr);
    element.ChildsArray[std::clamp(shape, 0, kBlockShapeCount - 1)] = child;
    return block;
}

// Block k takes its position, scale and material by k modulo the list's size, so short lists
// repeat up the tower: with 3 scales, block 4 uses scale 1. Empty lists give the axis and a scale
// of 1.
Node& StackManager::MakeBlock(const StackTower& tower, int k) {
    if (!StackKastel) StackKastel = BlockTemplate;
    const int shape = static_cast<int>(tower.StackType);
    Node& block = StackKastel(node(), shape);
    auto& element = block.Need<StackElement>();

    const auto& positions = tower.PositionArray;
    const Vec3 place = positions.empty() ? Vec3{} : positions[k % positions.size()];
    block.SetLocalPosition({place.x, spaceDiffInHeight * static_cast<float>(k), place.z});
    Vec3 scale = tower.ScaleArray.empty() ? Vec3{1} : tower.ScaleArray[k % tower.ScaleArray.size()];
    if (Flags().isV110_RandomTowerSize) {
        const float width = Random::Shared().Range(0.5f, 1.25f);
        // One width for both axes keeps the footprint's proportions; the height stays the tower's
        // own.
        scale.x = scale.z = width;
    }
    block.SetLocalScale(scale);
    // The twist grows with height: 10 degrees with direction -1 puts block 3 at -30.
    block.SetLocalEuler({0, tower.AngleY * static_cast<float>(k * stackAngleDir), 0});
    const int kept = shape >= 0 && shape < std::ssize(element.ChildsArray) ? shape : 0;
    element.SetMatColors(kept, StackMaterials[k % StackMaterials.size()]);
    return block;
}

// Expects the tower already lowered by GenerateStack. Rise and turn take the same time, so input
// opens as the slow rotation takes over.
void StackManager::StartEffect() {
    if (HUD_Manager::instance) HUD_Manager::instance->StartHitLabelAnim(currentTowerNumber);
    node().SetLocalPosition(node().LocalPosition() + Vec3{0, 0.5f, 0});
    const float seconds = Flags().isV110_MovementFaster ? 1.5f : 2;
    Tween::LocalMove(node(), defaultPos, seconds)
        .SetEase(Ease::InOutQuad)
        .Id(kMoveId)
        .OnComplete(*this, &StackManager::StartInput);
    Tween::KillId(kTurnId);
    Tween::LocalRotate(node(), {0, 360.0f * static_cast<float>(stackRotateDir), 0}, seconds, Turn::Whole)
        .SetEase(Ease::InOutSine)
        .Id(kTurnId)
        .OnComplete(*this, &StackManager::StartSlowRotate);
}

void StackManager::StartSlowRotate() {
    Tween::KillId(kTurnId);
    // The turn before was a whole one, so going back to zero shows no jump.
    node().SetLocalEuler({});
    const float turn = 360.0f * static_cast<float>(stackRotateDir);
    if (Flags().isV110_TowerDifferentDir) {
        int i = 0;
        for (Node* child : node().Children()) {
            // Destroyed children can still be listed. Skipping them without counting keeps the
            // directions alternating among the blocks that stay.
            if (child->IsDoomed()) continue;
            // Additive, so that each block keeps the twist it was given by MakeBlock.
            Tween::LocalRotate(*child, {0, i % 2 == 0 ? turn : -turn, 0}, kSpinTime, Turn::Additive)
                .SetEase(Ease::Linear)
                .Forever(Loop::Incremental)
                .Id(kTurnId);
            ++i;
        }
    } else {
        Tween::LocalRotate(node(), {0, turn, 0}, kSpinTime, Turn::Whole).SetEase(Ease::Linear).Forever().Id(kTurnId);
    }
}

// In the first case the tower's own move stops along with its turn; in the second only the
// children's tweens end and the tower goes on moving.
void StackManager::StopRotation() {
    if (!Flags().isV110_TowerDifferentDir) {
        Tween::KillAll(node());
        node().SetLocalEuler({});
        return;
    }
    for (Node* child : node().Children()) Tween::KillAll(*child);
}

void StackManager::StartInput() {
    isStackOut = true;
    if (FireBallGameManager::instance) FireBallGameManager::instance->StartGameFromMenu();
}

// Takes the lowest block, then lowers the tower by one spacing, which brings the next block to the
// same height.
void StackManager::RemoveLast() {
    if (stackList.empty()) return;
    Ref<Node> block = stackList.front();
    stackList.erase(stackList.begin());
    if (!block) return;
    // Comes before the shrinking starts, as the effect reads the block's scale and angle.
    if (auto* element = block->Get<StackElement>(); element && Particles_Manager::instance) {
        const Vec3 at = node().Position();
        Particles_Manager::instance->Play_RightHit_Particle(
            element->ShapeMesh(), element->myColor, block->Euler().y, {at.x, -1.9f, at.z},
            element->CurrentActiveChild ? element->CurrentActiveChild->LocalScale() * block->LocalScale() : Vec3{1});
    }
    Tween::KillId(kMoveId);
    // Counts from the target and not from the present position, so hits that come during a drop
    // still add up to whole spacings.
    newPos -= Vec3{0, spaceDiffInHeight, 0};
    Tween::LocalMove(node(), newPos, kHitMoveTime).SetEase(Ease::InOutSine).Id(kMoveId);
    Tween::Scale(*block, 0, 0.25f).SetEase(Ease::Linear);
    // Leaves the 0.25 second shrink time to finish.
    block->DestroyAfter(0.3f);
}

// Removes several blocks and drops the tower once: after 3 blocks, the one at 3 spacings comes
// down to the bottom place. The loop ends early when the list runs out.
void StackManager::Remove_FireBallEffect(int _destroyNumber) {
    for (int i = 0; i < _destroyNumber && !stackList.empty(); ++i) {
        Ref<Node> block = stackList.front();
        stackList.erase(stackList.begin());
        if (!block) continue;
        if (auto* element = block->Get<StackElement>(); element && Particles_Manager::instance) {
            // Each block plays its effect at its own height, as the tower has not yet dropped for
            // those removed before it.
            Particles_Manager::instance->Play_RightHit_Particle(element->ShapeMesh(), element->myColor,
                                                                block->Euler().y, block->Position() + Vec3{0, 0.1f, 0},
                                                                block->LocalScale() + Vec3{0.35f});
        }
        Tween::KillId(kMoveId);
        Tween::Scale(*block, 0, 0.25f).SetEase(Ease::Linear);
        block->DestroyAfter(0.3f);
    }
    newPos -= Vec3{0, spaceDiffInHeight * static_cast<float>(_destroyNumber), 0};
    node().SetLocalScale({0.9f, 1, 0.9f});
    Tween::LocalMove(node(), newPos, kHitMoveTime).SetEase(Ease::InOutSine).Id(kMoveId);
}

// Blocks leave the list at once but stay whole for a second, sinking with the tower, with no
// particles and no shrinking.
void StackManager::SwallowEffect(int _destroyNumber) {
    for (int i = 0; i < _destroyNumber && !stackList.empty(); ++i) {
        Ref<Node> block = stackList.front();
        stackList.erase(stackList.begin());
        Tween::KillId(kMoveId);
        if (block) block->DestroyAfter(1);
    }
    newPos -= Vec3{0, spaceDiffInHeight * static_cast<float>(_destroyNumber), 0};
    node().SetLocalScale({0.9f, 1, 0.9f});
    Tween::LocalMove(node(), newPos, kHitMoveTime).SetEase(Ease::InOutSine).Id(kMoveId);
}

}  // namespace cannon_tower
