/*
 * Turns packed 0xRRGGBB numbers into the ColorClass palettes that repaint the playfield. Scheme
 * does the conversion for both the themed palettes and the boost palette, so a colour fixed inside
 * it is the same in all of them. ThemeSchemes and SchemeOrder belong together: the order holds
 * indexes into the list, two neighbouring entries for each theme, so adding, removing or moving a
 * scheme means changing the arithmetic too.
 */
#include "games/cannon_tower/scenes/schemes.h"
#include "games/cannon_tower/look/theme.h"

namespace cannon_tower {
namespace {

// The first eight arguments all have the same type, so a swapped pair still compiles and merely
// paints the wrong part. Read each call in the order fog, base, pillar, stone, water, ground,
// band, ui.
ColorClass Scheme(uint32_t fog, uint32_t base, uint32_t pillar, uint32_t stone, uint32_t water, uint32_t ground,
                  uint32_t band, uint32_t ui, std::vector<uint32_t> blocks) {
    ColorClass scheme;
    scheme.FogColor = Color::Hex(fog);
    scheme.BaseColor = Color::Hex(base);
    scheme.PillarColor = Color::Hex(pillar);
    scheme.StoneColor = Color::Hex(stone);
    scheme.WaterColor = Color::Hex(water);
    scheme.GroundColor = Color::Hex(ground);
    // The light, collider, player and ball colours are not parameters, so obstacles and the ball
    // look alike in every theme.
    scheme.LightColor = Color::Hex(0xFFF1D6);
    scheme.ColliderColor = Color::Hex(0xF02C2C);
    scheme.ColliderParentColor = Color::Hex(band);
    scheme.PlayerColor = kWhite;
    scheme.PlayerBallColor = Color::Hex(0x2B2F4A);
    scheme.UIColor1 = Color::Hex(ui);
    for (uint32_t block : blocks) scheme.StackArray.push_back(Color::Hex(block));
    return scheme;
}

}  // namespace

std::vector<ColorClass> ThemeSchemes() {
    return {
        // sea
        Scheme(0x9FDCF5, 0xFFF4DE, 0xE9D3A8, 0x8B9BB0, 0x2D9CDB, 0xF3DDA7, 0x3C8DD8, 0x4DA8FF,
               {0x2EC4A6, 0xFFC93C, 0x4DA8FF}),
        Scheme(0xA9E4F7, 0xFFF1E0, 0xE2C79A, 0x7E90A8, 0x3AA6E0, 0xEED49A, 0x2E9E8A, 0x2EC4A6,
               {0xFF9F43, 0x8C6BFF, 0x2EC4A6}),
        // chocolate
        Scheme(0xF4CDB8, 0xFFE8D6, 0xB7745A, 0x8A5A44, 0x6B3A22, 0xC98E6B, 0x9B5A33, 0xFF8FB1,
               {0xFF8FB1, 0xFFE17A, 0x9B5A33}),
        Scheme(0xF7D6C4, 0xFFF0E4, 0xA9684F, 0x7A4D39, 0x5E321D, 0xD19B77, 0x7A4D39, 0xB07CFF,
               {0xB07CFF, 0xFFD1DC, 0x7A4D39}),
        // ice
        Scheme(0xDDF1FF, 0xFFFFFF, 0xBFE3F7, 0xFFFFFF, 0x8FD3F5, 0xC9E5F8, 0x6FAEDB, 0x4DA8FF,
               {0x7FD4FF, 0xFFFFFF, 0x8C6BFF}),
        Scheme(0xE4F4FF, 0xF4FBFF, 0xAED8F2, 0xFFFFFF, 0x7CC6EE, 0xC0DEF4, 0x5A9FD0, 0x2EC4A6,
               {0x2EC4A6, 0xCDEBFF, 0x4DA8FF}),
        // desert
        Scheme(0xF6DDAA, 0xFFF1D2, 0xE0A867, 0xC98B52, 0x52B7D6, 0xF0C987, 0xC98B52, 0xFF9F43,
               {0xFF9F43, 0x2EC4A6, 0xFFE17A}),
        Scheme(0xF8E2B8, 0xFFF4DC, 0xD69A5A, 0xB97C45, 0x48ACD0, 0xEBBE79, 0xB97C45, 0x8C6BFF,
               {0x8C6BFF, 0xFFC93C, 0xFFF1D2}),
        // forest
        Scheme(0xCDEBC1, 0xF6F1DF, 0x9C7A55, 0x7D8A72, 0x4AA3C8, 0x7FC46A, 0x4F9A45, 0x2EC4A6,
               {0xFFC93C, 0xFF9F43, 0x8C6BFF}),
        Scheme(0xD6EFCB, 0xFBF6E6, 0x8F6D4A, 0x6F7C66, 0x3F98BF, 0x6DB85A, 0x3F8A3C, 0xFF8FB1,
               {0xFF8FB1, 0x4DA8FF, 0xFFE17A}),
        // stadium
        Scheme(0xBFE4FF, 0xFFFFFF, 0xC9CED8, 0x9AA3B5, 0x3F98BF, 0x4FB04A, 0x5D6488, 0x4DA8FF,
               {0x1F6FEB, 0xFFFFFF, 0xFFC93C}),
        Scheme(0xC8E8FF, 0xF4F6FA, 0xB9C0CC, 0x8E97A8, 0x3F98BF, 0x46A342, 0x4A5275, 0xFF9F43,
               {0xFF9F43, 0x1F2544, 0xFFFFFF}),
    };
}

// The block list has a single colour here, against three in each themed scheme, so code that picks
// from StackArray must go by its size.
ColorClass BoostScheme() {
    return Scheme(0xFFD9A0, 0xFFB347, 0xFF8A3D, 0xFF8A3D, 0xFF8A3D, 0xFFB347, 0xFFE17A, 0xFFC93C, {0xFFC93C});
}

std::vector<int> SchemeOrder() {
    // Levels follow worlds: seven levels of one theme, its two schemes in turn.
    std::vector<int> order;
    order.reserve(42);
    // Integer division picks the theme and the remainder its variant. Levels 0 to 6 give 0, 1, 0,
    // 1, 0, 1, 0. Level 7 is odd, so the second theme opens with its second scheme: 2 * 1 + 1 = 3,
    // then level 8 gives 2. The last, level 41, gives 2 * 5 + 1 = 11, the end of the twelve
    // schemes.
    for (int level = 0; level < 42; ++level) order.push_back(2 * (level / 7) + level % 2);
    return order;
}

}  // namespace cannon_tower
