/*
 * Turns an icon or a prize into a sprite by using the enumerator's value as an index into a table
 * of file names. Glyph and Picture then place that sprite as an image, and both go through the
 * SpriteOf overloads, so the tables are the one place where an enumerator meets its file.
 */
#include "kit/icons.h"

#include "engine/ui/build.h"

namespace kit {
namespace {

// The files of assets/kit, in the order of the enumerations.
// clang-format off
constexpr std::string_view kIconFiles[] = {
    "back", "next", "up", "down", "arrow_left", "arrow_right", "arrow_down", "home", "play", "pause", "restart",
    "undo", "close", "check", "plus", "settings", "sound_on", "sound_off", "vibration_on", "star", "crown", "coin",
    "gem", "heart", "trophy", "gift", "lock", "video", "no_ads", "cart", "share", "shield", "hand", "bulb", "map",
    "grid", "flag", "clock", "flame", "hammer", "pen", "drop", "shirt", "camera", "people", "wheel", "info",
    "warning"};
// clang-format on
constexpr std::string_view kPrizeFiles[] = {"coin", "gem", "star", "crown", "heart", "trophy", "gift", "finger"};
// Count stands last, so its value is the number of entries before it. A name added on one side
// only stops the build; two swapped names do not.
static_assert(std::size(kIconFiles) == static_cast<size_t>(Icon::Count));
static_assert(std::size(kPrizeFiles) == static_cast<size_t>(Prize::Count));

}  // namespace

Sprite SpriteOf(Icon icon) {
    // Icon::Up has the value 2 and so loads "kit/icons/up". Count would index one past the table.
    return Sprite::Load(fmt::format("kit/icons/{}", kIconFiles[static_cast<size_t>(icon)]));
}

Sprite SpriteOf(Prize prize) {
    return Sprite::Load(fmt::format("kit/prizes/{}", kPrizeFiles[static_cast<size_t>(prize)]));
}

ui::Image& Glyph(Node& parent, Icon icon, Vec2 position, float size, Color color) {
    return ui::AddImage(parent, "Icon", SpriteOf(icon), position, Vec2(size), color);
}

ui::Image& Picture(Node& parent, Prize prize, Vec2 position, float size) {
    return ui::AddImage(parent, "Icon", SpriteOf(prize), position, Vec2(size));
}

}  // namespace kit
