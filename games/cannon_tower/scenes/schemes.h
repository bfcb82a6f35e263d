#pragma once

#include <vector>

#include "games/cannon_tower/look/theme.h"

namespace cannon_tower {

/// Two colour schemes for each of the six themes, in theme order.
std::vector<ColorClass> ThemeSchemes();
ColorClass BoostScheme();
/// Which scheme each of 42 levels in a row uses.
std::vector<int> SchemeOrder();

}  // namespace cannon_tower
