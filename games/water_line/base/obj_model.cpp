/*
 * Turns an ObjName into its text by using the enumerator's value as an index into a fixed table,
 * so Ground_1, with value 3, gives the fourth string.
 */
#include "games/water_line/base/obj_model.h"

#include <array>

namespace water_line {

std::string_view NameOf(ObjName name) {
    // clang-format off
    static constexpr std::array kNames{
        "None", "Player", "Enemy", "Ground_1", "BloodSplatEffect", "Blood7_3", "ZiDan_Effect", "ZiDan_Effect_shouqiang",
        "QiangFire", "Blood_Splash_Sphere", "Blood_Myst_Cone", "Blood_Splash_Cone", "Blood_Explosion",
        "Eff_DeleteAllEnemy", "Eff_Jiatelinbeaten", "Eff_Jiatelinbeaten1", "Eff_Jiatelinbeaten2", "Eff_Jiatelinbeaten3",
        "Eff_Jiatelinbeaten4", "Eff_Jiatelinbeaten5", "Eff_energy_trail", "Eff_shoot_null", "Eff_Gift_Card", "Box",
        "Box1", "Box_topBox", "Eff_CollectAmmo", "PistolFire", "House", "UI_Gold", "UI_Sliver", "Blood_Splash05_Test",
        "Enemy1", "Enemy2", "Enemy3", "Enemy4", "Enemy5", "Supply_Box", "Supply_JiaTeLin"};
    // clang-format on
    static_assert(kNames.size() == static_cast<size_t>(ObjName::Supply_JiaTeLin) + 1);
    // A value cast from outside the enum throws here.
    return kNames.at(static_cast<size_t>(name));
}

}  // namespace water_line
