/*
 * Names the kinds of map objects and gives them a common component base, which carries the kind
 * and a typed lookup above its node.
 */
#pragma once

#include <string_view>

#include "engine/core/node.h"

namespace water_line {

// The values run from 0 without gaps and index the table in NameOf, so a new name goes at the same
// place in both, and one added at the end also moves the assertion's last enumerator.
enum class ObjName {
    // clang-format off
    None, Player, Enemy, Ground_1, BloodSplatEffect, Blood7_3, ZiDan_Effect, ZiDan_Effect_shouqiang, QiangFire,
    Blood_Splash_Sphere, Blood_Myst_Cone, Blood_Splash_Cone, Blood_Explosion, Eff_DeleteAllEnemy, Eff_Jiatelinbeaten,
    Eff_Jiatelinbeaten1, Eff_Jiatelinbeaten2, Eff_Jiatelinbeaten3, Eff_Jiatelinbeaten4, Eff_Jiatelinbeaten5,
    Eff_energy_trail, Eff_shoot_null, Eff_Gift_Card, Box, Box1, Box_topBox, Eff_CollectAmmo, PistolFire, House,
    UI_Gold, UI_Sliver, Blood_Splash05_Test, Enemy1, Enemy2, Enemy3, Enemy4, Enemy5, Supply_Box, Supply_JiaTeLin
    // clang-format on
};

std::string_view NameOf(ObjName name);

/// The base of the things on a level's map.
class ObjModel : public Component {
public:
    ObjName objName = ObjName::None;

    template <class T>
    T* GetParentObj() const {
        return node().GetAbove<T>();
    }
};

}  // namespace water_line
