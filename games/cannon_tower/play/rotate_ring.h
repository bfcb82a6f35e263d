#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/node.h"

namespace cannon_tower {

/// Turns one ring about its vertical axis in one of fifteen patterns, picked by the ring's tier.
class RotateRing_Editor : public Component {
public:
    float duration = 1;
    int rotateDir = 1;
    int myRotationType = 11;
    float originalAssingedDuration = 1;
    std::vector<int> intialArray;
    std::vector<int> EasyArray;
    std::vector<int> MidiumArray;
    std::vector<int> HardArray;
    std::vector<int> ExpertArray;

    /// The rotation type and duration factor of an item.
    struct Item {
        int type;
        float factor;
    };
    static Item ItemOf(int item);

    void StartRotatation(int _type, int _duration);
    void SlowRotation();
    void RegularRotation();
    void PauseRotation();
    void UnpauseRotation();
    void StopRotation();
    void SetArrays();

    /// The tween id of this ring's rotation, apart from its rising and sinking.
    std::string RotationId() const { return "RotateType_" + std::to_string(Id()); }

protected:
    void RunType(int type);

private:
    void Turn(float degrees, float seconds, Ease ease, std::function<void()> then);
    void Step2(int type);
};

}  // namespace cannon_tower
